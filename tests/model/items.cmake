inw_test(test_model_items
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_filtr.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_slowniki.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_poz.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_planowanie.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_poz_teksty.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_pozycje.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_skany.cpp
  LIBS inw_model_items inw_test_model)
# Fast list paths against the plain ones on the generated register.
inw_test(test_model_rejestr_generowany
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_sortowanie_kluczami.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_filtr_kolumny.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_plan_rejestru.cpp
  LIBS inw_bench_generator)
