# Items, depreciation planner, dictionaries, filter queries, attribute texts, collection.
add_library(inw_model_items STATIC
  ${CMAKE_CURRENT_LIST_DIR}/poz.cpp
  ${CMAKE_CURRENT_LIST_DIR}/poz_teksty.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sortowanie_kluczami.cpp
  ${CMAKE_CURRENT_LIST_DIR}/planowanie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pozycje.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pamiec_pozycji.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slowniki.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filtr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ogolne_slowniki.cpp
  ${CMAKE_CURRENT_LIST_DIR}/skany.cpp)
target_link_libraries(inw_model_items PUBLIC inw_model_base)
target_include_directories(inw_model_items PUBLIC ${PROJECT_SOURCE_DIR})
