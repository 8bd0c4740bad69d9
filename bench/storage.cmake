# Opening and saving the 50,000-item register. The first open runs in processes of their own:
# otwarcie_w_procesie opens a data file as the program does at start, surowy_odczyt is the
# plain reader of the same bytes started beside it.
inw_bench(bench_plik_danych SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_plik_danych.cpp LIBS inw_model_storage)
add_executable(otwarcie_w_procesie ${CMAKE_CURRENT_LIST_DIR}/otwarcie_w_procesie.cpp)
target_link_libraries(otwarcie_w_procesie PRIVATE inw_model_storage)
add_executable(surowy_odczyt ${CMAKE_CURRENT_LIST_DIR}/surowy_odczyt.cpp)
target_include_directories(surowy_odczyt PRIVATE ${PROJECT_SOURCE_DIR})
add_dependencies(bench_plik_danych otwarcie_w_procesie surowy_odczyt)
