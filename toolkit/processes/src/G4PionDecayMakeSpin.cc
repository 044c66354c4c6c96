/*
 * Gives a charged pion decay the lepton polarisation fixed by helicity. After a two-body decay,
 * the charged lepton's spin is set along or against its momentum in the pion frame, according to
 * its charge. The result is stored as a unit polarisation in the lepton's own rest frame.
 */
#include "G4PionDecayMakeSpin.hh"

#include <ostream>

#include "G4DecayProcessType.hh"
#include "G4DecayProducts.hh"
#include "G4DynamicParticle.hh"
#include "G4LorentzVector.hh"
#include "G4ParticleDefinition.hh"
#include "G4Track.hh"

G4PionDecayMakeSpin::G4PionDecayMakeSpin(const G4String& processName) : G4Decay(processName) {
  SetProcessSubType(DECAY_PionMakeSpin);
}

void G4PionDecayMakeSpin::DaughterPolarization(const G4Track& aTrack, G4DecayProducts* products) {
  // Only two-body decays are handled; other decays keep whatever polarisation they had.
  if (products->entries() != 2) return;
  G4DynamicParticle* lepton = nullptr;
  for (G4int i = 0; i < 2; ++i) {
    G4DynamicParticle* daughter = (*products)[i];
    const G4ParticleDefinition* definition = daughter->GetDefinition();
    if (definition->GetParticleType() == "lepton" && definition->GetPDGCharge() != 0.) {
      lepton = daughter;
    }
  }
  if (lepton == nullptr) return;

  // V-A: the antilepton of a pi+ decay is left-handed in the pion frame, the lepton of a pi-
  // decay right-handed.
  const G4double helicity = lepton->GetDefinition()->GetPDGCharge() > 0. ? -1. : 1.;
  // Helicity four-vector in the pion frame: time part h|p|/m, space part h(E/m) along the
  // momentum.
  const G4double mass = lepton->GetMass();
  const G4LorentzVector parent = aTrack.GetDynamicParticle()->Get4Momentum();
  G4LorentzVector inParentFrame = lepton->Get4Momentum();
  inParentFrame.boost(-parent.boostVector());
  const G4ThreeVector direction = inParentFrame.vect().unit();
  G4LorentzVector spin(helicity * inParentFrame.e() / mass * direction,
                       helicity * inParentFrame.vect().mag() / mass);
  // Back to the lab, then the standard reduction to the lepton's rest frame: s_rest = s -
  // s_t/(E+m) p.
  spin.boost(parent.boostVector());

  const G4LorentzVector inLab = lepton->Get4Momentum();
  const G4ThreeVector restFrameSpin = spin.vect() - spin.t() / (inLab.e() + mass) * inLab.vect();
  lepton->SetPolarization(restFrameSpin.unit());
}

void G4PionDecayMakeSpin::ProcessDescription(std::ostream& outFile) const {
  outFile << GetProcessName()
          << ": decay of charged pions that polarises the charged lepton of a two-body decay "
             "along its momentum in the pion frame (helicity -1 for mu+ and e+, +1 for mu- and "
             "e-).\n";
}
