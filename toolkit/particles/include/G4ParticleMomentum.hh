// The momentum of a particle, a plain three-vector in MeV/c; Geant4 names the type for the
// interfaces that take one (G4ParticleGun, G4DynamicParticle).

#ifndef G4ParticleMomentum_hh
#define G4ParticleMomentum_hh

#include "G4ThreeVector.hh"

using G4ParticleMomentum = G4ThreeVector;

#endif
