// A four-vector (px, py, pz, E), CLHEP's HepLorentzVector.

#ifndef G4LorentzVector_hh
#define G4LorentzVector_hh

#include "CLHEP/Vector/LorentzVector.h"

using G4LorentzVector = CLHEP::HepLorentzVector;

#endif
