# Shared helpers for the folders' CMakeLists.

# inw_test(NAME sources... LIBS libs...): one GoogleTest executable, registered with CTest.
# Window tests link inw_gui_test_main (offscreen platform); the others link GTest::gtest_main.
function(inw_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  if(T_GUI)
    target_link_libraries(${name} PRIVATE ${T_LIBS} inw_gui_test_main GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  endif()
  target_compile_definitions(${name} PRIVATE INW_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    INW_RESOURCES="${PROJECT_SOURCE_DIR}/resources")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
