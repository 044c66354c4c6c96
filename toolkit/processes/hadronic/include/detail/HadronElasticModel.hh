// HadronElasticModel: two-body elastic scattering of a hadron on a nucleus (or proton) at
// rest, exact relativistic kinematics; the target recoils. Angular distribution in the
// centre-of-mass frame: on nuclei the diffraction peak exp(-b|t|), b = R^2/3 (hbar c)^-2,
// R = 1.16 A^(1/3) fm (the Gaussian approximation of the black-disc form factor); on protons
// isotropic for nucleons (s-wave, exact below 20 MeV) and 1 + 3 cos^2 for pions (the
// Delta(1232) p-wave).
#ifndef detail_HadronElasticModel_hh
#define detail_HadronElasticModel_hh

#include "G4HadronicInteraction.hh"
#include "detail/ValidityRange.hh"

namespace detail {

class HadronElasticModel : public G4HadronicInteraction {
 public:
  HadronElasticModel();

  G4HadFinalState* ApplyYourself(const G4HadProjectile& aTrack, G4Nucleus& targetNucleus) override;
  G4double SampleInvariantT(const G4ParticleDefinition* p, G4double plab, G4int Z,
                            G4int A) override;
  void ModelDescription(std::ostream& outFile) const override;

 private:
  ValidityRange fRange;
};

}  // namespace detail

#endif
