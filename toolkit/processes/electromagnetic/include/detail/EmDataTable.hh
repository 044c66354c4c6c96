// EmDataTable: a read-only view of one tab-separated table of numbers with a header row, as the
// electromagnetic physics ships them in data/em/. Parsed once; a malformed table (ragged row,
// bad number, missing column) is a fatal setup error naming the table, line and column.
#ifndef detail_EmDataTable_hh
#define detail_EmDataTable_hh

#include <string>
#include <string_view>
#include <vector>

#include "globals.hh"

namespace detail {

class EmDataTable {
 public:
  // `text` must outlive the table (the embedded tables are static).
  EmDataTable(std::string_view text, std::string name);

  std::size_t Rows() const { return fCells.size(); }
  std::size_t Column(std::string_view header) const;
  std::string_view Text(std::size_t row, std::size_t column) const { return fCells[row][column]; }
  G4double Number(std::size_t row, std::size_t column) const;

 private:
  std::string fName;
  std::vector<std::string_view> fHeader;
  std::vector<std::vector<std::string_view>> fCells;
};

}  // namespace detail

#endif
