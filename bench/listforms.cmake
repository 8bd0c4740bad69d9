# Rebuilding and sorting a list window over the 50,000-item register.
inw_bench(bench_finwentuniwer GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_finwentuniwer.cpp LIBS inw_listforms)
