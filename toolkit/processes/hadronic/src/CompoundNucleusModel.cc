/*
 * Absorbs a projectile into its target nucleus and passes the combined system to
 * NuclearDeexcitation, which either evaporates particles and photons or, with particle emission
 * off, emits only the capture state's photon cascade. ApplyYourself clears the shared final state,
 * checks the projectile's energy against the validity range, builds the compound nucleus and kills
 * the projectile.
 */
#include "detail/CompoundNucleusModel.hh"

#include <cmath>
#include <ostream>

#include "G4HadFinalState.hh"
#include "G4HadProjectile.hh"
#include "G4Nucleus.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "detail/NuclearDeexcitation.hh"

namespace detail {

CompoundNucleusModel::CompoundNucleusModel(const G4String& name, G4bool particleEmission)
    : G4HadronicInteraction(name), fParticleEmission(particleEmission), fRange(name) {}

void CompoundNucleusModel::Absorb(const G4HadProjectile& aTrack, G4int Z, G4int A,
                                  G4bool particleEmission, G4HadFinalState& out) {
  const G4ParticleDefinition* projectile = aTrack.GetDefinition();
  // Charge is rounded to whole units of eplus, so a proton adds 1 to Z and a neutron 0.
  const G4int charge = static_cast<G4int>(std::lround(projectile->GetPDGCharge() / eplus));
  const G4int baryons = projectile->GetBaryonNumber();
  // The target is at rest in the lab, so the total invariant mass is the compound nucleus'
  // ground-state mass plus its excitation.
  const G4LorentzVector total =
      aTrack.Get4Momentum() + G4LorentzVector(0., 0., 0., NucleusMass(Z, A));
  NuclearDeexcitation::Deexcite(Z + charge, A + baryons, total, out, particleEmission);
}

G4HadFinalState* CompoundNucleusModel::ApplyYourself(const G4HadProjectile& aTrack,
                                                     G4Nucleus& targetNucleus) {
  // The same member final state is reused by every call and returned by pointer, so it must be
  // emptied first.
  theParticleChange.Clear();
  fRange.Check(aTrack.GetKineticEnergy());
  Absorb(aTrack, targetNucleus.GetZ_asInt(), targetNucleus.GetA_asInt(), fParticleEmission,
         theParticleChange);
  theParticleChange.SetStatusChange(stopAndKill);
  return &theParticleChange;
}

void CompoundNucleusModel::ModelDescription(std::ostream& outFile) const {
  outFile << GetModelName()
          << (fParticleEmission ? ": compound nucleus with evaporation and photon emission.\n"
                                : ": radiative capture, the capture state's photon cascade.\n");
}

}  // namespace detail
