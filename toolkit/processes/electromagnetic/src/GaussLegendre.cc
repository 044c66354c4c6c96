/*
 * Builds a fixed-order Gauss-Legendre rule from a GSL table, and stops the run with fatal
 * exception em0040 when GSL returns no table for the order.
 */
#include "detail/GaussLegendre.hh"

#include "G4Exception.hh"

namespace detail {

GaussLegendre::GaussLegendre(std::size_t order)
    : fTable(gsl_integration_glfixed_table_alloc(order)) {
  if (!fTable) {
    G4ExceptionDescription ed;
    ed << "no Gauss-Legendre table of order " << order;
    G4Exception("GaussLegendre::GaussLegendre()", "em0040", FatalException, ed);
  }
}

}  // namespace detail
