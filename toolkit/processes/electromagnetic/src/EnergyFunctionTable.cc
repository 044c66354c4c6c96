/*
 * Reads an energy column (in MeV) and a value column from a data table, optionally dropping rows
 * whose value is not positive. Energies must strictly ascend, and at least two rows must remain.
 * operator() interpolates linearly in ln E and holds the end values outside the tabulated range.
 */
#include "detail/EnergyFunctionTable.hh"

#include <algorithm>
#include <cmath>

#include "G4Exception.hh"
#include "G4SystemOfUnits.hh"

namespace detail {

EnergyFunctionTable::EnergyFunctionTable(const EmDataTable& table, std::string_view valueColumn,
                                         Rows rows) {
  const std::size_t energyColumn = table.Column("energy_MeV");
  const std::size_t column = table.Column(valueColumn);
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    const G4double value = table.Number(row, column);
    // A dropped row's energy is never read, so it does not enter the ascending check.
    if (rows == Rows::positive && value <= 0.) continue;
    const G4double logEnergy = std::log(table.Number(row, energyColumn) * MeV);
    if (!fLogEnergy.empty() && logEnergy <= fLogEnergy.back()) {
      G4ExceptionDescription ed;
      ed << "data row " << row + 1 << " of the table of " << valueColumn
         << ": energies must ascend";
      G4Exception("EnergyFunctionTable::EnergyFunctionTable()", "em0060", FatalException, ed);
    }
    fLogEnergy.push_back(logEnergy);
    fValue.push_back(value);
  }
  if (fValue.size() < 2) {
    G4ExceptionDescription ed;
    ed << "the table of " << valueColumn << " has fewer than two rows";
    G4Exception("EnergyFunctionTable::EnergyFunctionTable()", "em0061", FatalException, ed);
  }
  fLowestEnergy = std::exp(fLogEnergy.front());
}

G4double EnergyFunctionTable::operator()(G4double energy) const {
  const G4double x = std::log(energy);
  if (x <= fLogEnergy.front()) return fValue.front();
  if (x >= fLogEnergy.back()) return fValue.back();
  // x lies strictly between the first and last nodes here, so upper_bound gives i between 1 and
  // size - 1.
  const std::size_t i = static_cast<std::size_t>(
      std::upper_bound(fLogEnergy.begin(), fLogEnergy.end(), x) - fLogEnergy.begin());
  // Example: nodes at ln E = 0 and 1 with values 2 and 4, x = 0.25 gives t = 0.25 and a value of
  // 2.5.
  const G4double t = (x - fLogEnergy[i - 1]) / (fLogEnergy[i] - fLogEnergy[i - 1]);
  return fValue[i - 1] + t * (fValue[i] - fValue[i - 1]);
}

}  // namespace detail
