// The stacking action: secondary neutrinos are dropped at birth, everything else is tracked at
// once, a primary neutrino included.

#include <gtest/gtest.h>

#include "G4AntiNeutrinoE.hh"
#include "G4AntiNeutrinoMu.hh"
#include "G4AntiNeutrinoTau.hh"
#include "G4DynamicParticle.hh"
#include "G4Electron.hh"
#include "G4Gamma.hh"
#include "G4NeutrinoE.hh"
#include "G4NeutrinoMu.hh"
#include "G4NeutrinoTau.hh"
#include "G4Positron.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "StackingAction.hh"

namespace {

// Makes one 10 MeV track of the given particle and parent ID, classifies it with a new
// StackingAction, and checks that each of the six neutrinos and antineutrinos is kept urgent as a
// primary (parent 0) but killed as a secondary, while electrons, positrons and photons stay urgent
// whatever their parent.
G4ClassificationOfNewTrack Classify(G4ParticleDefinition* particle, G4int parentID) {
  G4Track track(new G4DynamicParticle(particle, G4ThreeVector(0., 0., 1.), 10. * MeV), 0.,
                G4ThreeVector());
  // The parent ID is the only thing that differs between the calls; 0 is the parent ID the toolkit
  // gives to primary tracks.
  track.SetParentID(parentID);
  return StackingAction().ClassifyNewTrack(&track);
}

TEST(StackingActionTest, SecondaryNeutrinosAreKilledEverythingElseIsUrgent) {
  G4ParticleDefinition* const neutrinos[] = {
      G4NeutrinoE::Definition(),   G4AntiNeutrinoE::Definition(),
      G4NeutrinoMu::Definition(),  G4AntiNeutrinoMu::Definition(),
      G4NeutrinoTau::Definition(), G4AntiNeutrinoTau::Definition()};
  for (G4ParticleDefinition* neutrino : neutrinos) {
    EXPECT_EQ(Classify(neutrino, 0), fUrgent) << neutrino->GetParticleName();
    EXPECT_EQ(Classify(neutrino, 1), fKill) << neutrino->GetParticleName();
  }
  G4ParticleDefinition* const others[] = {G4Electron::Definition(), G4Positron::Definition(),
                                          G4Gamma::Definition()};
  for (G4ParticleDefinition* particle : others) {
    EXPECT_EQ(Classify(particle, 0), fUrgent) << particle->GetParticleName();
    // Parent 3 rather than 1 shows that a non-neutrino stays urgent as a deeper secondary too.
    EXPECT_EQ(Classify(particle, 3), fUrgent) << particle->GetParticleName();
  }
}

}  // namespace
