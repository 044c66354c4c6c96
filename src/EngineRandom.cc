/*
 * Every uniform draw, single or filling a float or double array, comes from Geant4's engine
 * through G4UniformRand.
 */
#include "EngineRandom.hh"

#include "Randomize.hh"

Double_t EngineRandom::Rndm() {
  return G4UniformRand();
}

void EngineRandom::RndmArray(Int_t n, Float_t* array) {
  for (Int_t i = 0; i < n; ++i) {
    array[i] = static_cast<Float_t>(G4UniformRand());
  }
}

void EngineRandom::RndmArray(Int_t n, Double_t* array) {
  for (Int_t i = 0; i < n; ++i) {
    array[i] = G4UniformRand();
  }
}
