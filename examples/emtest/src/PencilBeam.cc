/*
 * Shoots each event's primary from the axis, 1 nm in front of the slab's upstream face at z =
 * -thickness/2, straight along +z with the given kinetic energy.
 */
#include "PencilBeam.hh"

#include "G4SystemOfUnits.hh"

PencilBeam::PencilBeam(G4ParticleDefinition* particle, double kineticEnergy, double thickness) {
  fGun.SetParticleDefinition(particle);
  fGun.SetParticleEnergy(kineticEnergy);
  fGun.SetParticlePosition(G4ThreeVector(0., 0., -0.5 * thickness - 1. * nm));
  fGun.SetParticleMomentumDirection(G4ThreeVector(0., 0., 1.));
}

void PencilBeam::GeneratePrimaries(G4Event* event) {
  fGun.GeneratePrimaryVertex(event);
}
