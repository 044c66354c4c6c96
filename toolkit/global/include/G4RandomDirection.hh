// An isotropic random unit vector, and one distributed uniformly in a cone of cos(theta) >
// cosTheta about the z axis. Direct sampling of cos(theta) and phi (no rejection loop).

#ifndef G4RandomDirection_hh
#define G4RandomDirection_hh

#include <cmath>

#include "G4PhysicalConstants.hh"
#include "G4ThreeVector.hh"
#include "Randomize.hh"
#include "globals.hh"

inline G4ThreeVector G4RandomDirection(G4double cosTheta) {
  const G4double cost = 1. - (1. - cosTheta) * G4UniformRand();
  const G4double sint = std::sqrt((1. - cost) * (1. + cost));
  const G4double phi = twopi * G4UniformRand();
  return G4ThreeVector(sint * std::cos(phi), sint * std::sin(phi), cost);
}

inline G4ThreeVector G4RandomDirection() {
  return G4RandomDirection(-1.);
}

#endif
