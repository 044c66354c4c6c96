// PionNucleusCrossSection: pi+ and pi- cross sections per element, 0-200 MeV (held at the
// 300 MeV value above).
// Nuclei (Z > 1): pi+ carbon reaction and elastic cross sections tabulated through the
// measurements: reaction 287 +- 22 mb at 85 MeV and the 165 MeV peak (Ashery et al., PRC 23
// (1981) 2173), total 438 +- 7 mb at 78 MeV (Wilkin et al., Nucl. Phys. B 62 (1973) 61;
// Clough et al., Nucl. Phys. B 76 (1974) 15), 125-160 mb at 42-50 MeV, between the INCL
// (42 mb) and Barashenkov (94 mb) evaluations at 20 MeV; other nuclei scale as (A/12)^(2/3);
// pi- takes pi+'s values (Coulomb and isospin differences neglected). Of the reaction cross
// section the channel fractions are absorption 0.33 + 0.35 exp(-T/40 MeV) (109 of 287 mb at
// 85 MeV) and single charge exchange 0.12 (35 of 287 mb); the rest is inelastic scattering.
// Hydrogen: the Delta(1232) Breit-Wigner, sigma = 8 pi/q^2 Gamma^2/4 / ((W - M)^2 + Gamma^2/4)
// with Gamma = 117 MeV (q/q0)^3 (PDG 2024); pi+ p is elastic, pi- p elastic (1/9) and charge
// exchange (2/9) by the isospin-3/2 Clebsch-Gordan coefficients.
#ifndef detail_PionNucleusCrossSection_hh
#define detail_PionNucleusCrossSection_hh

#include "G4VCrossSectionDataSet.hh"

namespace detail {

class PionNucleusCrossSection : public G4VCrossSectionDataSet {
 public:
  enum class Kind { kElastic, kInelastic };
  explicit PionNucleusCrossSection(Kind kind);

  G4bool IsElementApplicable(const G4DynamicParticle*, G4int Z, const G4Material*) override;
  G4double GetElementCrossSection(const G4DynamicParticle*, G4int Z,
                                  const G4Material* mat = nullptr) override;
  void CrossSectionDescription(std::ostream&) const override;

  // pi+ carbon reaction and elastic cross sections at kinetic energy T.
  static G4double CarbonReaction(G4double T);
  static G4double CarbonElastic(G4double T);
  // Fractions of the reaction cross section on nuclei.
  static G4double AbsorptionFraction(G4double T);
  static G4double ChargeExchangeFraction() { return 0.12; }
  // pi+ p (pure isospin 3/2) cross section through the Delta resonance.
  static G4double DeltaResonance(G4double T);

 private:
  Kind fKind;
};

}  // namespace detail

#endif
