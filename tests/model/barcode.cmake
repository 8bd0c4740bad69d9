# Linked with the whole model and nothing else: the model builds and links without Qt.
inw_test(test_model_barcode
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_skaner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_c39_wzorce.cpp
  LIBS inw_model)
inw_test(test_uklad_etykiet SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_uklad_etykiet.cpp LIBS inw_barcode)
