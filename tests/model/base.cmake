inw_test(test_model_base
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_wektor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_tekst_pozycji.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_liczba.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_miniedi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_opcje.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_ogolne.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_strumien_tekstow.cpp
  LIBS inw_model_base inw_test_folder)
