// Random numbers: CLHEP's engines and distributions under Geant4's names. G4UniformRand() is a
// flat deviate in (0,1) from the current engine; G4Random gives access to that engine (seeds,
// status files). Gaussian deviates use CLHEP's quick RandGaussQ, as in Geant4.

#ifndef Randomize_hh
#define Randomize_hh

#include "CLHEP/Random/RandBit.h"
#include "CLHEP/Random/RandGaussQ.h"
#include "CLHEP/Random/Randomize.h"

using G4Random = CLHEP::HepRandom;

#define G4RandGauss CLHEP::RandGaussQ
#define G4RandFlat CLHEP::RandFlat
#define G4RandBit CLHEP::RandBit

#define G4UniformRand() CLHEP::HepRandom::getTheEngine()->flat()

#endif
