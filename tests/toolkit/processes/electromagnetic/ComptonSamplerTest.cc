// Compton final state: the Klein-Nishina angular distribution on a free electron, the same with
// the scattering-function suppression on a bound atom, and exact energy-momentum conservation.
#include <gtest/gtest.h>

#include "G4SystemOfUnits.hh"
#include "SamplingCheck.hh"
#include "detail/ComptonCrossSection.hh"
#include "detail/ComptonSampler.hh"

namespace {

const G4ThreeVector kPhotonDirection = G4ThreeVector(-3., 1., 2.).unit();

// S(q) / Z = 1 for every q that matters: an electron bound to nothing.
detail::ComptonScatteringFunction FreeElectron() {
  detail::ComptonScatteringFunction free;
  free.Z = 1.;
  // Every radius gets the same large value and all the weight goes to the first term.
  free.radius = {1. * km, 1. * km, 1. * km};
  free.weight = {1., 0., 0.};
  return free;
}

double CosThetaPValue(const detail::ComptonScatteringFunction& function, G4double energy,
                      CLHEP::HepRandomEngine& engine) {
  const detail::ComptonSampler sample(function, energy, kPhotonDirection);
  // The scattered photon's cos theta goes into 50 bins over [-1, 1].
  SampledHistogram histogram(-1., 1., 50);
  for (int i = 0; i < 200000; ++i) {
    histogram.Fill(sample(engine).photon.direction.dot(kPhotonDirection));
  }
  return histogram.PValue([&](double c) {
    // Momentum transfer in units of 1/length, from the incident energy and the angle; at 30 keV
    // and c = 0.9 the root is sqrt(0.2), about 0.447.
    const double q = energy / hbarc * std::sqrt(2. * (1. - c));
    // The expected density: Klein-Nishina times the fraction left by the scattering function at
    // that q.
    return detail::KleinNishinaDifferential(energy, c) * function.Fraction(q);
  });
}

}  // namespace

TEST(ComptonSampler, FollowsKleinNishinaOnAFreeElectron) {
  CLHEP::HepJamesRandom engine(7);
  for (const G4double energy : {20. * keV, 511. * keV, 10. * MeV}) {
    EXPECT_GT(CosThetaPValue(FreeElectron(), energy, engine), 1e-3) << energy / keV << " keV";
  }
}

// In iodine at 30 keV the scattering function suppresses forward scattering strongly.
TEST(ComptonSampler, SuppressesSmallMomentumTransfersOnABoundAtom) {
  CLHEP::HepJamesRandom engine(8);
  const detail::ComptonScatteringFunction iodine = detail::BuildComptonScatteringFunction(53);
  EXPECT_GT(CosThetaPValue(iodine, 30. * keV, engine), 1e-3);
  // At cos theta = 0.9, less than 60% of the free-electron rate survives.
  EXPECT_LT(iodine.Fraction(30. * keV / hbarc * std::sqrt(2. * (1. - 0.9))), 0.6);
}

TEST(ComptonSampler, ConservesEnergyAndMomentum) {
  CLHEP::HepJamesRandom engine(9);
  const detail::ComptonScatteringFunction sodium = detail::BuildComptonScatteringFunction(11);
  // The energies run from 5 keV to 100 GeV, so the balance is checked from the bound regime to the
  // ultrarelativistic one.
  for (const G4double energy : {5. * keV, 511. * keV, 50. * MeV, 100. * GeV}) {
    const detail::ComptonSampler sample(sodium, energy, kPhotonDirection);
    for (int i = 0; i < 10000; ++i) {
      const detail::ComptonFinalState s = sample(engine);
      ASSERT_GT(s.photon.kineticEnergy, 0.);
      ASSERT_GE(s.electron.kineticEnergy, 0.);
      // The initial state is the photon plus an electron at rest, so only the photon carries
      // momentum, and the final state adds the electron's rest energy back.
      ExpectConserved(
          energy + electron_mass_c2, energy * kPhotonDirection,
          s.photon.kineticEnergy + s.electron.kineticEnergy + electron_mass_c2,
          s.photon.kineticEnergy * s.photon.direction + Momentum(s.electron, electron_mass_c2));
    }
  }
}
