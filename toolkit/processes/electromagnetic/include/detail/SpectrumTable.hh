// SpectrumTable: the tabulated energy-transfer spectrum of a radiative process (bremsstrahlung
// photon, pair energy) in one material, for sampling. At each node of a log grid of the
// projectile energy E, the transfer eps runs from epsLow(E) to epsHigh(E) and is mapped to
// x = ln(eps/epsLow) / ln(epsHigh/epsLow) in [0, 1]; the table holds eps dsigma/deps (the
// density per unit x up to a constant) on a uniform x grid and its normalised cumulative.
// Built once per material and cut when the physics tables are built; SpectrumSampler reads it.
#ifndef detail_SpectrumTable_hh
#define detail_SpectrumTable_hh

#include <functional>
#include <vector>

#include "globals.hh"

namespace detail {

struct SpectrumLimits {
  std::function<G4double(G4double energy)> epsLow;
  std::function<G4double(G4double energy)> epsHigh;
};

struct SpectrumTable {
  SpectrumLimits limits;           // the transfer range at any projectile energy
  G4double logEnergyMin = 0.;      // ln of the first projectile-energy node
  G4double invLogEnergyStep = 0.;  // nodes per unit of ln E
  std::size_t energyNodes = 0;
  std::size_t xNodes = 0;
  std::vector<G4double> density;     // energyNodes * xNodes: pdf in x, normalised to unit area
  std::vector<G4double> cumulative;  // energyNodes * xNodes: from 0 to 1 (all 0 where empty)
};

// Tabulates spectrum(E, eps) = eps dsigma/deps (any normalisation, >= 0) from energyMin to
// energyMax with nodesPerDecade energy nodes per decade and xNodes points in x.
SpectrumTable BuildSpectrumTable(const std::function<G4double(G4double, G4double)>& spectrum,
                                 const SpectrumLimits& limits, G4double energyMin,
                                 G4double energyMax, std::size_t nodesPerDecade,
                                 std::size_t xNodes);

}  // namespace detail

#endif
