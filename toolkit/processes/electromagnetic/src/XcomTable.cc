/*
 * Parses the embedded XCOM table into one record per element for Z = 1 to kMaxZ and answers cross
 * sections by log-log interpolation in energy. Construction reads each row into its element and
 * records absorption edges with their photoelectric jump ratios. For the two pair channels it then
 * stores the values divided by ((E - threshold)/E)^3 above threshold. CrossSection multiplies that
 * factor back, so pair values fall to zero at threshold. Instance builds the table once, on first
 * use.
 */
#include "detail/XcomTable.hh"

#include <algorithm>
#include <cmath>

#include "G4Exception.hh"
#include "G4SystemOfUnits.hh"
#include "detail/EmDataTable.hh"
#include "detail/EmbeddedEmData.hh"

namespace detail {
namespace {

// The order must match XcomChannel's values, because crossSection is indexed by the channel's
// integer value.
constexpr std::array<const char*, 5> kColumns = {"coherent", "incoherent", "photoelectric",
                                                 "pair_nuclear", "pair_electron"};

std::size_t PairIndex(XcomChannel channel) {
  return channel == XcomChannel::pairNuclear ? 0 : 1;
}

G4double Cube(G4double x) {
  return x * x * x;
}

// Linear in log-log on (x, y); at a doubled abscissa (an edge) the upper value; the end
// intervals are extrapolated.
G4double LogLog(const std::vector<G4double>& x, const std::vector<G4double>& y, G4double at) {
  const auto upper = std::upper_bound(x.begin(), x.end(), at);
  const std::size_t i =
      std::clamp<std::size_t>(static_cast<std::size_t>(upper - x.begin()), 1, x.size() - 1);
  if (x[i] == x[i - 1]) return y[i];
  const G4double t = std::log(at / x[i - 1]) / std::log(x[i] / x[i - 1]);
  return std::exp((1. - t) * std::log(y[i - 1]) + t * std::log(y[i]));
}

}  // namespace

const XcomTable& XcomTable::Instance() {
  static const XcomTable table;
  return table;
}

G4double XcomTable::PairThreshold(XcomChannel channel) {
  // 2 m_e c^2 for the nuclear field and 4 m_e c^2 for the electron field.
  return channel == XcomChannel::pairNuclear ? 1.022007 * MeV : 2.044014 * MeV;
}

XcomTable::XcomTable() : fElements(kMaxZ) {
  const EmDataTable table(XcomElementsText(), "data/em/xcom_elements.tsv");
  const std::size_t zColumn = table.Column("Z");
  const std::size_t energyColumn = table.Column("energy_MeV");
  const std::size_t edgeColumn = table.Column("edge");
  std::array<std::size_t, 5> columns;
  for (std::size_t c = 0; c < kColumns.size(); ++c) columns[c] = table.Column(kColumns[c]);

  for (std::size_t row = 0; row < table.Rows(); ++row) {
    const G4double z = table.Number(row, zColumn);
    // Rows are appended to their element in file order, which LogLog needs to ascend in energy.
    if (z < 1 || z > kMaxZ || z != std::floor(z)) {
      G4ExceptionDescription ed;
      ed << "data/em/xcom_elements.tsv, data row " << row + 1 << ": Z = " << z;
      G4Exception("XcomTable::XcomTable()", "em0010", FatalException, ed);
    }
    XcomElement& element = fElements[static_cast<std::size_t>(z) - 1];
    element.Z = static_cast<G4int>(z);
    const G4double energy = table.Number(row, energyColumn) * MeV;
    element.energy.push_back(energy);
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
      element.crossSection[c].push_back(table.Number(row, columns[c]) * barn);
    }
    const std::string_view edge = table.Text(row, edgeColumn);
    // A trailing '+' marks the row above an edge; the jump ratio is this row's photoelectric value
    // over the previous row's. Each new edge is placed first, so with ascending energies the
    // highest edge leads the list.
    if (!edge.empty() && edge.back() == '+') {
      const std::vector<G4double>& photo =
          element.crossSection[static_cast<std::size_t>(XcomChannel::photoelectric)];
      const G4double below = photo[photo.size() - 2];
      element.edges.insert(element.edges.begin(), {std::string(edge.substr(0, edge.size() - 1)),
                                                   energy, photo.back() / below});
    }
  }
  for (XcomElement& element : fElements) {
    // Z == 0 means the element had no row at all; a single row is too few to interpolate.
    if (element.Z == 0 || element.energy.size() < 2) {
      G4ExceptionDescription ed;
      ed << "data/em/xcom_elements.tsv lacks element Z = " << (&element - fElements.data()) + 1;
      G4Exception("XcomTable::XcomTable()", "em0011", FatalException, ed);
    }
    for (XcomChannel channel : {XcomChannel::pairNuclear, XcomChannel::pairElectron}) {
      const G4double threshold = PairThreshold(channel);
      const std::vector<G4double>& sigma = element.crossSection[static_cast<std::size_t>(channel)];
      for (std::size_t i = 0; i < element.energy.size(); ++i) {
        const G4double e = element.energy[i];
        if (e <= threshold || sigma[i] <= 0.) continue;
        element.pairEnergy[PairIndex(channel)].push_back(e);
        // The cubic threshold factor is divided out here and multiplied back in CrossSection. For
        // the nuclear channel at 2.044014 MeV it is (1.022007/2.044014)^3 = 0.125. Energies at or
        // below threshold and zero values are skipped, since log-log interpolation needs positive
        // values.
        element.pairReduced[PairIndex(channel)].push_back(sigma[i] / Cube((e - threshold) / e));
      }
    }
  }
}

const XcomElement& XcomTable::Element(G4int Z) const {
  if (Z < 1 || Z > kMaxZ) {
    G4ExceptionDescription ed;
    ed << "no XCOM cross sections for Z = " << Z << " (the table covers Z = 1-" << kMaxZ << ")";
    G4Exception("XcomTable::Element()", "em0012", FatalException, ed);
  }
  return fElements[static_cast<std::size_t>(Z) - 1];
}

G4double XcomTable::CrossSection(G4int Z, XcomChannel channel, G4double energy) const {
  const XcomElement& element = Element(Z);
  if (channel == XcomChannel::pairNuclear || channel == XcomChannel::pairElectron) {
    const G4double threshold = PairThreshold(channel);
    if (energy <= threshold) return 0.;
    const std::size_t p = PairIndex(channel);
    return LogLog(element.pairEnergy[p], element.pairReduced[p], energy) *
           Cube((energy - threshold) / energy);
  }
  return LogLog(element.energy, element.crossSection[static_cast<std::size_t>(channel)], energy);
}

}  // namespace detail
