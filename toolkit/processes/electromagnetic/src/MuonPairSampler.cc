/*
 * Samples the final state of muon pair production. The pair energy comes from fSpectrum, the
 * target element in proportion to its share of the volume spectrum, and the asymmetry from a
 * tabulated density; then the lepton angles are sampled, and the muon keeps the remaining
 * momentum. Random numbers are drawn in a fixed order (spectrum, element, asymmetry, sign,
 * angles), so reordering changes every sampled sequence.
 */
#include "detail/MuonPairSampler.hh"

#include <array>
#include <cmath>

#include "G4PhysicalConstants.hh"
#include "detail/BremsstrahlungSampler.hh"

namespace detail {

namespace {
constexpr std::size_t kRhoNodes = 24;
}  // namespace

G4double MuonPairSampler::SelectElement(G4double kineticEnergy, G4double eps,
                                        G4double random) const {
  const std::vector<G4double>& Z = fCrossSection.ElementZ();
  // A single element needs no random number.
  if (Z.size() == 1) return Z.front();
  const G4double total = fCrossSection.SpectrumPerVolume(kineticEnergy, eps);
  G4double sum = 0.;
  for (std::size_t i = 0; i + 1 < Z.size(); ++i) {
    sum +=
        fCrossSection.AtomDensities()[i] * fCrossSection.SpectrumPerAtom(Z[i], kineticEnergy, eps);
    // random must lie in [0, 1); the last element takes whatever the partial sums leave, including
    // rounding.
    if (random * total < sum) return Z[i];
  }
  return Z.back();
}

G4double MuonPairSampler::SampleAsymmetry(G4double Z, G4double totalEnergy, G4double eps,
                                          G4double random) const {
  const G4double rhoMax = fCrossSection.MaxAsymmetry(totalEnergy, eps);
  if (!(rhoMax > 0.)) return 0.;
  // Density in s, rho = rhoMax (1 - (1 - s)^2), on a uniform grid of s.
  std::array<G4double, kRhoNodes> density{};
  std::array<G4double, kRhoNodes> cumulative{};
  // With 24 nodes, ds = 1/23; node 0 is rho = 0 and the last node is rho = rhoMax.
  const G4double ds = 1. / (kRhoNodes - 1);
  for (std::size_t j = 0; j < kRhoNodes; ++j) {
    const G4double w = 1. - j * ds;
    // The weight w is drho/ds without the constant 2 rhoMax, which cancels once the sample is
    // normalised.
    density[j] = fCrossSection.AsymmetryDensity(Z, totalEnergy, eps, rhoMax * (1. - w * w)) * w;
    // Trapezoid cumulative; its last entry is the unnormalised total.
    if (j > 0) cumulative[j] = cumulative[j - 1] + 0.5 * ds * (density[j - 1] + density[j]);
  }
  // A density that is zero everywhere gives an even split.
  if (!(cumulative.back() > 0.)) return 0.;
  // The sampled grid value is s, converted back to rho.
  const G4double w = 1. - SampleFromGrid(density.data(), cumulative.data(), kRhoNodes, random);
  return rhoMax * (1. - w * w);
}

PairFinalState MuonPairSampler::operator()(G4double kineticEnergy, const G4ThreeVector& direction,
                                           CLHEP::HepRandomEngine& engine) const {
  PairFinalState state;
  state.primaryKineticEnergy = kineticEnergy;
  state.primaryDirection = direction;
  const G4double eps = fSpectrum(kineticEnergy, engine);
  // With no pair energy, the primary is returned unchanged.
  if (!(eps > 0.)) return state;
  const G4double mass = fCrossSection.Mass();
  const G4double totalEnergy = kineticEnergy + mass;
  const G4double Z = SelectElement(kineticEnergy, eps, engine.flat());
  G4double rho = SampleAsymmetry(Z, totalEnergy, eps, engine.flat());
  // The density is even in rho, so the sign is drawn separately with equal odds.
  if (engine.flat() < 0.5) rho = -rho;
  const G4double me = electron_mass_c2;
  // For eps = 100 MeV and rho = 0.5, the positron gets 75 MeV and the electron 25 MeV of total
  // energy.
  const G4double positronTotal = 0.5 * eps * (1. + rho);
  const G4double electronTotal = eps - positronTotal;
  state.positronEnergy = std::max(positronTotal - me, 0.);
  state.electronEnergy = std::max(electronTotal - me, 0.);
  state.positronDirection =
      DirectionAround(direction, SampleModifiedTsaiAngle(positronTotal, me, engine), engine);
  state.electronDirection =
      DirectionAround(direction, SampleModifiedTsaiAngle(electronTotal, me, engine), engine);
  const G4double momentum = std::sqrt(kineticEnergy * (kineticEnergy + 2. * mass));
  // Each momentum is sqrt(T (T + 2 me)). No nuclear recoil is kept, so the muon direction follows
  // from balancing the two leptons.
  const G4ThreeVector remaining =
      momentum * direction -
      std::sqrt(state.positronEnergy * (positronTotal + me)) * state.positronDirection -
      std::sqrt(state.electronEnergy * (electronTotal + me)) * state.electronDirection;
  // The muon loses exactly eps of kinetic energy, covering both the pair's rest mass and its
  // kinetic energy.
  state.primaryKineticEnergy = kineticEnergy - eps;
  state.primaryDirection = remaining.unit();
  return state;
}

}  // namespace detail
