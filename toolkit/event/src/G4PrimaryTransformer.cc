/*
 * Turns an event's primary vertices into tracks, one per top-level primary particle, placed at its
 * vertex's position and time. Daughter chains become pre-assigned decay products on the mother's
 * dynamic particle instead of separate tracks. Track IDs continue from the counter passed to
 * GimmePrimaries. The tracks are collected in the member vector TV, which is cleared and refilled
 * on each call.
 */
#include "G4PrimaryTransformer.hh"

#include "G4DecayProducts.hh"
#include "G4DynamicParticle.hh"
#include "G4Event.hh"
#include "G4Exception.hh"
#include "G4ParticleDefinition.hh"
#include "G4PrimaryParticle.hh"
#include "G4PrimaryVertex.hh"
#include "G4Track.hh"
#include "G4ios.hh"

G4TrackVector* G4PrimaryTransformer::GimmePrimaries(G4Event* anEvent, G4int trackIDCounter) {
  trackID = trackIDCounter;
  // The returned pointer is to TV itself, so its contents are valid only until the next
  // GimmePrimaries call.
  TV.clear();
  for (G4PrimaryVertex* vertex = anEvent->GetPrimaryVertex(); vertex != nullptr;
       vertex = vertex->GetNext()) {
    GenerateTracks(vertex);
  }
  return &TV;
}

void G4PrimaryTransformer::GenerateTracks(G4PrimaryVertex* primaryVertex) {
  if (verboseLevel > 2) primaryVertex->Print();
  for (G4PrimaryParticle* particle = primaryVertex->GetPrimary(); particle != nullptr;
       particle = particle->GetNext()) {
    GenerateSingleTrack(particle, primaryVertex->GetX0(), primaryVertex->GetY0(),
                        primaryVertex->GetZ0(), primaryVertex->GetT0(), primaryVertex->GetWeight());
  }
}

void G4PrimaryTransformer::GenerateSingleTrack(G4PrimaryParticle* primaryParticle, G4double x0,
                                               G4double y0, G4double z0, G4double t0, G4double wv) {
  const G4ParticleDefinition* definition = primaryParticle->GetG4code();
  // A primary with no definition is skipped with a warning and uses no track ID.
  if (definition == nullptr) {
    G4ExceptionDescription message;
    message << "Primary particle with PDG code " << primaryParticle->GetPDGcode()
            << " is not defined in the toolkit; it is not tracked.";
    G4Exception("G4PrimaryTransformer::GenerateSingleTrack()", "Event0201", JustWarning, message);
    return;
  }
  auto* dynamic = new G4DynamicParticle(definition, primaryParticle->GetMomentumDirection(),
                                        primaryParticle->GetKineticEnergy());
  // A negative mass means none was assigned. Otherwise a mass that differs from the PDG value
  // replaces it on the dynamic particle.
  if (primaryParticle->GetMass() >= 0. && primaryParticle->GetMass() != definition->GetPDGMass()) {
    dynamic->SetMass(primaryParticle->GetMass());
  }
  dynamic->SetCharge(primaryParticle->GetCharge());
  dynamic->SetPolarization(primaryParticle->GetPolarization());
  if (primaryParticle->GetProperTime() >= 0.) {
    dynamic->SetPreAssignedDecayProperTime(primaryParticle->GetProperTime());
  }
  if (primaryParticle->GetDaughter() != nullptr) SetDecayProducts(primaryParticle, dynamic);
  dynamic->SetPrimaryParticle(primaryParticle);

  auto* track = new G4Track(dynamic, t0, G4ThreeVector(x0, y0, z0));
  track->SetParentID(0);
  // Pre-increment: starting from a counter of 0, the first track gets ID 1. The primary records
  // the same ID.
  track->SetTrackID(++trackID);
  primaryParticle->SetTrackID(trackID);
  // The weights multiply: a vertex weight of 2 and a particle weight of 0.5 give a track weight of
  // 1.
  track->SetWeight(wv * primaryParticle->GetWeight());
  if (primaryParticle->GetUserInformation() != nullptr && verboseLevel > 1) {
    G4cout << "Primary particle " << trackID << " carries user information." << G4endl;
  }
  TV.push_back(track);
}

void G4PrimaryTransformer::SetDecayProducts(G4PrimaryParticle* mother,
                                            G4DynamicParticle* motherDP) {
  auto* products = new G4DecayProducts(*motherDP);
  for (G4PrimaryParticle* daughter = mother->GetDaughter(); daughter != nullptr;
       daughter = daughter->GetNext()) {
    // Daughters without a definition are left out of the decay products.
    if (daughter->GetG4code() == nullptr) continue;
    auto* daughterDP = new G4DynamicParticle(
        daughter->GetG4code(), daughter->GetMomentumDirection(), daughter->GetKineticEnergy());
    daughterDP->SetPolarization(daughter->GetPolarization());
    if (daughter->GetProperTime() >= 0.) {
      daughterDP->SetPreAssignedDecayProperTime(daughter->GetProperTime());
    }
    // Granddaughters are built depth-first, so the full decay tree hangs off the mother's
    // products.
    if (daughter->GetDaughter() != nullptr) SetDecayProducts(daughter, daughterDP);
    daughterDP->SetPrimaryParticle(daughter);
    products->PushProducts(daughterDP);
  }
  motherDP->SetPreAssignedDecayProducts(products);
}
