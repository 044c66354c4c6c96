/*
 * Loads per-element shell parameters (Z, radii scaled by the Bohr radius, and weights) once from
 * an embedded table and hands out copies by Z. Fraction sums, over the shells, each weight times
 * one minus the shell's form factor squared, (1 + (r q)^2)^-4. The sampler uses this sum as the
 * acceptance probability for a momentum transfer q, and the cross-section code integrates the same
 * form factor.
 */
#include "detail/ComptonScatteringFunction.hh"

#include <string>
#include <vector>

#include "G4Exception.hh"
#include "G4PhysicalConstants.hh"
#include "detail/EmDataTable.hh"
#include "detail/EmbeddedEmData.hh"

namespace detail {
namespace {

// Row i must hold Z = i + 1, so BuildComptonScatteringFunction can index the rows by Z - 1.
std::vector<ComptonScatteringFunction> ParseTable() {
  const EmDataTable table(ComptonScatteringFunctionText(),
                          "data/em/compton_scattering_function.tsv");
  const std::size_t zColumn = table.Column("Z");
  std::vector<ComptonScatteringFunction> functions;
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    ComptonScatteringFunction function;
    function.Z = table.Number(row, zColumn);
    for (std::size_t j = 0; j < ComptonScatteringFunction::kShells; ++j) {
      const std::string index = std::to_string(j + 1);
      // Columns are named b1, w1, b2, w2, and so on, one pair per shell.
      function.radius[j] = table.Number(row, table.Column("b" + index)) * Bohr_radius;
      function.weight[j] = table.Number(row, table.Column("w" + index));
    }
    if (function.Z != static_cast<G4double>(row + 1)) {
      G4ExceptionDescription ed;
      ed << "data/em/compton_scattering_function.tsv, data row " << row + 1
         << ": Z = " << function.Z << ", expected " << row + 1;
      G4Exception("detail::BuildComptonScatteringFunction()", "em0030", FatalException, ed);
    }
    functions.push_back(function);
  }
  return functions;
}

}  // namespace

G4double ComptonScatteringFunction::Fraction(G4double momentumTransfer) const {
  G4double fraction = 0.;
  for (std::size_t j = 0; j < kShells; ++j) {
    const G4double x = radius[j] * momentumTransfer;
    const G4double f = 1. / (1. + x * x);
    const G4double f2 = f * f;
    // At q = 0 every term is 0, and each term tends to its weight as q grows; for x = 1, f2 = 1/4
    // and the term is 15/16 of the weight.
    fraction += weight[j] * (1. - f2 * f2);
  }
  return fraction;
}

ComptonScatteringFunction BuildComptonScatteringFunction(G4int Z) {
  // Parsed on the first call and shared by all later calls.
  static const std::vector<ComptonScatteringFunction> functions = ParseTable();
  // Z outside 1 to the table's row count raises a fatal exception rather than reading past the
  // vector.
  if (Z < 1 || static_cast<std::size_t>(Z) > functions.size()) {
    G4ExceptionDescription ed;
    ed << "no incoherent scattering function for Z = " << Z << " (the table covers Z = 1-"
       << functions.size() << ")";
    G4Exception("detail::BuildComptonScatteringFunction()", "em0031", FatalException, ed);
  }
  return functions[static_cast<std::size_t>(Z) - 1];
}

}  // namespace detail
