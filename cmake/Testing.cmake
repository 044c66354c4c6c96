# tarvo_add_gtest(<name> SOURCES <files...> LIBRARIES <targets...>)
# One GoogleTest executable whose tests CTest discovers one by one.
find_package(GTest REQUIRED)
include(GoogleTest)

function(tarvo_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
