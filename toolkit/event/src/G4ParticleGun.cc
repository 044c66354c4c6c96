/*
 * Builds one primary vertex per call, holding a configured number of identical primary particles
 * with the gun's definition, kinetic energy, direction, charge and polarization, at the gun's
 * position and time. Energy can be set directly or through a momentum magnitude. A positive
 * particle_momentum marks momentum mode, in which the kinetic energy is re-derived whenever the
 * momentum or the particle changes. Each constructor creates the messenger through
 * SetInitialValues, and the destructor deletes it.
 */
#include "G4ParticleGun.hh"

#include <cmath>

#include "G4Event.hh"
#include "G4Exception.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleGunMessenger.hh"
#include "G4PrimaryParticle.hh"
#include "G4PrimaryVertex.hh"
#include "G4SystemOfUnits.hh"
#include "G4ios.hh"

G4ParticleGun::G4ParticleGun() {
  SetInitialValues();
}

G4ParticleGun::G4ParticleGun(G4int numberofparticles) {
  SetInitialValues();
  NumberOfParticlesToBeGenerated = numberofparticles;
}

G4ParticleGun::G4ParticleGun(G4ParticleDefinition* particleDef, G4int numberofparticles) {
  SetInitialValues();
  NumberOfParticlesToBeGenerated = numberofparticles;
  SetParticleDefinition(particleDef);
}

G4ParticleGun::~G4ParticleGun() {
  delete theMessenger;
}

// The defaults are one particle with no definition, travelling along +x with 1 GeV kinetic energy,
// in energy mode.
void G4ParticleGun::SetInitialValues() {
  NumberOfParticlesToBeGenerated = 1;
  particle_definition = nullptr;
  particle_momentum_direction = G4ThreeVector(1., 0., 0.);
  particle_energy = 1.0 * GeV;
  particle_momentum = 0.;
  particle_position = G4ThreeVector();
  particle_time = 0.;
  particle_polarization = G4ThreeVector();
  particle_charge = 0.;
  theMessenger = new G4ParticleGunMessenger(this);
}

void G4ParticleGun::SetParticleDefinition(G4ParticleDefinition* aParticleDefinition) {
  if (aParticleDefinition == nullptr) {
    G4Exception("G4ParticleGun::SetParticleDefinition()", "Event0101", FatalException,
                "Null pointer is given.");
    return;
  }
  particle_definition = aParticleDefinition;
  particle_charge = particle_definition->GetPDGCharge();
  // In momentum mode the kinetic energy follows the new mass: 1 GeV momentum with mass 0.938 GeV
  // gives sqrt(1 + 0.880) - 0.938, about 0.433 GeV.
  if (particle_momentum > 0.) {
    const G4double mass = particle_definition->GetPDGMass();
    particle_energy = std::sqrt(particle_momentum * particle_momentum + mass * mass) - mass;
  }
}

void G4ParticleGun::SetParticleEnergy(G4double aKineticEnergy) {
  particle_energy = aKineticEnergy;
  if (particle_momentum > 0.) {
    if (particle_definition != nullptr) {
      G4cout << "G4ParticleGun::" << particle_definition->GetParticleName() << G4endl;
    }
    G4cout << " was defined in terms of Momentum: now Energy will be used" << G4endl;
    // Zeroing the momentum returns the gun to energy mode, so later particle changes keep this
    // energy.
    particle_momentum = 0.;
  }
}

void G4ParticleGun::SetParticleMomentum(G4double aMomentum) {
  // The switch message is printed only when a positive energy was in force and momentum mode was
  // not yet set.
  if (particle_energy > 0. && particle_momentum <= 0. && particle_definition != nullptr &&
      particle_definition->GetPDGMass() >= 0.) {
    G4cout << "G4ParticleGun::" << particle_definition->GetParticleName() << G4endl
           << " was defined in terms of KineticEnergy: now Momentum will be used" << G4endl;
  }
  particle_momentum = aMomentum;
  // Without a definition the energy is left as it is. Because the momentum is now positive,
  // SetParticleDefinition derives the energy later.
  if (particle_definition != nullptr) {
    const G4double mass = particle_definition->GetPDGMass();
    particle_energy = std::sqrt(aMomentum * aMomentum + mass * mass) - mass;
  }
}

void G4ParticleGun::SetParticleMomentum(G4ThreeVector aMomentum) {
  SetParticleMomentum(aMomentum.mag());
  // A zero vector sets zero momentum but keeps the previous direction.
  if (aMomentum.mag2() > 0.) particle_momentum_direction = aMomentum.unit();
}

void G4ParticleGun::GeneratePrimaryVertex(G4Event* evt) {
  if (particle_definition == nullptr) {
    G4ExceptionDescription message;
    message << "Particle definition not defined for G4ParticleGun: use /gun/particle or "
               "SetParticleDefinition().";
    G4Exception("G4ParticleGun::GeneratePrimaryVertex()", "Event0109", FatalException, message);
    return;
  }
  // Every particle shares this vertex's position and time. The vertex goes to the event, which
  // deletes it.
  auto* vertex = new G4PrimaryVertex(particle_position, particle_time);
  const G4double mass = particle_definition->GetPDGMass();
  // A count of zero or less still adds the vertex, with no particles in it.
  for (G4int i = 0; i < NumberOfParticlesToBeGenerated; ++i) {
    auto* particle = new G4PrimaryParticle(particle_definition);
    particle->SetKineticEnergy(particle_energy);
    particle->SetMass(mass);
    particle->SetMomentumDirection(particle_momentum_direction);
    particle->SetCharge(particle_charge);
    particle->SetPolarization(particle_polarization);
    vertex->SetPrimary(particle);
  }
  evt->AddPrimaryVertex(vertex);
}
