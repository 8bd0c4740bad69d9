# The item grid's field editor over a selection of the 50,000-item register.
inw_bench(bench_edycja GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_edycja.cpp LIBS inw_register)
# The item grid's three views and a paste of 50,000 rows of 42 columns over the 50,000-item
# register.
inw_bench(bench_wklejanie_widoki GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_wklejanie_widoki.cpp LIBS inw_register)
# The item grid's first open on a real X server under a window manager (it starts its own
# Xvfb and openbox, one fresh process per measurement), beside the same window over no items.
add_executable(bench_otwarcie_siatki ${CMAKE_CURRENT_LIST_DIR}/bench_otwarcie_siatki.cpp)
target_link_libraries(bench_otwarcie_siatki PRIVATE inw_bench_generator inw_test_serwer_x inw_register Qt6::Widgets
                                                   benchmark::benchmark)
