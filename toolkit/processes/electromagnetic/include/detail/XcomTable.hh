// XcomTable: the NIST XCOM 3.1 photon cross sections per atom (Berger et al., NIST Standard
// Reference Database 8) for Z = 1-100 on XCOM's grid from 1 keV to 100 GeV, with the absorption
// edges, compiled in from data/em/xcom_elements.tsv. Interpolation is linear in log-log between
// grid points (at an edge energy the value above the edge), and for pair production linear in
// log-log of sigma / t^3, t = (E - threshold) / E, as XCOM itself fits it near threshold.
// Outside the grid the end intervals are extrapolated. Built on first use, then read-only.
#ifndef detail_XcomTable_hh
#define detail_XcomTable_hh

#include <array>
#include <string>
#include <vector>

#include "globals.hh"

namespace detail {

enum class XcomChannel { coherent, incoherent, photoelectric, pairNuclear, pairElectron };

struct XcomEdge {
  std::string label;   // "K", "L1", ..., "N5"
  G4double energy;     // binding energy of the shell
  G4double jumpRatio;  // photoelectric cross section just above over just below the edge
};

struct XcomElement {
  G4int Z = 0;
  std::vector<G4double> energy;  // ascending; an edge appears twice (below, then above)
  std::array<std::vector<G4double>, 5> crossSection;  // per XcomChannel, per atom
  std::vector<XcomEdge> edges;                        // above 1 keV, by descending energy (K first)
  // Pair production: the grid points above threshold and sigma / t^3 there.
  std::array<std::vector<G4double>, 2> pairEnergy;
  std::array<std::vector<G4double>, 2> pairReduced;
};

class XcomTable {
 public:
  static constexpr G4int kMaxZ = 100;

  static const XcomTable& Instance();

  // Fatal G4Exception for Z outside 1-100.
  const XcomElement& Element(G4int Z) const;
  G4double CrossSection(G4int Z, XcomChannel channel, G4double energy) const;

  // XCOM's thresholds of pair production in the nuclear and in the electron field.
  static G4double PairThreshold(XcomChannel channel);

 private:
  XcomTable();

  std::vector<XcomElement> fElements;
};

}  // namespace detail

#endif
