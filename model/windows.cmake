# The windows of the data model: the error window and the load/save form.
if(TARGET inw_ui)
  add_library(inw_model_windows STATIC
    ${CMAKE_CURRENT_LIST_DIR}/finwenterr.cpp
    ${CMAKE_CURRENT_LIST_DIR}/finwentlosa.cpp
    ${CMAKE_CURRENT_LIST_DIR}/granice_okna.cpp
    ${CMAKE_CURRENT_LIST_DIR}/klepsydra.cpp)
  target_link_libraries(inw_model_windows PUBLIC inw_model_storage inw_ui)
  target_include_directories(inw_model_windows PUBLIC ${PROJECT_SOURCE_DIR})
endif()
