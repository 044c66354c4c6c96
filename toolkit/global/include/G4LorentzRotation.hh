// A Lorentz transformation, CLHEP's HepLorentzRotation.

#ifndef G4LorentzRotation_hh
#define G4LorentzRotation_hh

#include "CLHEP/Vector/LorentzRotation.h"

using G4LorentzRotation = CLHEP::HepLorentzRotation;

#endif
