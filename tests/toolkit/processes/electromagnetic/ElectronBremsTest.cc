// Electron bremsstrahlung: radiative stopping powers against NIST ESTAR, the high-energy limit
// against the radiation length, and the sampled photon spectrum and angles against the model.

#include <gtest/gtest.h>

#include <cmath>

#include "CLHEP/Random/MTwistEngine.h"
#include "G4Material.hh"
#include "G4NistManager.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "SpectrumChi2.hh"
#include "detail/BremsstrahlungSampler.hh"
#include "detail/ElectronBremsCrossSection.hh"

namespace {

const G4Material& Material(const char* name) {
  return *G4NistManager::Instance()->FindOrBuildMaterial(name);
}

G4double RadiativeStoppingPower(const char* material, G4double kineticEnergy) {
  const G4Material& m = Material(material);
  return detail::ElectronBremsCrossSection(m).EnergyLossPerVolume(kineticEnergy, kineticEnergy) /
         m.GetDensity();
}

}  // namespace

TEST(ElectronBrems, RadiativeStoppingPowerMatchesEstar) {
  struct Case {
    const char* material;
    G4double energy;     // MeV
    G4double reference;  // MeV cm2/g, NIST ESTAR
    G4double tolerance;  // relative
  };
  for (const Case& c :
       {Case{"G4_SODIUM_IODIDE", 10., 0.783, 0.03}, Case{"G4_SODIUM_IODIDE", 50., 4.59, 0.03}}) {
    const G4double value = RadiativeStoppingPower(c.material, c.energy * MeV) / (MeV * cm2 / g);
    EXPECT_NEAR(value / c.reference, 1., c.tolerance) << c.material << " at " << c.energy << " MeV";
  }
}

TEST(ElectronBrems, HighEnergyLossFollowsTheRadiationLength) {
  // Complete screening: -dE/dx = (E/X0) (1 + (Z^2 + Z) / (18 (Z^2 (Lrad - f) + Z L'rad))), Tsai
  // (1974) eq. 3.83 with eq. 3.66; the correction is about 1.3% for these materials.
  for (const char* name : {"G4_C", "G4_Al", "G4_SODIUM_IODIDE", "G4_Pb"}) {
    const G4Material& m = Material(name);
    G4double weighted = 0.;
    G4double extra = 0.;
    for (std::size_t i = 0; i < m.GetNumberOfElements(); ++i) {
      const G4Element* element = m.GetElement(i);
      const G4double Z = element->GetZ();
      weighted += m.GetVecNbOfAtomsPerVolume()[i] * element->GetfRadTsai();
      extra += m.GetVecNbOfAtomsPerVolume()[i] * (Z * Z + Z) / 18. * 4. * fine_structure_const *
               classic_electr_radius * classic_electr_radius;
    }
    const G4double energy = 100. * GeV;
    const G4double expected = (energy + electron_mass_c2) / m.GetRadlen() * (1. + extra / weighted);
    const G4double loss = detail::ElectronBremsCrossSection(m).EnergyLossPerVolume(energy, energy);
    EXPECT_NEAR(loss / expected, 1., 0.01) << name;
  }
}

TEST(ElectronBrems, IntegralsAreConsistentWithTheSpectrum) {
  const G4Material& nai = Material("G4_SODIUM_IODIDE");
  const detail::ElectronBremsCrossSection brems(nai);
  const G4double T = 20. * MeV;
  const G4double total = brems.EnergyLossPerVolume(T, T);
  // Restricted loss grows with the cut to the total; the cross section above the cut falls.
  G4double previousLoss = 0.;
  G4double previousCross = 1e300;
  for (G4double cut : {1. * keV, 10. * keV, 100. * keV, 1. * MeV, 10. * MeV, 19.9 * MeV}) {
    const G4double loss = brems.EnergyLossPerVolume(T, cut);
    const G4double cross = brems.CrossSectionPerVolume(T, cut);
    EXPECT_GT(loss, previousLoss);
    EXPECT_LT(loss, total);
    EXPECT_LT(cross, previousCross);
    EXPECT_GT(cross, 0.);
    previousLoss = loss;
    previousCross = cross;
  }
  EXPECT_EQ(brems.CrossSectionPerVolume(T, T), 0.);
  EXPECT_EQ(brems.EnergyLossPerVolume(T, 2. * T), total);
  // Far above the plasma energy the material is the sum of its atoms.
  G4double atoms = 0.;
  for (std::size_t i = 0; i < nai.GetNumberOfElements(); ++i) {
    atoms +=
        nai.GetVecNbOfAtomsPerVolume()[i] * detail::ElectronBremsCrossSection::CrossSectionPerAtom(
                                                nai.GetElement(i)->GetZasInt(), T, 100. * keV);
  }
  EXPECT_NEAR(brems.CrossSectionPerVolume(T, 100. * keV) / atoms, 1., 1e-3);
}

class BremsSamplingTest : public ::testing::Test {
 protected:
  static constexpr G4double kCut = 0.1;  // MeV
  const G4Material& nai = Material("G4_SODIUM_IODIDE");
  detail::ElectronBremsCrossSection brems{nai};
  detail::SpectrumTable table = detail::BuildSpectrumTable(
      [this](G4double T, G4double k) { return brems.SpectrumPerVolume(T, k); },
      {[](G4double) { return kCut; }, [](G4double T) { return T; }}, 1. * keV, 1. * GeV, 8, 64);
  detail::BremsstrahlungSampler sampler{table, electron_mass_c2};
  CLHEP::MTwistEngine engine{20240611};
};

TEST_F(BremsSamplingTest, PhotonSpectrumFollowsTheCrossSection) {
  // Between table nodes (30 MeV is not a node): 10^5 photons in 10 bins of ln k.
  const G4double T = 30. * MeV;
  const G4double chi2 = SpectrumChi2(
      [&] {
        const auto state = sampler(T, G4ThreeVector(0, 0, 1), engine);
        EXPECT_DOUBLE_EQ(state.primaryKineticEnergy + state.photonEnergy, T);
        return state.photonEnergy;
      },
      [&](G4double k) { return brems.SpectrumPerVolume(T, k); }, kCut, T, 10, 100000);
  EXPECT_LT(chi2, 30.);  // p < 1e-3 for 9 degrees of freedom is chi2 > 27.9
}

TEST_F(BremsSamplingTest, PhotonAnglesHaveTheModifiedTsaiMean) {
  // <u> = 0.25 * 2/a + 0.75 * 2/(3a) = 1.6 for a = 0.625, theta = u m/E.
  const G4double T = 50. * MeV;
  const G4double E = T + electron_mass_c2;
  constexpr int kSamples = 200000;
  G4double sum = 0.;
  for (int i = 0; i < kSamples; ++i) {
    const auto state = sampler(T, G4ThreeVector(0, 0, 1), engine);
    sum += state.photonDirection.theta();
    EXPECT_NEAR(state.photonDirection.mag(), 1., 1e-12);
    EXPECT_NEAR(state.primaryDirection.mag(), 1., 1e-12);
  }
  // The spread of u is about 1.2, so the mean has a relative error of 0.2%.
  EXPECT_NEAR(sum / kSamples / (1.6 * electron_mass_c2 / E), 1., 0.01);
}
