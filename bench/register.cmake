# The item grid's field editor over a selection of the 50,000-item register.
inw_bench(bench_edycja GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_edycja.cpp LIBS inw_register)
