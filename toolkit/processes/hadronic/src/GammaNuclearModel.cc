/*
 * Final state for a photon absorbed by a nucleus. The status is first set to stopAndKill, then the
 * event goes either to quasi-deuteron knockout of a proton and a neutron or to compound
 * absorption, chosen by weighting the two cross-section terms.
 */
#include "detail/GammaNuclearModel.hh"

#include <ostream>

#include "G4HadFinalState.hh"
#include "G4HadProjectile.hh"
#include "G4Neutron.hh"
#include "G4Nucleus.hh"
#include "G4Proton.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"
#include "detail/CompoundNucleusModel.hh"
#include "detail/GammaNuclearCrossSection.hh"
#include "detail/NuclearDeexcitation.hh"
#include "detail/QuasiFreeKnockout.hh"

namespace detail {

GammaNuclearModel::GammaNuclearModel()
    : G4HadronicInteraction("GammaNuclearLowEnergy"), fRange("GammaNuclearLowEnergy") {}

G4HadFinalState* GammaNuclearModel::ApplyYourself(const G4HadProjectile& aTrack,
                                                  G4Nucleus& targetNucleus) {
  theParticleChange.Clear();
  theParticleChange.SetStatusChange(stopAndKill);
  const G4double E = aTrack.GetKineticEnergy();
  fRange.Check(E);
  const G4int Z = targetNucleus.GetZ_asInt();
  const G4int A = targetNucleus.GetA_asInt();
  const G4double dipole = GammaNuclearCrossSection::GiantDipole(Z, A, E);
  const G4double pair = GammaNuclearCrossSection::QuasiDeuteron(Z, A, E);
  // Knockout is taken with probability pair / (dipole + pair) and needs A > 2; when both terms are
  // zero the test fails and compound absorption follows.
  if (A > 2 && G4UniformRand() * (dipole + pair) < pair) {
    const G4LorentzVector total =
        aTrack.Get4Momentum() + G4LorentzVector(0., 0., 0., NucleusMass(Z, A));
    for (G4int i = 0; i < 20; ++i) {
      // Each attempt gives the residual nucleus up to 5 MeV of random excitation above its ground
      // mass.
      const G4double residualMass = NucleusMass(Z - 1, A - 2) + 5. * MeV * G4UniformRand();
      KnockoutResult result;
      if (!QuasiFreeKnockout(total, 2, residualMass, G4Proton::Proton()->GetPDGMass(),
                             G4Neutron::Neutron()->GetPDGMass(), false, result)) {
        // After 20 failed attempts the loop ends and the event falls through to compound
        // absorption.
        continue;
      }
      NuclearDeexcitation::Add(G4Proton::Proton(), result.first, theParticleChange);
      NuclearDeexcitation::Add(G4Neutron::Neutron(), result.second, theParticleChange);
      // The residual has Z - 1 and A - 2 after losing the proton and the neutron.
      NuclearDeexcitation::Deexcite(Z - 1, A - 2, result.residual, theParticleChange);
      return &theParticleChange;
    }
  }
  CompoundNucleusModel::Absorb(aTrack, Z, A, true, theParticleChange);
  return &theParticleChange;
}

void GammaNuclearModel::ModelDescription(std::ostream& outFile) const {
  outFile << GetModelName()
          << ": giant-dipole absorption with evaporation, and quasi-deuteron absorption.\n";
}

}  // namespace detail
