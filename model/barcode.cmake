# Code 39 pattern table and the scanner capture, shared by the windows that accept a
# hand-held scanner and the printouts that draw codes; the label list and the layout of
# label sheets.
add_library(inw_barcode STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Barcodec39_logika.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uklad_etykiet.cpp)
target_link_libraries(inw_barcode PUBLIC inw_rtl)
target_include_directories(inw_barcode PUBLIC ${PROJECT_SOURCE_DIR})
