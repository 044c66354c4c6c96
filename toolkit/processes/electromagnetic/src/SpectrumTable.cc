/*
 * Tabulates a spectrum on a log-spaced energy grid. Each energy node holds the density at xNodes
 * points spaced log-uniformly between epsLow and epsHigh, plus its trapezoid cumulative, both
 * normalised so the final cumulative is 1. Nodes with an empty range or zero area stay all zero,
 * which SpectrumSampler reads as no emission.
 */
#include "detail/SpectrumTable.hh"

#include <algorithm>
#include <cmath>

#include "G4Exception.hh"

namespace detail {

SpectrumTable BuildSpectrumTable(const std::function<G4double(G4double, G4double)>& spectrum,
                                 const SpectrumLimits& limits, G4double energyMin,
                                 G4double energyMax, std::size_t nodesPerDecade,
                                 std::size_t xNodes) {
  if (!(energyMin > 0. && energyMax > energyMin) || nodesPerDecade == 0 || xNodes < 2) {
    G4Exception("detail::BuildSpectrumTable()", "em0001", FatalException,
                "needs 0 < energyMin < energyMax, nodes per decade and at least two x nodes");
  }
  SpectrumTable table;
  table.limits = limits;
  const G4double logEnergySpan = std::log(energyMax / energyMin);
  // Steps round up so the grid covers the range: 1 to 100 MeV at 10 per decade gives 20 steps and
  // 21 nodes, with the last node falling exactly on energyMax.
  const auto steps =
      static_cast<std::size_t>(std::ceil(nodesPerDecade * logEnergySpan / std::log(10.)));
  table.energyNodes = steps + 1;
  table.xNodes = xNodes;
  table.logEnergyMin = std::log(energyMin);
  table.invLogEnergyStep = steps / logEnergySpan;
  table.density.assign(table.energyNodes * xNodes, 0.);
  table.cumulative.assign(table.energyNodes * xNodes, 0.);
  const G4double dx = 1. / (xNodes - 1);
  for (std::size_t i = 0; i < table.energyNodes; ++i) {
    const G4double energy = std::exp(table.logEnergyMin + i / table.invLogEnergyStep);
    const G4double low = limits.epsLow(energy);
    const G4double high = limits.epsHigh(energy);
    if (!(low > 0. && high > low)) continue;
    const G4double logLow = std::log(low);
    const G4double logSpan = std::log(high / low);
    G4double* density = &table.density[i * xNodes];
    G4double* cumulative = &table.cumulative[i * xNodes];
    for (std::size_t j = 0; j < xNodes; ++j) {
      // A negative spectrum value counts as zero, so the cumulative never decreases.
      density[j] = std::max(spectrum(energy, std::exp(logLow + j * dx * logSpan)), 0.);
      if (j > 0) cumulative[j] = cumulative[j - 1] + 0.5 * dx * (density[j - 1] + density[j]);
    }
    const G4double area = cumulative[xNodes - 1];
    if (!(area > 0.)) {
      std::fill(density, density + xNodes, 0.);
      std::fill(cumulative, cumulative + xNodes, 0.);
      continue;
    }
    // Dividing both arrays by the area leaves the final cumulative at 1.
    for (std::size_t j = 0; j < xNodes; ++j) {
      density[j] /= area;
      cumulative[j] /= area;
    }
  }
  return table;
}

}  // namespace detail
