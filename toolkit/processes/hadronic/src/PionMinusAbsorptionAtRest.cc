/*
 * Handles a pi- that has stopped in matter. On hydrogen the pi- p system at rest ends as pi0 n or
 * gamma n, chosen by the Panofsky ratio. On heavier nuclei the pion goes to
 * PionNucleusInelasticModel::Absorb. If no pair can absorb it, its energy is deposited locally.
 * The projectile is always killed.
 */
#include "detail/PionMinusAbsorptionAtRest.hh"

#include <ostream>

#include "G4Gamma.hh"
#include "G4HadProjectile.hh"
#include "G4Neutron.hh"
#include "G4Nucleus.hh"
#include "G4ParticleDefinition.hh"
#include "G4PionZero.hh"
#include "Randomize.hh"
#include "detail/NuclearDeexcitation.hh"
#include "detail/PionNucleusInelasticModel.hh"

namespace detail {

PionMinusAbsorptionAtRest::PionMinusAbsorptionAtRest()
    : G4HadronicInteraction("PionMinusAbsorptionAtRest") {}

G4HadFinalState* PionMinusAbsorptionAtRest::ApplyYourself(const G4HadProjectile& aTrack,
                                                          G4Nucleus& targetNucleus) {
  theParticleChange.Clear();
  theParticleChange.SetStatusChange(stopAndKill);
  const G4int Z = targetNucleus.GetZ_asInt();
  const G4int A = targetNucleus.GetA_asInt();
  // The pion at rest carries only its mass minus the atomic binding energy that the projectile
  // reports.
  const G4LorentzVector pion(0., 0., 0.,
                             aTrack.GetDefinition()->GetPDGMass() - aTrack.GetBoundEnergy());
  if (A == 1) {
    G4LorentzVector system = pion + G4LorentzVector(0., 0., 0., NucleusMass(Z, A));
    // The ratio P = rate(pi0 n)/rate(gamma n) becomes a charge-exchange probability P/(1 + P).
    const G4bool chargeExchange = G4UniformRand() * (1. + kPanofskyRatio) < kPanofskyRatio;
    const G4ParticleDefinition* partner =
        chargeExchange ? static_cast<const G4ParticleDefinition*>(G4PionZero::PionZero())
                       : G4Gamma::Gamma();
    // The partner's four-momentum comes from system, and the neutron mass is passed as the other
    // body of the split.
    const G4LorentzVector first =
        EmitIsotropically(system, partner->GetPDGMass(), G4Neutron::Neutron()->GetPDGMass());
    NuclearDeexcitation::Add(partner, first, theParticleChange);
    // The neutron is recorded with the four-momentum held in system after the EmitIsotropically
    // call.
    NuclearDeexcitation::Add(G4Neutron::Neutron(), system, theParticleChange);
  } else if (!PionNucleusInelasticModel::Absorb(pion, -1, Z, A, theParticleChange)) {
    // No nucleon pair to absorb on: the pion's energy stays in the atom.
    theParticleChange.SetLocalEnergyDeposit(pion.e());
  }
  return &theParticleChange;
}

void PionMinusAbsorptionAtRest::ModelDescription(std::ostream& outFile) const {
  outFile << GetModelName()
          << ": pi- absorption at rest: Panofsky ratio on hydrogen, nucleon pairs in nuclei.\n";
}

}  // namespace detail
