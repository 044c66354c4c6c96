# The electromagnetic framework and ionisation: stopping powers and ranges against ESTAR, PSTAR
# and ASTAR, straggling, delta rays, the parameters and commands, the msc framework. The tests
# share a small world with tables (em_test_world); those that change its physics or parameters
# run as programs of their own.
add_library(em_test_world STATIC ${CMAKE_CURRENT_LIST_DIR}/EmTestWorld.cc)
target_include_directories(em_test_world PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(em_test_world PUBLIC G4toolkit)

tarvo_add_gtest(test_toolkit_em
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StoppingPowerTest.cc ${CMAKE_CURRENT_LIST_DIR}/IonisationTest.cc
  LIBRARIES em_test_world)

tarvo_add_gtest(test_toolkit_em_commands
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EmCommandsTest.cc
  LIBRARIES em_test_world)
target_include_directories(test_toolkit_em_commands PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../support)

tarvo_add_gtest(test_toolkit_em_msc
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MscFrameworkTest.cc
  LIBRARIES em_test_world)
