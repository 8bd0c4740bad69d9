# Opening and saving the 50,000-item register.
inw_bench(bench_plik_danych SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_plik_danych.cpp LIBS inw_model_storage)
