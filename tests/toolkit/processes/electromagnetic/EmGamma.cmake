# Photon interactions and positron annihilation: cross sections against NIST XCOM, samplers
# against their distributions and conservation laws.
tarvo_add_gtest(test_em_gamma
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/XcomTableTest.cc
          ${CMAKE_CURRENT_LIST_DIR}/PhotonCrossSectionTest.cc
          ${CMAKE_CURRENT_LIST_DIR}/PhotonAttenuationTest.cc
          ${CMAKE_CURRENT_LIST_DIR}/PhotoElectricSamplerTest.cc
          ${CMAKE_CURRENT_LIST_DIR}/ComptonSamplerTest.cc
          ${CMAKE_CURRENT_LIST_DIR}/BetheHeitlerSamplerTest.cc
          ${CMAKE_CURRENT_LIST_DIR}/AnnihilationSamplerTest.cc
          ${CMAKE_CURRENT_LIST_DIR}/RayleighTest.cc
  LIBRARIES G4processes GSL::gsl)

# The photon and annihilation processes in the kernel, through G4EmStandardPhysics and the
# electromagnetic framework (the small world of em_test_world).
tarvo_add_gtest(test_em_gamma_processes
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PhotonProcessesTest.cc
  LIBRARIES em_test_world)

# emtest as a user runs it for photons and positrons.
if(TARGET emtest)
  add_test(NAME emtest_photons
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_emtest_photons.py
                   $<TARGET_FILE:emtest>)
  set_tests_properties(emtest_photons PROPERTIES
                       ENVIRONMENT "PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/examples/emtest")
endif()
