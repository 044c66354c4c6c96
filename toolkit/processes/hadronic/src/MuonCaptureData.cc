/*
 * Provides per-element mu- data. Capture rates and neutron yields are interpolated in Z from small
 * tables, and the free decay rate is reduced by a Z-dependent factor for the bound muon. From
 * these come the muonic-atom lifetime 1/(capture + bound decay), the capture probability and an
 * exponentially sampled decay time.
 */
#include "detail/MuonCaptureData.hh"

#include <algorithm>
#include <cmath>

#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"

namespace detail {

namespace {

struct Point {
  G4int Z;
  G4double value;
};

// Total capture rates, 1e6 / s (Suzuki et al. 1987; iodine: from its lifetime, see README).
const Point kCaptureRates[] = {{1, 0.000715}, {6, 0.0381}, {7, 0.0693},  {8, 0.1024}, {9, 0.229},
                               {11, 0.377},   {12, 0.484}, {13, 0.6985}, {14, 0.866}, {16, 1.352},
                               {20, 2.557},   {26, 4.41},  {28, 5.93},   {29, 5.68},  {40, 8.62},
                               {53, 11.57},   {55, 10.98}, {79, 13.07},  {82, 13.45}};

// Mean neutrons per capture (Macdonald et al. 1965).
const Point kNeutronYields[] = {{13, 1.262}, {14, 0.864}, {20, 0.746}, {26, 1.125},
                                {47, 1.615}, {53, 1.436}, {79, 1.662}, {82, 1.709}};

// Linear interpolation in Z of a table sorted by Z; log-linear when logarithmic.
template <std::size_t N>
G4double Interpolate(const Point (&sorted)[N], G4int Z, G4bool logarithmic) {
  // Z outside the table is clamped to the first or last entry, not extrapolated.
  if (Z <= sorted[0].Z) return sorted[0].value;
  if (Z >= sorted[N - 1].Z) return sorted[N - 1].value;
  std::size_t i = 1;
  while (sorted[i].Z < Z) ++i;
  const Point& a = sorted[i - 1];
  const Point& b = sorted[i];
  const G4double t = static_cast<G4double>(Z - a.Z) / (b.Z - a.Z);
  // Log-linear example: Z = 10 lies between 9 (0.229) and 11 (0.377) with t = 0.5, which gives
  // their geometric mean, about 0.294.
  if (logarithmic) return a.value * std::pow(b.value / a.value, t);
  return a.value + t * (b.value - a.value);
}

const G4double kFreeDecayRate = 1. / (2196.98 * ns);

}  // namespace

G4double MuonCaptureRate(G4int Z) {
  return Interpolate(kCaptureRates, Z, true) * 1.0e6 / s;
}

G4double MuonHuffFactor(G4int Z) {
  const G4double za = Z * fine_structure_const;
  // 1 - 0.44 (Z alpha)^2; for Z = 82 this is about 0.84.
  return 1. - 0.44 * za * za;
}

G4double MuonBoundDecayRate(G4int Z) {
  return MuonHuffFactor(Z) * kFreeDecayRate;
}

G4double MuonicAtomLifetime(G4int Z) {
  return 1. / (MuonCaptureRate(Z) + MuonBoundDecayRate(Z));
}

G4double MuonCaptureProbability(G4int Z) {
  return MuonCaptureRate(Z) * MuonicAtomLifetime(Z);
}

G4double SampleMuonicAtomDecayTime(G4int Z) {
  // Inverse-CDF exponential sampling; 1 - u keeps the log argument above zero for u in [0, 1).
  return -MuonicAtomLifetime(Z) * std::log(1. - G4UniformRand());
}

G4double MuonCaptureNeutronYield(G4int Z) {
  // Below Z = 13 the value at Z = 14 is used, not the one at Z = 13.
  return Interpolate(kNeutronYields, Z < 13 ? 14 : Z, false);
}

G4double MuonCaptureProtonYield(G4int Z) {
  // Falls exponentially from 0.15 at Z = 14 and is capped at 0.2, which applies to Z of 9 and
  // below.
  return std::min(0.2, 0.15 * std::exp(-(Z - 14) / 15.));
}

}  // namespace detail
