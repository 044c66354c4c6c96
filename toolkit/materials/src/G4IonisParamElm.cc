#include "G4IonisParamElm.hh"

#include "G4NistManager.hh"

G4IonisParamElm::G4IonisParamElm(G4double Z)
    : fZ(Z),
      fZ3(std::cbrt(Z)),
      fZZ3(std::cbrt(Z * (Z + 1.))),
      flogZ3(std::log(Z) / 3.),
      fMeanExcitationEnergy(G4NistManager::Instance()->GetMeanIonisationEnergy(G4lrint(Z))) {}
