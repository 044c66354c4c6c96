// Test helper: defines every particle of the toolkit once, as a physics list would, and seeds
// the random engine so that sampling tests are reproducible.

#ifndef tests_toolkit_particles_AllParticles_hh
#define tests_toolkit_particles_AllParticles_hh

#include "G4BaryonConstructor.hh"
#include "G4BosonConstructor.hh"
#include "G4LeptonConstructor.hh"
#include "G4MesonConstructor.hh"
#include "Randomize.hh"

inline void DefineAllParticles() {
  G4LeptonConstructor::ConstructParticle();
  G4BosonConstructor::ConstructParticle();
  G4MesonConstructor::ConstructParticle();
  G4BaryonConstructor::ConstructParticle();
}

inline void SeedRandom(long seed) {
  G4Random::setTheSeed(seed);
}

#endif
