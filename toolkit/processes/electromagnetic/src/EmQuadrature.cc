#include "detail/EmQuadrature.hh"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_integration.h>

#include <cmath>
#include <memory>

#include "G4Exception.hh"

namespace detail {

namespace {

double Trampoline(double x, void* params) {
  return (*static_cast<const std::function<G4double(G4double)>*>(params))(x);
}

constexpr std::size_t kMaxIntervals = 200;

}  // namespace

G4double Integrate(const std::function<G4double(G4double)>& f, G4double a, G4double b,
                   G4double relTol) {
  if (!(b > a)) return 0.;
  gsl_function function{&Trampoline, const_cast<std::function<G4double(G4double)>*>(&f)};
  // The tables tolerate a missed tolerance (the best estimate is still returned); GSL's default
  // handler would abort the program instead.
  gsl_error_handler_t* previous = gsl_set_error_handler_off();
  // A coarse first pass sets the absolute floor, so integrands that vanish over most of the
  // range (a threshold, a kinematic limit) do not exhaust the subdivision limit.
  double coarse = 0.;
  double coarseError = 0.;
  std::size_t evaluations = 0;
  gsl_integration_qng(&function, a, b, 0., 1e-2, &coarse, &coarseError, &evaluations);
  std::unique_ptr<gsl_integration_workspace, decltype(&gsl_integration_workspace_free)> workspace(
      gsl_integration_workspace_alloc(kMaxIntervals), &gsl_integration_workspace_free);
  double result = 0.;
  double error = 0.;
  gsl_integration_qag(&function, a, b, relTol * std::abs(coarse) * 1e-3, relTol, kMaxIntervals,
                      GSL_INTEG_GAUSS21, workspace.get(), &result, &error);
  gsl_set_error_handler(previous);
  return result;
}

G4double IntegrateOverLog(const std::function<G4double(G4double)>& f, G4double low, G4double high,
                          G4double relTol) {
  if (!(low > 0. && high > low)) return 0.;
  return Integrate([&f](G4double logX) { return f(std::exp(logX)); }, std::log(low), std::log(high),
                   relTol);
}

GaussLegendre::GaussLegendre(std::size_t order)
    : fTable(gsl_integration_glfixed_table_alloc(order)) {
  if (!fTable) {
    G4ExceptionDescription ed;
    ed << "no Gauss-Legendre table of order " << order;
    G4Exception("GaussLegendre::GaussLegendre()", "em0040", FatalException, ed);
  }
}

}  // namespace detail
