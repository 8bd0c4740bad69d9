# Data file format, the grid layout block, the grid's column labels and clipboard text,
# numbered errors, configuration and exchange files, backups, RTF documents from templates,
# the catalogue viewer's layout file (Qt-free).
add_library(inw_model_storage STATIC
  ${CMAKE_CURRENT_LIST_DIR}/bledy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/strumienie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plik_danych.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dolaczanie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uklad_siatki.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CellEdi_pomoc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asundo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/konfiguracja.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slownik_slo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zdjecia.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dokument_rtf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uklad_katalogu.cpp)
# The data file's save hands its buffers to a writer thread.
find_package(Threads REQUIRED)
target_link_libraries(inw_model_storage PUBLIC inw_model_items PRIVATE Threads::Threads)
target_include_directories(inw_model_storage PUBLIC ${PROJECT_SOURCE_DIR})
