// Speed of the charged-particle electromagnetic samplers: electron bremsstrahlung in NaI,
// multiple scattering of a 70 MeV positron in 0.5 mm Al, muon bremsstrahlung and pair
// production in iron at 50 GeV. Prints the time to build each material's tables, samples per
// second and heap allocations per sample (the samplers must not allocate).

#include <chrono>
#include <cstdio>
#include <functional>

#include "AllocationCounter.hh"
#include "CLHEP/Random/MTwistEngine.h"
#include "G4Material.hh"
#include "G4NistManager.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "detail/BremsstrahlungSampler.hh"
#include "detail/ElectronBremsCrossSection.hh"
#include "detail/MscFormulas.hh"
#include "detail/MscPathLength.hh"
#include "detail/MuonBremsCrossSection.hh"
#include "detail/MuonPairCrossSection.hh"
#include "detail/MuonPairSampler.hh"
#include "detail/UrbanMscSampler.hh"
#include "detail/WentzelTransport.hh"

namespace {

constexpr int kSamples = 1000000;
// Geant4's internal energy unit is MeV, so this bare number is already in MeV.
constexpr G4double kMuonMass = 105.6583755;  // MeV

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Prints the wall time of the build alone and hands the built object back to the caller, so the
// tables are built once and then shared by the samplers below.
template <class Build>
auto Timed(const char* label, Build build) {
  const auto start = Clock::now();
  auto result = build();
  std::printf("%-44s %8.3f s\n", label, Seconds(start));
  return result;
}

// No warm-up loop runs first, so any allocation a sampler makes on its first call is counted in
// the per-sample figure.
void Report(const char* label, const std::function<void()>& sample, int samples = kSamples) {
  const long before = HeapAllocations();
  const auto start = Clock::now();
  for (int i = 0; i < samples; ++i) sample();
  const double seconds = Seconds(start);
  std::printf("%-44s %10.3g samples/s, %5.2f allocations per sample\n", label, samples / seconds,
              static_cast<double>(HeapAllocations() - before) / samples);
}

}  // namespace

int main() {
  // A fixed seed makes the drawn sequences, and so the sampled work, repeat from run to run.
  CLHEP::MTwistEngine engine(1);
  const G4ThreeVector axis(0, 0, 1);
  auto* nist = G4NistManager::Instance();
  std::printf("Table building (one material, one cut):\n");

  const G4Material& nai = *nist->FindOrBuildMaterial("G4_SODIUM_IODIDE");
  const detail::ElectronBremsCrossSection eBrems(nai);
  const G4double photonCut = 50. * keV;
  // The pair of functions bounds the sampled photon energy at kinetic energy T: from the fixed 50
  // keV cut up to T itself.
  const detail::SpectrumTable eTable = Timed("e- brems in NaI, 1 keV - 100 TeV", [&] {
    return detail::BuildSpectrumTable(
        [&](G4double T, G4double k) { return eBrems.SpectrumPerVolume(T, k); },
        {[&](G4double) { return photonCut; }, [](G4double T) { return T; }}, 1. * keV, 100. * TeV,
        7, 64);
  });

  const G4Material& iron = *nist->FindOrBuildMaterial("G4_Fe");
  const detail::MuonBremsCrossSection muBrems(iron, kMuonMass);
  const detail::MuonPairCrossSection muPair(iron, kMuonMass);
  const G4double cut = 1. * MeV;
  // The upper bound comes from the cross-section's own maximum photon energy at T, not from T.
  const detail::SpectrumTable muBremsTable = Timed("mu brems in Fe, 1 GeV - 100 TeV", [&] {
    return detail::BuildSpectrumTable(
        [&](G4double T, G4double eps) { return muBrems.SpectrumPerVolume(T, eps); },
        {[&](G4double) { return cut; }, [&](G4double T) { return muBrems.MaxPhotonEnergy(T); }},
        1. * GeV, 100. * TeV, 7, 64);
  });
  // The lower bound is 4 electron masses, about 2.044 MeV.
  const detail::SpectrumTable muPairTable = Timed("mu pair in Fe, 1 GeV - 100 TeV", [&] {
    return detail::BuildSpectrumTable(
        [&](G4double T, G4double eps) { return muPair.SpectrumPerVolume(T, eps); },
        {[&](G4double) { return 4. * electron_mass_c2; },
         [&](G4double T) { return muPair.MaxPairEnergy(T); }},
        1. * GeV, 100. * TeV, 7, 64);
  });

  std::printf("\nSampling:\n");
  const detail::BremsstrahlungSampler eSampler(eTable, electron_mass_c2);
  Report("e- brems photon, NaI, 50 MeV", [&] { eSampler(50. * MeV, axis, engine); });

  const G4Material& al = *nist->FindOrBuildMaterial("G4_Al");
  const G4double momentum = 69.8 * MeV;
  // Kinetic energy from momentum: hypot(69.8, 0.511) is about 69.802 MeV, less 0.511 gives about
  // 69.291 MeV.
  const G4double T = std::hypot(momentum, electron_mass_c2) - electron_mass_c2;
  // The first member's inverse becomes the mean free path lambda0, and the ratio of the second to
  // the first becomes kappa.
  const auto sigma = detail::WentzelTransport(al, electron_mass_c2, 1.).PerVolume(T);
  // The step is filled once and reused for every call, so every sample sees the same 0.5 mm step
  // and only the engine's draws differ.
  detail::MscStep step;
  step.truePath = 0.5 * mm;
  step.lambda0 = 1. / sigma.first;
  step.kappa = sigma.second / sigma.first;
  step.geometricPath =
      detail::MscPathLength(step.lambda0, 0., step.truePath).GeometricLength(step.truePath);
  step.theta0 = detail::HighlandTheta0(step.truePath, al.GetRadlen(), momentum, momentum, 1., 1.);
  Report("msc deflection + displacement, e+ 0.5 mm Al",
         [&] { detail::UrbanMscSampler::Sample(step, axis, engine); });

  const detail::BremsstrahlungSampler muSampler(muBremsTable, kMuonMass);
  Report("mu brems photon, Fe, 50 GeV", [&] { muSampler(50. * GeV, axis, engine); });
  const detail::MuonPairSampler pairSampler(muPairTable, muPair);
  // Timed over kSamples / 10 calls; the per-second and per-sample figures are divided by that same
  // count.
  Report(
      "mu pair, Fe, 50 GeV", [&] { pairSampler(50. * GeV, axis, engine); }, kSamples / 10);
  return 0;
}
