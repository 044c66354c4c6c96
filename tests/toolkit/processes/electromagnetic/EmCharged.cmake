# Bremsstrahlung of electrons and muons, muon pair production, multiple scattering.
tarvo_add_gtest(test_em_charged
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ElectronBremsTest.cc
          ${CMAKE_CURRENT_LIST_DIR}/MultipleScatteringTest.cc
          ${CMAKE_CURRENT_LIST_DIR}/MuonRadiativeTest.cc
  LIBRARIES G4processes)

# The processes and models in the standard physics, on the shared small world.
tarvo_add_gtest(test_em_charged_processes
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ChargedProcessesTest.cc
  LIBRARIES em_test_world)

# emtest as a user runs it for showers in the experiment's NaI crystal.
if(TARGET emtest)
  add_test(NAME emtest_showers
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_emtest_showers.py
                   $<TARGET_FILE:emtest> ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(emtest_showers PROPERTIES
                       ENVIRONMENT "PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/examples/emtest")
endif()
