# Bremsstrahlung of electrons and muons, muon pair production, multiple scattering.
tarvo_add_gtest(test_em_charged
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ElectronBremsTest.cc
          ${CMAKE_CURRENT_LIST_DIR}/MultipleScatteringTest.cc
          ${CMAKE_CURRENT_LIST_DIR}/MuonRadiativeTest.cc
  LIBRARIES G4processes)
