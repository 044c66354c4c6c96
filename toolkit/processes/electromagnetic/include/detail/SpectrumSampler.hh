// SpectrumSampler: draws the energy transfer of a radiative process from a SpectrumTable. The
// energy node is chosen at random between the two that bracket ln E (linear weights), x is drawn
// by inverting the node's cumulative with a density linear in each x bin, and eps follows from
// the transfer limits at E itself. Allocates nothing.
#ifndef detail_SpectrumSampler_hh
#define detail_SpectrumSampler_hh

#include "CLHEP/Random/RandomEngine.h"
#include "detail/SpectrumTable.hh"
#include "globals.hh"

namespace detail {

// x in [0, 1] from a density given at n equally spaced nodes (linear in between) and its
// trapezoidal cumulative (not necessarily normalised), for a uniform random number.
G4double SampleFromGrid(const G4double* density, const G4double* cumulative, std::size_t n,
                        G4double random);

class SpectrumSampler {
 public:
  explicit SpectrumSampler(const SpectrumTable& table) : fTable(table) {}

  // The transfer for a projectile of energy E (same energy variable as the table); 0 when
  // nothing is emitted there.
  G4double operator()(G4double energy, CLHEP::HepRandomEngine& engine) const;

 private:
  const SpectrumTable& fTable;
};

}  // namespace detail

#endif
