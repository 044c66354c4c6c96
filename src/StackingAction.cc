/*
 * Kills secondary neutrinos as they are created, so they are never tracked. Primaries, neutrinos
 * included, and all other particles go to the urgent stack.
 */
#include "StackingAction.hh"

#include "G4AntiNeutrinoE.hh"
#include "G4AntiNeutrinoMu.hh"
#include "G4AntiNeutrinoTau.hh"
#include "G4NeutrinoE.hh"
#include "G4NeutrinoMu.hh"
#include "G4NeutrinoTau.hh"
#include "G4Track.hh"

G4ClassificationOfNewTrack StackingAction::ClassifyNewTrack(const G4Track* track) {
  if (track->GetParentID() == 0) {
    return fUrgent;
  }
  const G4ParticleDefinition* particle = track->GetDefinition();
  // Compared by definition pointer, since each particle type has a single definition object.
  const G4ParticleDefinition* const neutrinos[] = {
      G4NeutrinoE::Definition(),   G4AntiNeutrinoE::Definition(),
      G4NeutrinoMu::Definition(),  G4AntiNeutrinoMu::Definition(),
      G4NeutrinoTau::Definition(), G4AntiNeutrinoTau::Definition()};
  for (const G4ParticleDefinition* neutrino : neutrinos) {
    if (particle == neutrino) {
      return fKill;
    }
  }
  return fUrgent;
}
