if(TARGET inw_model_windows)
  inw_test(test_model_windows GUI
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_okna_plikow.cpp
    LIBS inw_model_windows Qt6::Test)
endif()
