/*
 * Parses tab-separated text into a header and data rows. The first non-blank line is the header,
 * and every later non-blank line must have the same number of fields. Cells are string_views into
 * the text passed to the constructor, so that text must outlive the table. Column finds a header
 * by exact name, and Number converts one cell. Each parse error raises a fatal exception that
 * names the table.
 */
#include "detail/EmDataTable.hh"

#include <charconv>
#include <cmath>

#include "G4Exception.hh"

namespace detail {
namespace {

// n tabs give n + 1 fields, and empty fields are kept: "a\t" yields "a" and an empty field.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    // For the last field tab is npos, so the count is huge and substr stops at the end of the
    // line.
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

EmDataTable::EmDataTable(std::string_view text, std::string name) : fName(std::move(name)) {
  std::size_t start = 0;
  std::size_t lineNumber = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // Strips the carriage return of CRLF line endings before the blank-line test.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank lines are skipped but still counted, so error messages report file line numbers.
    if (line.empty()) continue;
    std::vector<std::string_view> fields = SplitFields(line);
    if (fHeader.empty()) {
      fHeader = std::move(fields);
    } else if (fields.size() != fHeader.size()) {
      G4ExceptionDescription ed;
      ed << fName << ", line " << lineNumber << ": " << fields.size() << " fields, the header has "
         << fHeader.size();
      G4Exception("EmDataTable::EmDataTable()", "em0001", FatalException, ed);
    } else {
      fCells.push_back(std::move(fields));
    }
  }
}

std::size_t EmDataTable::Column(std::string_view header) const {
  for (std::size_t i = 0; i < fHeader.size(); ++i) {
    if (fHeader[i] == header) return i;
  }
  G4ExceptionDescription ed;
  ed << fName << " has no column \"" << header << "\"";
  G4Exception("EmDataTable::Column()", "em0002", FatalException, ed);
  return 0;
}

G4double EmDataTable::Number(std::size_t row, std::size_t column) const {
  // No bounds check: row must be below Rows() and column must come from Column().
  const std::string_view cell = fCells[row][column];
  G4double value = 0.;
  // from_chars must consume the whole cell, so leading whitespace, a leading plus sign or trailing
  // text fail; inf and nan parse but are rejected as non-finite.
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value)) {
    G4ExceptionDescription ed;
    ed << fName << ", data row " << row + 1 << ", column \"" << fHeader[column]
       << "\": not a number: \"" << cell << "\"";
    G4Exception("EmDataTable::Number()", "em0003", FatalException, ed);
  }
  return value;
}

}  // namespace detail
