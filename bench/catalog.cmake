# The catalogue viewer opening, sorting and filtering the catalogue published from the
# 50,000-item register, beside the register program doing the same with its own windows.
inw_bench(bench_wirlon GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_wirlon.cpp LIBS inw_catalog inw_register)
