/*
 * Draws a secondary energy fraction from a SpectrumTable. It picks one of the two energy nodes
 * bracketing the energy at random, inverts that node's tabulated cumulative on a uniform x grid,
 * and maps x log-uniformly between the energy's own limits.
 */
#include "detail/SpectrumSampler.hh"

#include <algorithm>
#include <cmath>

namespace detail {

G4double SampleFromGrid(const G4double* density, const G4double* cumulative, std::size_t n,
                        G4double random) {
  const G4double target = random * cumulative[n - 1];
  // Finds the first bin whose upper cumulative exceeds the target, capped so that bin + 1 is still
  // a valid node.
  const std::size_t bin =
      std::min<std::size_t>(std::upper_bound(cumulative, cumulative + n, target) - cumulative,
                            n - 1) -
      1;
  const G4double dx = 1. / (n - 1);
  // Density a + b s across the bin (s from 0 to dx): a s + b s^2 / 2 = area left to cover.
  const G4double a = density[bin];
  const G4double b = (density[bin + 1] - a) / dx;
  const G4double area = target - cumulative[bin];
  const G4double root = std::sqrt(std::max(a * a + 2. * b * area, 0.));
  // The quadratic's root is written as 2 area / (a + root), which stays finite when b is zero or
  // negative.
  const G4double s = (a + root > 0.) ? 2. * area / (a + root) : 0.;
  return std::clamp(bin * dx + s, 0., 1.);
}

G4double SpectrumSampler::operator()(G4double energy, CLHEP::HepRandomEngine& engine) const {
  if (fTable.energyNodes == 0) return 0.;
  const G4double logEnergy = std::log(energy);
  const G4double position = std::clamp((logEnergy - fTable.logEnergyMin) * fTable.invLogEnergyStep,
                                       0., static_cast<G4double>(fTable.energyNodes - 1));
  std::size_t node = static_cast<std::size_t>(position);
  const G4double weight = position - node;
  // Choosing the upper node with probability equal to the fractional position interpolates between
  // nodes without mixing their tables.
  if (node + 1 < fTable.energyNodes && engine.flat() < weight) ++node;
  // Below the first node of a bracketing pair that emits, the upper one stands in.
  if (fTable.cumulative[node * fTable.xNodes + fTable.xNodes - 1] <= 0. &&
      node + 1 < fTable.energyNodes) {
    ++node;
  }
  if (fTable.cumulative[node * fTable.xNodes + fTable.xNodes - 1] <= 0.) return 0.;
  const G4double epsLow = fTable.limits.epsLow(energy);
  const G4double epsHigh = fTable.limits.epsHigh(energy);
  if (!(epsLow > 0. && epsHigh > epsLow)) return 0.;
  const std::size_t offset = node * fTable.xNodes;
  const G4double x = SampleFromGrid(&fTable.density[offset], &fTable.cumulative[offset],
                                    fTable.xNodes, engine.flat());
  // x = 0 gives epsLow, x = 1 gives epsHigh, and x = 0.5 gives their geometric mean.
  return epsLow * std::pow(epsHigh / epsLow, x);
}

}  // namespace detail
