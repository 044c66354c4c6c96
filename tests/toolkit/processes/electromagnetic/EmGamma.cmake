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
