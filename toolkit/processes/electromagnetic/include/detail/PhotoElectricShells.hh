// PhotoElectricShells: what the photoelectric sampler needs of one element, the binding
// energies of its shells above 1 keV (the XCOM absorption edges, K first) and the share of the
// absorption each shell takes. The share follows from the edge's jump ratio r (cross section
// just above over just below the edge): the shell takes 1 - 1/r of the absorption of photons
// that can ionise it, the shells further out the rest (the jump-ratio approximation, e.g.
// Storm and Israel, Nucl. Data Tables A7 (1970) 565). Absorption by shells bound below 1 keV
// is counted with binding energy zero.
#ifndef detail_PhotoElectricShells_hh
#define detail_PhotoElectricShells_hh

#include <array>

#include "globals.hh"

namespace detail {

struct PhotoElectricShells {
  static constexpr std::size_t kMaxShells = 16;
  std::size_t count = 0;
  std::array<G4double, kMaxShells> binding{};  // descending
  std::array<G4double, kMaxShells> share{};    // among photons that reach the shell
};

// From the XCOM edges of element Z (1-100).
PhotoElectricShells BuildPhotoElectricShells(G4int Z);

// Photoelectric cross section per atom (XCOM), 1 keV - 100 GeV, extrapolated beyond.
G4double PhotoElectricCrossSectionPerAtom(G4int Z, G4double energy);

}  // namespace detail

#endif
