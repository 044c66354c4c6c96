/*
 * Emits the K line of a mesic atom. The 1s binding is the projectile's bound energy, the 2p
 * binding comes from MesicAtomBinding2p, and their difference becomes one gamma in a random
 * direction. The projectile stays alive.
 */
#include "detail/MesicAtomCascade.hh"

#include <ostream>

#include "G4DynamicParticle.hh"
#include "G4Gamma.hh"
#include "G4HadProjectile.hh"
#include "G4Nucleus.hh"
#include "G4ParticleDefinition.hh"
#include "G4RandomDirection.hh"
#include "G4SystemOfUnits.hh"
#include "detail/MesicAtom.hh"

namespace detail {

MesicAtomCascade::MesicAtomCascade() : G4HadronicInteraction("MesicAtomCascade") {}

G4HadFinalState* MesicAtomCascade::ApplyYourself(const G4HadProjectile& aTrack,
                                                 G4Nucleus& targetNucleus) {
  theParticleChange.Clear();
  theParticleChange.SetStatusChange(isAlive);
  const G4double binding1s = aTrack.GetBoundEnergy();
  const G4double binding2p = MesicAtomBinding2p(
      aTrack.GetDefinition()->GetPDGMass(), targetNucleus.GetZ_asInt(), targetNucleus.GetA_asInt());
  const G4double line = binding1s - binding2p;
  // A line of 1 keV or less is not emitted, and the whole 1s binding is deposited locally instead
  // of only the 2p part.
  if (line > 1. * keV) {
    theParticleChange.AddSecondary(
        new G4DynamicParticle(G4Gamma::Gamma(), G4RandomDirection(), line));
    theParticleChange.SetLocalEnergyDeposit(binding2p);
  } else {
    theParticleChange.SetLocalEnergyDeposit(binding1s);
  }
  return &theParticleChange;
}

void MesicAtomCascade::ModelDescription(std::ostream& outFile) const {
  outFile << GetModelName() << ": K X-ray of the mesic atom, the rest of the binding local.\n";
}

}  // namespace detail
