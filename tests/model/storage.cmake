inw_test(test_model_storage
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_plik_danych.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_dolaczanie.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_uklad_siatki.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_celledi_pomoc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_pliki_pomocnicze.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_asundo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_uklad_katalogu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_dokument_rtf.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_plik_danych_generowany.cpp
    # The benchmarks' generated register, for the test of the writer on it.
    ${PROJECT_SOURCE_DIR}/bench/generator.cpp
  LIBS inw_model_storage inw_test_model)
