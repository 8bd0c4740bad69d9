# Vector, number texts and key editor, options, general state, depreciation instalment, item
# texts, the system memory of the large blocks a read fills.
add_library(inw_model_base STATIC
  ${CMAKE_CURRENT_LIST_DIR}/aplikacja.cpp
  ${CMAKE_CURRENT_LIST_DIR}/strumien_tekstow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/liczba.cpp
  ${CMAKE_CURRENT_LIST_DIR}/amort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tekst_pozycji.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pamiec_systemu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/opcje.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ogolne.cpp)
target_link_libraries(inw_model_base PUBLIC inw_rtl)
target_include_directories(inw_model_base PUBLIC ${PROJECT_SOURCE_DIR})
