// Rayleigh scattering: the fitted form factor reproduces XCOM's coherent cross section, and the
// sampled angles follow (1 + cos^2) F^2 (Hubbell and Overbo 1979).
#include <gtest/gtest.h>

#include "G4SystemOfUnits.hh"
#include "SamplingCheck.hh"
#include "detail/RayleighFormFactor.hh"
#include "detail/RayleighSampler.hh"
#include "detail/XcomTable.hh"

namespace {

const G4ThreeVector kPhotonDirection = G4ThreeVector(1., -1., 0.5).unit();

G4double Mu(G4double energy, G4double u) {
  const G4double qa0 = 2. * energy * Bohr_radius / hbarc;
  return 1. - 2. * u / (qa0 * qa0);
}

// pi r_e^2 Z^2 integral of (1 + cos^2) Phi dcos, in the variable ln u.
G4double FormFactorCrossSection(const detail::RayleighFormFactor& f, G4int z, G4double energy) {
  const G4double qa0 = 2. * energy * Bohr_radius / hbarc;
  const G4double maxU = qa0 * qa0;
  constexpr int kSteps = 4000;
  const G4double lowest = std::log(1e-9);
  const G4double step = (std::log(maxU) - lowest) / kSteps;
  G4double sum = 1e-9;  // Phi = 1 below the first step
  for (int i = 0; i < kSteps; ++i) {
    const G4double u = std::exp(lowest + (i + 0.5) * step);
    const G4double mu = Mu(energy, u);
    sum += (1. + mu * mu) * f.Phi(u) * u * step;
  }
  return pi * classic_electr_radius * classic_electr_radius * z * z * sum * 2. / maxU;
}

}  // namespace

// Within 5.5% for Z <= 12 and 3% above, 1 keV - 5 MeV, for every element.
TEST(RayleighFormFactor, ReproducesXcomCoherentForEveryElement) {
  const detail::XcomTable& xcom = detail::XcomTable::Instance();
  for (G4int z = 1; z <= 100; ++z) {
    const detail::RayleighFormFactor f = detail::BuildRayleighFormFactor(z);
    for (const G4double energy : xcom.Element(z).energy) {
      if (energy > 5. * MeV) break;
      EXPECT_NEAR(
          FormFactorCrossSection(f, z, energy) / detail::RayleighCrossSectionPerAtom(z, energy), 1.,
          z <= 12 ? 0.055 : 0.03)
          << "Z = " << z << " at " << energy / keV << " keV";
    }
  }
}

TEST(RayleighFormFactor, IntegralAndItsInverseAgree) {
  const detail::RayleighFormFactor iodine = detail::BuildRayleighFormFactor(53);
  for (const G4double u : {1e-4, 2e-3, 0.7, 35., 4e4, 3e7}) {
    EXPECT_NEAR(iodine.InverseIntegral(iodine.Integral(u)) / u, 1., 1e-9) << "u = " << u;
  }
  EXPECT_DOUBLE_EQ(iodine.Phi(1e-5), 1.);
}

TEST(RayleighSampler, FollowsThomsonTimesTheFormFactorSquared) {
  CLHEP::HepJamesRandom engine(31);
  for (const G4int z : {6, 53}) {
    const detail::RayleighFormFactor f = detail::BuildRayleighFormFactor(z);
    for (const G4double energy : {10. * keV, 100. * keV, 1. * MeV}) {
      const detail::RayleighSampler sample(f, energy, kPhotonDirection);
      // In ln u, where the forward peak of high energies spreads over many bins.
      const G4double qa0 = 2. * energy * Bohr_radius / hbarc;
      const G4double maxU = qa0 * qa0;
      SampledHistogram histogram(std::log(1e-3), std::log(maxU), 40);
      for (int i = 0; i < 100000; ++i) {
        const detail::EmSecondary photon = sample(engine);
        ASSERT_EQ(photon.kineticEnergy, energy);
        histogram.Fill(std::log(maxU * (1. - photon.direction.dot(kPhotonDirection)) / 2.));
      }
      const double p = histogram.PValue([&](double lnU) {
        const G4double u = std::exp(lnU);
        const G4double mu = 1. - 2. * u / maxU;
        return (1. + mu * mu) * f.Phi(u) * u;
      });
      EXPECT_GT(p, 1e-3) << "Z = " << z << " at " << energy / keV << " keV";
    }
  }
}
