/*
 * Builds the Born, Coulomb and triplet pair-production correction functions once from the embedded
 * correction table.
 */
#include "detail/PairCorrections.hh"

#include "detail/EmbeddedEmData.hh"

namespace detail {

const PairCorrections& PairCorrections::Instance() {
  // Parsed on the first call, then shared by every later caller.
  static const PairCorrections corrections(
      EmDataTable(PairCorrectionsText(), "data/em/pair_corrections.tsv"));
  return corrections;
}

PairCorrections::PairCorrections(const EmDataTable& table)
    : fBorn(table, "r_born"),
      fCoulomb(table, "g_coulomb"),
      fTriplet(table, "t_triplet", EnergyFunctionTable::Rows::positive) {}

}  // namespace detail
