/*
 * Gives elastic or inelastic pion cross sections per element; fKind, fixed at construction,
 * selects which. For nuclei it interpolates tabulated pi+ carbon data and scales them by
 * (A/12)^(2/3). For hydrogen it uses a Breit-Wigner Delta(1232) peak with isospin factors. Kinetic
 * energies are capped at 300 MeV, the last point of both tables. AbsorptionFraction here also
 * drives the channel choice of the inelastic model.
 */
#include "detail/PionNucleusCrossSection.hh"

#include <cmath>
#include <iterator>
#include <ostream>

#include "G4DynamicParticle.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "detail/NuclearSize.hh"

namespace detail {

namespace {

// pi+ 12C, kinetic energy (MeV) and cross section (mb).
const G4double kCarbonReaction[][2] = {
    {0., 0.},     {5., 10.},    {10., 25.},   {20., 65.},   {30., 95.},   {42., 130.},
    {50., 150.},  {65., 210.},  {78., 260.},  {85., 287.},  {100., 330.}, {125., 390.},
    {150., 430.}, {165., 440.}, {180., 440.}, {200., 430.}, {250., 400.}, {300., 370.}};
const G4double kCarbonElastic[][2] = {{0., 20.},    {5., 30.},    {20., 60.},   {50., 110.},
                                      {78., 178.},  {100., 210.}, {150., 240.}, {165., 240.},
                                      {200., 210.}, {250., 170.}, {300., 130.}};

const G4double kDeltaMass = 1232. * MeV;
const G4double kDeltaWidth = 117. * MeV;
const G4double kDeltaMomentum = 227. * MeV;  // pion momentum at the peak, pi N frame

}  // namespace

PionNucleusCrossSection::PionNucleusCrossSection(Kind kind)
    : G4VCrossSectionDataSet(kind == Kind::kElastic ? "PionNucleusElastic"
                                                    : "PionNucleusInelastic"),
      fKind(kind) {}

G4bool PionNucleusCrossSection::IsElementApplicable(const G4DynamicParticle*, G4int Z,
                                                    const G4Material*) {
  return Z >= 1;
}

G4double PionNucleusCrossSection::CarbonReaction(G4double T) {
  // Table energies are in MeV and values in mb, so T is divided by MeV and the result is
  // multiplied by millibarn.
  return InterpolateTable(kCarbonReaction, std::size(kCarbonReaction), T / MeV) * millibarn;
}

G4double PionNucleusCrossSection::CarbonElastic(G4double T) {
  return InterpolateTable(kCarbonElastic, std::size(kCarbonElastic), T / MeV) * millibarn;
}

G4double PionNucleusCrossSection::AbsorptionFraction(G4double T) {
  // This is the share of reactions that are absorption. It is 0.68 at rest and falls toward 0.33.
  // At 40 MeV it is 0.33 + 0.35/e, about 0.46.
  return 0.33 + 0.35 * std::exp(-T / (40. * MeV));
}

G4double PionNucleusCrossSection::DeltaResonance(G4double T) {
  const G4double mPion = 139.57039 * MeV;
  const G4double mProton = 938.27208816 * MeV;
  const G4double energy = T + mPion;
  // W is the invariant mass of the pion plus a proton at rest. It reaches kDeltaMass = 1232 MeV at
  // T of about 190 MeV.
  const G4double W = std::sqrt(mPion * mPion + mProton * mProton + 2. * mProton * energy);
  const G4double pLab = std::sqrt(std::max(T * (T + 2. * mPion), 0.));
  // q is the pion momentum in the pi N frame, pLab mProton / W. The 1e-3 MeV floor keeps hbarc/q
  // finite at T = 0.
  const G4double q = std::max(pLab * mProton / W, 1e-3 * MeV);
  const G4double ratio = q / kDeltaMomentum;
  // The width grows as q^3 and equals 117 MeV when q = 227 MeV.
  const G4double width = kDeltaWidth * ratio * ratio * ratio;
  const G4double halfWidth2 = 0.25 * width * width;
  const G4double lambdaBar = hbarc / q;
  // At W = kDeltaMass the Lorentzian ratio is 1, so the peak value is 8 pi lambdaBar^2.
  return 8. * pi * lambdaBar * lambdaBar * halfWidth2 /
         ((W - kDeltaMass) * (W - kDeltaMass) + halfWidth2);
}

G4double PionNucleusCrossSection::GetElementCrossSection(const G4DynamicParticle* dp, G4int Z,
                                                         const G4Material* mat) {
  const G4double T = std::min(dp->GetKineticEnergy(), 300. * MeV);
  if (Z == 1) {
    const G4bool negative = dp->GetDefinition()->GetPDGCharge() < 0.;
    const G4double delta = DeltaResonance(T);
    // By isospin, pi+ p is pure I = 3/2 and gets the whole peak, with no inelastic part. For pi- p
    // the elastic part is 1/9 of the peak and charge exchange is 2/9.
    if (fKind == Kind::kElastic) return negative ? delta / 9. : delta;
    return negative ? 2. * delta / 9. : 0.;
  }
  // For A = 27 the scale is 2.25^(2/3), about 1.72.
  const G4double scale = std::pow(ElementMassNumber(Z, mat) / 12., 2. / 3.);
  return scale * (fKind == Kind::kElastic ? CarbonElastic(T) : CarbonReaction(T));
}

void PionNucleusCrossSection::CrossSectionDescription(std::ostream& out) const {
  out << GetName()
      << ": pi+- nucleus cross sections from pi+ carbon data scaled as A^(2/3); pi-nucleon "
         "through the Delta(1232) resonance.\n";
}

}  // namespace detail
