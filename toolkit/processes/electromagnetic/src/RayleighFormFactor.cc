/*
 * Loads the per-element Rayleigh form-factor tables and evaluates each as a piecewise power law in
 * u. Each element's nodes carry Phi, a log-log slope per segment and the running integral of Phi
 * from 0. Phi, Integral and InverseIntegral read these; the last lets a sampler draw u in
 * proportion to Phi. The table is parsed once into a static vector indexed by Z - 1.
 */
#include "detail/RayleighFormFactor.hh"

#include <algorithm>
#include <cmath>
#include <vector>

#include "G4Exception.hh"
#include "detail/EmDataTable.hh"
#include "detail/EmbeddedEmData.hh"
#include "detail/XcomTable.hh"

namespace detail {
namespace {

// Integral of phi0 (x / u0)^a from u0 to u.
G4double PowerLawIntegral(G4double u0, G4double phi0, G4double a, G4double u) {
  // Near a = -1 the power-law formula would divide by zero, so its logarithmic limit is used
  // instead.
  if (std::abs(a + 1.) < 1e-9) return phi0 * u0 * std::log(u / u0);
  return phi0 * u0 / (a + 1.) * (std::pow(u / u0, a + 1.) - 1.);
}

void Fail(const char* what, G4int row) {
  G4ExceptionDescription ed;
  ed << "data/em/rayleigh_form_factor.tsv, data row " << row + 1 << ": " << what;
  G4Exception("detail::BuildRayleighFormFactor()", "em0070", FatalException, ed);
}

std::vector<RayleighFormFactor> ParseTable() {
  const EmDataTable table(RayleighFormFactorText(), "data/em/rayleigh_form_factor.tsv");
  const std::size_t zColumn = table.Column("Z");
  const std::size_t uColumn = table.Column("u");
  const std::size_t phiColumn = table.Column("phi");
  std::vector<RayleighFormFactor> factors;
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    // Rows are grouped kNodes at a time; a new element starts at each multiple of kNodes.
    const std::size_t node = row % RayleighFormFactor::kNodes;
    if (node == 0) factors.emplace_back();
    RayleighFormFactor& f = factors.back();
    const G4int r = static_cast<G4int>(row);
    // Z must equal the 1-based count of elements so far, so elements appear as 1, 2, 3 with no
    // gaps.
    if (table.Number(row, zColumn) != static_cast<G4double>(factors.size())) {
      Fail("elements must come in order, each with the same number of nodes", r);
    }
    f.u[node] = table.Number(row, uColumn);
    f.phi[node] = table.Number(row, phiColumn);
    if (f.phi[node] <= 0. || (node > 0 && f.u[node] <= f.u[node - 1])) {
      Fail("u must ascend and phi be positive", r);
    }
  }
  if (table.Rows() % RayleighFormFactor::kNodes != 0) Fail("incomplete last element", 0);
  for (RayleighFormFactor& f : factors) {
    constexpr std::size_t last = RayleighFormFactor::kNodes - 1;
    for (std::size_t n = 0; n < last; ++n) {
      // This is the slope in log-log space: phi halving from 0.8 to 0.4 while u doubles gives ln
      // 0.5 / ln 2 = -1, which sends PowerLawIntegral to its logarithmic branch.
      f.slope[n] = std::log(f.phi[n + 1] / f.phi[n]) / std::log(f.u[n + 1] / f.u[n]);
    }
    // The last segment extends past the final node with the previous slope.
    f.slope[last] = f.slope[last - 1];
    f.integral[0] = f.u[0];  // Phi = 1 below the first node
    for (std::size_t n = 0; n < last; ++n) {
      f.integral[n + 1] =
          f.integral[n] + PowerLawIntegral(f.u[n], f.phi[n], f.slope[n], f.u[n + 1]);
    }
  }
  return factors;
}

// The node at or below u (u at or above the first node).
std::size_t Segment(const RayleighFormFactor& f, G4double u) {
  // At or past the last node this returns the last index, so Phi and Integral extrapolate with
  // that slope.
  return static_cast<std::size_t>(std::upper_bound(f.u.begin(), f.u.end(), u) - f.u.begin()) - 1;
}

}  // namespace

G4double RayleighFormFactor::Phi(G4double x) const {
  if (x <= u[0]) return 1.;
  const std::size_t n = Segment(*this, x);
  return phi[n] * std::pow(x / u[n], slope[n]);
}

G4double RayleighFormFactor::Integral(G4double x) const {
  if (x <= u[0]) return x;
  const std::size_t n = Segment(*this, x);
  return integral[n] + PowerLawIntegral(u[n], phi[n], slope[n], x);
}

G4double RayleighFormFactor::InverseIntegral(G4double value) const {
  // Below u[0] Phi is 1, so Integral(x) = x and the inverse is the identity.
  if (value <= integral[0]) return value;
  const std::size_t n = static_cast<std::size_t>(
      std::upper_bound(integral.begin(), integral.end(), value) - integral.begin() - 1);
  // Inverts integral[n] + phi u / a ((x/u)^a - 1) for x, where a = slope + 1; past the last
  // integral the last segment is extrapolated.
  const G4double rest = (value - integral[n]) / (phi[n] * u[n]);
  const G4double a = slope[n] + 1.;
  if (std::abs(a) < 1e-9) return u[n] * std::exp(rest);
  return u[n] * std::pow(std::max(1. + rest * a, 0.), 1. / a);
}

RayleighFormFactor BuildRayleighFormFactor(G4int Z) {
  static const std::vector<RayleighFormFactor> factors = ParseTable();
  if (Z < 1 || static_cast<std::size_t>(Z) > factors.size()) {
    G4ExceptionDescription ed;
    ed << "no form factor for Z = " << Z << " (the table covers Z = 1-" << factors.size() << ")";
    G4Exception("detail::BuildRayleighFormFactor()", "em0071", FatalException, ed);
  }
  return factors[static_cast<std::size_t>(Z) - 1];
}

G4double RayleighCrossSectionPerAtom(G4int Z, G4double energy) {
  return XcomTable::Instance().CrossSection(Z, XcomChannel::coherent, energy);
}

}  // namespace detail
