// Cross sections per atom of the photon models against NIST XCOM 3.1 over XCOM's energy grid:
// Compton (Klein-Nishina with the fitted scattering function) against "incoherent", pair
// production (screened Bethe-Heitler with corrections) against "pair_nuclear + pair_electron".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "G4SystemOfUnits.hh"
#include "detail/ComptonCrossSection.hh"
#include "detail/PairProductionCrossSection.hh"
#include "detail/XcomTable.hh"

namespace {

using detail::XcomChannel;

// H, C, N, O, F, Na, Al, Si, Ar, Fe, Zr, I, Cs: every element of the detector's materials.
constexpr G4int kDetectorElements[] = {1, 6, 7, 8, 9, 11, 13, 14, 18, 26, 40, 53, 55};

struct Deviation {
  G4double largest = 0.;
  G4double energy = 0.;
};

// Largest |model / XCOM - 1| on XCOM's grid points in [from, to].
Deviation LargestDeviation(G4int z, G4double from, G4double to,
                           const std::function<G4double(G4double)>& model,
                           const std::function<G4double(G4double)>& reference) {
  Deviation deviation;
  for (G4double energy : detail::XcomTable::Instance().Element(z).energy) {
    if (energy < from || energy > to) continue;
    const G4double d = std::abs(model(energy) / reference(energy) - 1.);
    if (d > deviation.largest) deviation = {d, energy};
  }
  return deviation;
}

Deviation ComptonDeviation(G4int z, G4double from) {
  const detail::ComptonScatteringFunction function = detail::BuildComptonScatteringFunction(z);
  return LargestDeviation(
      z, from, 100. * GeV,
      [&](G4double e) { return detail::ComptonCrossSectionPerAtom(function, e); },
      [&](G4double e) {
        return detail::XcomTable::Instance().CrossSection(z, XcomChannel::incoherent, e);
      });
}

Deviation PairDeviation(G4int z, G4double from) {
  const detail::BetheHeitlerElement element = detail::BuildBetheHeitlerElement(z, 1. * GeV);
  const detail::XcomTable& xcom = detail::XcomTable::Instance();
  return LargestDeviation(
      z, from, 100. * GeV,
      [&](G4double e) { return detail::PairProductionCrossSectionPerAtom(element, e).Total(); },
      [&](G4double e) {
        return xcom.CrossSection(z, XcomChannel::pairNuclear, e) +
               xcom.CrossSection(z, XcomChannel::pairElectron, e);
      });
}

struct Region {
  G4double from;
  G4double tolerance;
};

}  // namespace

TEST(ComptonCrossSection, KleinNishinaMatchesThomsonAndTheHighEnergyLimit) {
  const G4double thomson = 0.665245873 * barn;  // CODATA 2018
  EXPECT_NEAR(detail::KleinNishinaPerElectron(1. * eV) / thomson, 1., 1e-5);
  // Both branches of the formula meet at k = 0.01.
  const G4double k01 = 0.01 * 0.51099895 * MeV;
  EXPECT_NEAR(detail::KleinNishinaPerElectron(k01 * (1. - 1e-9)) /
                  detail::KleinNishinaPerElectron(k01 * (1. + 1e-9)),
              1., 1e-8);
  // k >> 1: sigma = 3/8 sigma_T (ln 2k + 1/2) / k (Klein and Nishina 1929).
  const G4double k = 1e5;
  EXPECT_NEAR(detail::KleinNishinaPerElectron(k * 0.510998910 * MeV) /
                  (0.375 * thomson * (std::log(2. * k) + 0.5) / k),
              1., 1e-4);
}

// Tolerances: from 30 keV 1.2%, from 5 keV 3.1% (the fit's worst elements, Z > 80).
TEST(ComptonCrossSection, AgreesWithXcomIncoherentForEveryElement) {
  for (const Region region : {Region{30. * keV, 0.012}, Region{5. * keV, 0.031}}) {
    for (G4int z = 1; z <= 100; ++z) {
      const Deviation d = ComptonDeviation(z, region.from);
      EXPECT_LT(d.largest, region.tolerance) << "Z = " << z << " at " << d.energy / MeV << " MeV";
    }
  }
  // The detector's elements: within 0.5% from 30 keV.
  for (G4int z : kDetectorElements) {
    const Deviation d = ComptonDeviation(z, 30. * keV);
    EXPECT_LT(d.largest, 0.005) << "Z = " << z << " at " << d.energy / MeV << " MeV";
  }
}

// The detector's elements: from 10 MeV within 2% (hydrogen 3.5%), from 3 MeV within 5%.
TEST(PairProductionCrossSection, AgreesWithXcomForTheDetectorElements) {
  for (G4int z : kDetectorElements) {
    const Deviation above10 = PairDeviation(z, 10. * MeV);
    EXPECT_LT(above10.largest, z == 1 ? 0.035 : 0.02)
        << "Z = " << z << " at " << above10.energy / MeV << " MeV";
    const Deviation above3 = PairDeviation(z, 3. * MeV);
    EXPECT_LT(above3.largest, 0.05) << "Z = " << z << " at " << above3.energy / MeV << " MeV";
  }
}

// Every element from 3 MeV: within 3.5% (worst: H at 1 GeV, Fm at 6 MeV).
TEST(PairProductionCrossSection, AgreesWithXcomForEveryElement) {
  for (G4int z = 1; z <= 100; ++z) {
    const Deviation d = PairDeviation(z, 3. * MeV);
    EXPECT_LT(d.largest, 0.035) << "Z = " << z << " at " << d.energy / MeV << " MeV";
  }
}

TEST(PairProductionCrossSection, VanishesAtThresholdAndRisesMonotonically) {
  const detail::BetheHeitlerElement iodine = detail::BuildBetheHeitlerElement(53, 118. * GeV);
  EXPECT_EQ(detail::PairProductionCrossSectionPerAtom(iodine, 1.02 * MeV).Total(), 0.);
  EXPECT_EQ(detail::PairProductionCrossSectionPerAtom(iodine, 2.0 * MeV).electron, 0.);
  G4double previous = 0.;
  for (G4double e = 1.03 * MeV; e < 100. * GeV; e *= 1.2) {
    const G4double sigma = detail::PairProductionCrossSectionPerAtom(iodine, e).Total();
    EXPECT_GT(sigma, previous) << e / MeV << " MeV";
    previous = sigma;
  }
}

TEST(PairProductionCrossSection, MaximonsTwoExpansionsMeetAtFourElectronMasses) {
  const G4double k4 = 4. * 0.510998910 * MeV;
  EXPECT_NEAR(detail::MaximonBornCrossSection(k4 * (1. - 1e-9)) /
                  detail::MaximonBornCrossSection(k4 * (1. + 1e-9)),
              1., 0.003);
}
