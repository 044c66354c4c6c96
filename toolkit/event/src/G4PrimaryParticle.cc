/*
 * Describes one primary particle: its PDG code and definition, mass, charge, kinetic energy,
 * direction, polarization, weight, proper time and track ID. It links to a sibling chain through
 * next and a daughter chain through daughter, and owns both chains, deleting them recursively.
 * Momentum and total-energy setters store kinetic energy plus a direction, and treat a negative
 * mass as zero. Copying duplicates both chains node by node.
 */
#include "G4PrimaryParticle.hh"

#include <cmath>

#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4SystemOfUnits.hh"
#include "G4VUserPrimaryParticleInformation.hh"
#include "G4ios.hh"

// The allocator pointer starts null and is returned by reference so the caller can install it.
G4Allocator<G4PrimaryParticle>*& aPrimaryParticleAllocator() {
  static G4Allocator<G4PrimaryParticle>* allocator = nullptr;
  return allocator;
}

G4PrimaryParticle::G4PrimaryParticle(G4int Pcode) {
  SetPDGcode(Pcode);
}

G4PrimaryParticle::G4PrimaryParticle(G4int Pcode, G4double px, G4double py, G4double pz) {
  SetPDGcode(Pcode);
  // The code is set first so the mass is known when momentum is turned into kinetic energy.
  SetMomentum(px, py, pz);
}

G4PrimaryParticle::G4PrimaryParticle(G4int Pcode, G4double px, G4double py, G4double pz,
                                     G4double E) {
  SetPDGcode(Pcode);
  Set4Momentum(px, py, pz, E);
}

G4PrimaryParticle::G4PrimaryParticle(const G4ParticleDefinition* Gcode) {
  SetParticleDefinition(Gcode);
}

G4PrimaryParticle::G4PrimaryParticle(const G4ParticleDefinition* Gcode, G4double px, G4double py,
                                     G4double pz) {
  SetParticleDefinition(Gcode);
  SetMomentum(px, py, pz);
}

G4PrimaryParticle::G4PrimaryParticle(const G4ParticleDefinition* Gcode, G4double px, G4double py,
                                     G4double pz, G4double E) {
  SetParticleDefinition(Gcode);
  Set4Momentum(px, py, pz, E);
}

G4PrimaryParticle::G4PrimaryParticle(const G4PrimaryParticle& right) {
  CopyFrom(right);
}

G4PrimaryParticle& G4PrimaryParticle::operator=(const G4PrimaryParticle& right) {
  if (this != &right) {
    // The old chains are deleted and nulled first, because CopyFrom copies a chain only when the
    // source has one.
    delete nextParticle;
    delete daughterParticle;
    delete userInfo;
    nextParticle = nullptr;
    daughterParticle = nullptr;
    userInfo = nullptr;
    CopyFrom(right);
  }
  return *this;
}

void G4PrimaryParticle::CopyFrom(const G4PrimaryParticle& right) {
  PDGcode = right.PDGcode;
  G4code = right.G4code;
  direction = right.direction;
  kinE = right.kinE;
  // Copying recurses through the copy constructor, so the whole sibling and daughter trees are
  // duplicated.
  if (right.nextParticle != nullptr) nextParticle = new G4PrimaryParticle(*right.nextParticle);
  if (right.daughterParticle != nullptr) {
    daughterParticle = new G4PrimaryParticle(*right.daughterParticle);
  }
  trackID = right.trackID;
  mass = right.mass;
  charge = right.charge;
  polarization = right.polarization;
  Weight0 = right.Weight0;
  properTime = right.properTime;
}

G4PrimaryParticle::~G4PrimaryParticle() {
  delete nextParticle;
  delete daughterParticle;
  delete userInfo;
}

void G4PrimaryParticle::SetPDGcode(G4int Pcode) {
  PDGcode = Pcode;
  // With an unknown code the definition becomes null, and mass and charge keep their previous
  // values.
  G4code = G4ParticleTable::GetParticleTable()->FindParticle(Pcode);
  if (G4code != nullptr) {
    mass = G4code->GetPDGMass();
    charge = G4code->GetPDGCharge();
  }
}

void G4PrimaryParticle::SetParticleDefinition(const G4ParticleDefinition* pdef) {
  G4code = pdef;
  // A null definition clears the definition but leaves the code, mass and charge as they were.
  if (pdef == nullptr) return;
  PDGcode = pdef->GetPDGEncoding();
  mass = pdef->GetPDGMass();
  charge = pdef->GetPDGCharge();
}

G4double G4PrimaryParticle::GetTotalMomentum() const {
  const G4double m = mass > 0. ? mass : 0.;
  // p = sqrt(T(T + 2m)). With T = 1 GeV and m = 0.938 GeV this gives sqrt(2.876), about 1.696 GeV.
  return std::sqrt(kinE * (kinE + 2. * m));
}

void G4PrimaryParticle::SetMomentum(G4double px, G4double py, G4double pz) {
  const G4ThreeVector momentum(px, py, pz);
  const G4double m = mass > 0. ? mass : 0.;
  // With |p| = 1 GeV and m = 0.938 GeV, kinE = sqrt(1 + 0.880) - 0.938, about 0.433 GeV. A zero
  // vector keeps the previous direction.
  kinE = std::sqrt(momentum.mag2() + m * m) - m;
  if (momentum.mag2() > 0.) direction = momentum.unit();
}

void G4PrimaryParticle::Set4Momentum(G4double px, G4double py, G4double pz, G4double E) {
  const G4ThreeVector momentum(px, py, pz);
  const G4double mass2 = E * E - momentum.mag2();
  // An off-shell four-momentum sets the mass; an on-shell one keeps the PDG mass exactly.
  const G4double invariant = mass2 > 0. ? std::sqrt(mass2) : 0.;
  // The tolerance scales with E, with a floor of 1 keV. With p = 3 and E = 5 the invariant is 4.
  // Against a mass of 0 that differs by more than the tolerance, so the mass becomes 4 and kinE
  // becomes 1.
  if (std::abs(invariant - std::max(mass, 0.)) > 1.e-9 * std::max(E, 1. * keV)) mass = invariant;
  kinE = E - std::max(mass, 0.);
  if (momentum.mag2() > 0.) direction = momentum.unit();
}

void G4PrimaryParticle::SetTotalEnergy(G4double eTot) {
  // eTot is total energy. A negative mass counts as zero, so it all becomes kinetic energy.
  kinE = eTot - std::max(mass, 0.);
}

void G4PrimaryParticle::SetNext(G4PrimaryParticle* np) {
  // The new particle goes to the end of the sibling chain, reached recursively.
  if (nextParticle == nullptr) {
    nextParticle = np;
  } else {
    nextParticle->SetNext(np);
  }
}

void G4PrimaryParticle::SetDaughter(G4PrimaryParticle* np) {
  if (daughterParticle == nullptr) {
    daughterParticle = np;
  } else {
    // Further daughters are appended to the first daughter's sibling chain.
    daughterParticle->SetNext(np);
  }
}

void G4PrimaryParticle::Print() const {
  G4cout << "==== PDGcode " << PDGcode << "  Particle name "
         << (G4code != nullptr ? G4code->GetParticleName() : G4String("is not defined in G4."))
         << G4endl << " Assigned charge : " << charge / eplus << G4endl << "     Momentum ( "
         << GetPx() / GeV << "[GeV/c], " << GetPy() / GeV << "[GeV/c], " << GetPz() / GeV
         << "[GeV/c] )" << G4endl << "     kinetic Energy : " << kinE / GeV << " [GeV]" << G4endl;
  if (mass >= 0.) G4cout << "     Mass : " << mass / GeV << " [GeV]" << G4endl;
  G4cout << "     Polarization ( " << polarization.x() << ", " << polarization.y() << ", "
         << polarization.z() << " )" << G4endl << "     Weight : " << Weight0 << G4endl;
  if (properTime >= 0.)
    G4cout << "     PreAssigned proper decay time : " << properTime / ns << " [ns] " << G4endl;
  if (userInfo != nullptr) userInfo->Print();
  if (daughterParticle != nullptr) {
    G4cout << ">>>> Daughters" << G4endl;
    daughterParticle->Print();
  }
  // Daughters are printed before siblings, so the output follows the tree depth-first.
  if (nextParticle != nullptr) nextParticle->Print();
}
