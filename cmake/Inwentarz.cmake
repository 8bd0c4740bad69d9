# Shared helpers for the folders' CMakeLists.

# inw_test(NAME sources... LIBS libs...): one GoogleTest executable, registered with CTest.
# Window tests (GUI) link inw_gui_test_main (offscreen platform); those that need a real
# window manager (X) link inw_x_test_main, which starts its own X server; the others link
# GTest::gtest_main.
function(inw_test name)
  cmake_parse_arguments(T "GUI;X" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  if(T_X)
    target_link_libraries(${name} PRIVATE ${T_LIBS} inw_x_test_main GTest::gtest GTest::gmock)
  elseif(T_GUI)
    target_link_libraries(${name} PRIVATE ${T_LIBS} inw_gui_test_main GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  endif()
  target_compile_definitions(${name} PRIVATE INW_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    INW_RESOURCES="${PROJECT_SOURCE_DIR}/resources")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# inw_no_qt(target): fails the configure step when the target, or any library it links,
# links a Qt library. Checked once every folder has been read, so a link added anywhere
# later is seen too.
function(inw_no_qt target)
  # A deferred call reads its arguments when it runs: the name is put in as text now.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY \"${PROJECT_SOURCE_DIR}\" CALL _inw_no_qt_check ${target})")
endfunction()

function(_inw_no_qt_check target)
  set(todo ${target})
  set(seen)
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(t MATCHES "^Qt[0-9]*::")
      message(FATAL_ERROR "${target} must not link Qt, but links ${t}")
    endif()
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${t} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND links ${iface})
    endif()
    foreach(l IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
      list(APPEND todo ${l})
    endforeach()
  endwhile()
endfunction()
