# Painting and scrolling the grid of a 50,000-item list.
inw_bench(bench_celledi GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_celledi.cpp LIBS inw_components)
