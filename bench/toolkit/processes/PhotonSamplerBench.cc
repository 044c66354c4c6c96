// Speed of the photon and annihilation samplers (photoelectric, Compton, pair production,
// Rayleigh, annihilation in flight and at rest) in NaI's elements, and of the set-up a photon model
// does at initialisation (per-element data and cross sections per atom on a table grid). Prints
// nanoseconds and heap allocations per sample; the samplers must allocate nothing.

#include <chrono>
#include <cstdio>
#include <functional>

#include "AllocationCounter.hh"
#include "CLHEP/Random/JamesRandom.h"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "detail/AnnihilationSampler.hh"
#include "detail/BetheHeitlerSampler.hh"
#include "detail/ComptonCrossSection.hh"
#include "detail/ComptonSampler.hh"
#include "detail/PairProductionCrossSection.hh"
#include "detail/PhotoElectricSampler.hh"
#include "detail/RayleighSampler.hh"

namespace {

constexpr int kSamples = 1000000;
volatile double sink = 0.;

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// `sample` draws one final state and returns one of its energies (kept, so nothing is optimised
// away).
void Report(const char* label, const std::function<double(CLHEP::HepRandomEngine&)>& sample,
            CLHEP::HepRandomEngine& engine) {
  for (int i = 0; i < 1000; ++i) sample(engine);
  const long before = HeapAllocations();
  const double seconds = Seconds([&] {
    for (int i = 0; i < kSamples; ++i) sink = sink + sample(engine);
  });
  std::printf("%-40s %8.1f ns per sample, %.3f allocations per sample\n", label,
              seconds / kSamples * 1e9, static_cast<double>(HeapAllocations() - before) / kSamples);
}

}  // namespace

int main() {
  CLHEP::HepJamesRandom engine(12345);
  const G4ThreeVector z(0., 0., 1.);

  // Set-up: NaI's elements, then cross sections per atom on a 7-per-decade grid to 100 GeV.
  detail::PhotoElectricShells iodineShells;
  detail::ComptonScatteringFunction iodineFunction;
  detail::BetheHeitlerElement iodine;
  const double setup = Seconds([&] {
    iodineShells = detail::BuildPhotoElectricShells(53);
    iodineFunction = detail::BuildComptonScatteringFunction(53);
    iodine = detail::BuildBetheHeitlerElement(53, 126.904 * amu_c2);
  });
  int points = 0;
  const double tables = Seconds([&] {
    for (const G4int element : {11, 53}) {
      const auto function = detail::BuildComptonScatteringFunction(element);
      const auto pair = detail::BuildBetheHeitlerElement(element, 1. * GeV);
      for (G4double e = 1. * keV; e <= 100. * GeV; e *= std::pow(10., 1. / 7.)) {
        sink = sink + detail::ComptonCrossSectionPerAtom(function, e) +
               detail::PairProductionCrossSectionPerAtom(pair, e).Total();
        ++points;
      }
    }
  });
  std::printf("set-up of iodine (first use parses the compiled-in tables): %.1f ms\n", setup * 1e3);
  std::printf("Compton and pair cross sections per atom: %.1f us per energy (%d points)\n",
              tables / points * 1e6, points);

  std::printf("%d samples each, iodine\n", kSamples);
  Report(
      "reference: one random number", [](CLHEP::HepRandomEngine& e) { return e.flat(); }, engine);
  const detail::PhotoElectricSampler photo(iodineShells, 100. * keV, z);
  Report(
      "photoelectric, 100 keV",
      [&](CLHEP::HepRandomEngine& e) { return photo(e).electron.kineticEnergy; }, engine);
  for (const G4double energy : {511. * keV, 50. * keV}) {
    const detail::ComptonSampler compton(iodineFunction, energy, z);
    Report(
        energy > 100. * keV ? "Compton, 511 keV" : "Compton, 50 keV",
        [&](CLHEP::HepRandomEngine& e) { return compton(e).electron.kineticEnergy; }, engine);
  }
  const detail::PairCorrections& corrections = detail::PairCorrections::Instance();
  for (const G4double energy : {10. * MeV, 1. * GeV}) {
    const detail::BetheHeitlerSampler pair(iodine, corrections, energy, z);
    Report(
        energy < 100. * MeV ? "pair production, 10 MeV" : "pair production, 1 GeV",
        [&](CLHEP::HepRandomEngine& e) { return pair(e).positron.kineticEnergy; }, engine);
  }
  const detail::RayleighFormFactor iodineFormFactor = detail::BuildRayleighFormFactor(53);
  const detail::RayleighSampler rayleigh(iodineFormFactor, 100. * keV, z);
  Report(
      "Rayleigh, 100 keV", [&](CLHEP::HepRandomEngine& e) { return rayleigh(e).direction.z(); },
      engine);
  const detail::AnnihilationSampler inFlight(30. * MeV, z);
  Report(
      "annihilation in flight, 30 MeV",
      [&](CLHEP::HepRandomEngine& e) { return inFlight(e).photon1.kineticEnergy; }, engine);
  Report(
      "annihilation at rest",
      [](CLHEP::HepRandomEngine& e) {
        return detail::AnnihilationSampler::AtRest(e).photon1.direction.z();
      },
      engine);
  return 0;
}
