// PionNucleusInelasticModel: the final states of pi+ and pi- reactions on nuclei below
// 200 MeV, by channel (fractions of PionNucleusCrossSection): absorption on a nucleon pair
// (pi+ pn -> pp or pi+ nn -> pn, pi- pn -> nn or pi- pp -> pn; absorption is mostly
// quasi-deuteron, here like pairs take 20%), the two nucleons sharing m_pi + T nearly back to
// back; quasi-free inelastic scattering on one nucleon (pion out) and single charge exchange
// (pi0 out), both with the p-wave angular distribution of the Delta(1232); on hydrogen
// pi- p -> pi0 n. The struck nucleons carry Fermi momenta, the residual nucleus a hole
// excitation (exponential, mean 5 MeV) that it sheds by evaporation and photons.
#ifndef detail_PionNucleusInelasticModel_hh
#define detail_PionNucleusInelasticModel_hh

#include "G4HadronicInteraction.hh"
#include "G4LorentzVector.hh"
#include "detail/ValidityRange.hh"

namespace detail {

class PionNucleusInelasticModel : public G4HadronicInteraction {
 public:
  PionNucleusInelasticModel();

  G4HadFinalState* ApplyYourself(const G4HadProjectile& aTrack, G4Nucleus& targetNucleus) override;
  void ModelDescription(std::ostream& outFile) const override;

  // Absorption of a pion of 4-momentum pion (charge q) on a nucleon pair of (Z, A), leaving the
  // final state in out; also used for pi- absorbed at rest. False when it cannot be made.
  static G4bool Absorb(const G4LorentzVector& pion, G4int q, G4int Z, G4int A,
                       G4HadFinalState& out);

 private:
  // Quasi-free scattering on one nucleon, the pion coming out with charge qOut.
  static G4bool Knockout(const G4LorentzVector& pion, G4int q, G4int qOut, G4int Z, G4int A,
                         G4HadFinalState& out);

  ValidityRange fRange;
};

}  // namespace detail

#endif
