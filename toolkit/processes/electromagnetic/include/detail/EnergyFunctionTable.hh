// EnergyFunctionTable: a function of the photon energy given at tabulated energies, linear in
// ln E between them and constant beyond the ends; for the fitted correction factors of data/em.
#ifndef detail_EnergyFunctionTable_hh
#define detail_EnergyFunctionTable_hh

#include <string_view>
#include <vector>

#include "detail/EmDataTable.hh"
#include "globals.hh"

namespace detail {

class EnergyFunctionTable {
 public:
  enum class Rows { all, positive };

  // The rows of `table` (all, or those whose `valueColumn` is positive), energies ("energy_MeV")
  // ascending; fewer than two rows or a descending energy is a fatal setup error.
  EnergyFunctionTable(const EmDataTable& table, std::string_view valueColumn,
                      Rows rows = Rows::all);

  G4double operator()(G4double energy) const;
  G4double LowestEnergy() const { return fLowestEnergy; }

 private:
  std::vector<G4double> fLogEnergy;
  std::vector<G4double> fValue;
  G4double fLowestEnergy = 0.;
};

}  // namespace detail

#endif
