inw_test(test_model_storage
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_plik_danych.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_uklad_siatki.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_pliki_pomocnicze.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_asundo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_uklad_katalogu.cpp
  LIBS inw_model_storage inw_test_model)
