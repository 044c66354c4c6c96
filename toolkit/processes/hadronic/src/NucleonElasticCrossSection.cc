/*
 * Computes nucleon elastic cross sections. On hydrogen it uses effective-range terms: one term
 * when the projectile is positive, and a 3:1 weighted pair otherwise. On heavier elements it uses
 * pi (R + lambda-bar)^2, capped at 4 pi b^2. Here b is the tabulated scattering length scaled by
 * A/(A + 1), or R when Z is not listed. Kinetic energies above 300 MeV are treated as 300 MeV.
 */
#include "detail/NucleonElasticCrossSection.hh"

#include <cmath>
#include <ostream>

#include "G4DynamicParticle.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "detail/NuclearSize.hh"

namespace detail {

namespace {

// Bound coherent scattering lengths (fm), Sears 1992.
struct ScatteringLength {
  G4int Z;
  G4double fm;
};
const ScatteringLength kScatteringLengths[] = {{6, 6.646},  {7, 9.36},    {8, 5.803}, {11, 3.63},
                                               {13, 3.449}, {14, 4.1491}, {26, 9.45}, {29, 7.718},
                                               {40, 7.16},  {53, 5.28},   {55, 5.42}, {82, 9.405}};

G4double EffectiveRangeTerm(G4double k, G4double a, G4double r) {
  const G4double inverse = 1. / a - 0.5 * r * k * k;
  // At k = 0 this equals pi a^2, so the 3 + 1 weights below give 4 pi times the weighted mean of
  // a^2.
  return pi / (k * k + inverse * inverse);
}

}  // namespace

NucleonElasticCrossSection::NucleonElasticCrossSection()
    : G4VCrossSectionDataSet("NucleonElastic") {}

G4bool NucleonElasticCrossSection::IsElementApplicable(const G4DynamicParticle*, G4int Z,
                                                       const G4Material*) {
  return Z >= 1;
}

G4double NucleonElasticCrossSection::NucleonNucleon(G4double T, G4bool identical) {
  // Centre-of-mass wave number of two nucleons (non-relativistic reduced mass suffices below
  // the pion threshold; relativistic momentum used): k = p_cm / hbar c.
  const G4double m = 938.9187 * MeV;
  const G4double pCm = std::sqrt(0.5 * m * std::max(T, 1e-12 * MeV) * (1. + T / (2. * m)));
  const G4double k = pCm / hbarc;
  if (identical) return EffectiveRangeTerm(k, -7.806 * fermi, 2.794 * fermi);
  return 3. * EffectiveRangeTerm(k, 5.424 * fermi, 1.759 * fermi) +
         EffectiveRangeTerm(k, -23.740 * fermi, 2.77 * fermi);
}

G4double NucleonElasticCrossSection::GetElementCrossSection(const G4DynamicParticle* dp, G4int Z,
                                                            const G4Material* mat) {
  const G4double T = std::min(dp->GetKineticEnergy(), 300. * MeV);
  // Z = 1 uses the nucleon-nucleon form, and a positive projectile counts as identical to the
  // proton target.
  if (Z == 1) return NucleonNucleon(T, dp->GetDefinition()->GetPDGCharge() > 0.);
  const G4double A = ElementMassNumber(Z, mat);
  const G4double R = NuclearRadius(A, 1.3 * fermi);
  G4double b = R;
  for (const ScatteringLength& entry : kScatteringLengths) {
    // The bound length is scaled by A/(A + 1); elements not listed keep b = R.
    if (entry.Z == Z) b = entry.fm * fermi * A / (A + 1.);
  }
  const G4double lambdaBar = ReducedWavelength(dp, A);
  // The geometric term grows as the wavelength grows at low energy, and the cap 4 pi b^2 takes
  // over once R + lambda-bar exceeds 2b.
  return std::min(pi * (R + lambdaBar) * (R + lambdaBar), 4. * pi * b * b);
}

void NucleonElasticCrossSection::CrossSectionDescription(std::ostream& out) const {
  out << GetName()
      << ": nucleon-nucleon elastic by the effective-range expansion; nucleon-nucleus by "
         "pi (R + lambda-bar)^2 up to the scattering-length limit.\n";
}

}  // namespace detail
