// CompoundNucleusModel: the projectile (neutron, proton or photon) is absorbed and the
// compound nucleus, excited by the separation energy plus the centre-of-mass energy, decays
// statistically (NuclearDeexcitation): nucleons by evaporation, then photons. Used for
// nucleon reactions below 20-50 MeV and for photo-absorption in the giant dipole resonance;
// with particle emission switched off it is radiative capture (n, gamma), whose photons carry
// the capture state's energy (2.224 MeV on hydrogen). Pre-equilibrium emission is not
// modelled.
#ifndef detail_CompoundNucleusModel_hh
#define detail_CompoundNucleusModel_hh

#include "G4HadronicInteraction.hh"
#include "detail/ValidityRange.hh"

namespace detail {

class CompoundNucleusModel : public G4HadronicInteraction {
 public:
  CompoundNucleusModel(const G4String& name, G4bool particleEmission);

  G4HadFinalState* ApplyYourself(const G4HadProjectile& aTrack, G4Nucleus& targetNucleus) override;
  void ModelDescription(std::ostream& outFile) const override;

  // Absorbs the projectile (charge and baryon number from its definition) in (Z, A).
  static void Absorb(const G4HadProjectile& aTrack, G4int Z, G4int A, G4bool particleEmission,
                     G4HadFinalState& out);

 private:
  G4bool fParticleEmission;
  ValidityRange fRange;
};

}  // namespace detail

#endif
