/*
 * Fires one geantino of 100 MeV per event from z = -600 mm along +z. The gun is made and
 * configured once in the constructor and deleted with the generator.
 */
#include "GunPrimaryGenerator.hh"

#include "G4Geantino.hh"
#include "G4ParticleGun.hh"
#include "G4SystemOfUnits.hh"
#include "G4ThreeVector.hh"

GunPrimaryGenerator::GunPrimaryGenerator() : fGun(new G4ParticleGun(1)) {
  fGun->SetParticleDefinition(G4Geantino::Definition());
  fGun->SetParticleEnergy(100. * MeV);
  fGun->SetParticlePosition(G4ThreeVector(0., 0., -600. * mm));
  fGun->SetParticleMomentumDirection(G4ThreeVector(0., 0., 1.));
}

GunPrimaryGenerator::~GunPrimaryGenerator() {
  delete fGun;
}

void GunPrimaryGenerator::GeneratePrimaries(G4Event* event) {
  fGun->GeneratePrimaryVertex(event);
}
