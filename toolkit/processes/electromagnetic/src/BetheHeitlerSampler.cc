/*
 * Samples the final state of Bethe-Heitler pair production on one element. The positron's share x
 * of the photon energy is drawn by rejection from the screened, Coulomb-corrected density. Each
 * lepton then gets a modified-Tsai polar angle, with opposite azimuths. The nucleus recoil is
 * fixed by momentum balance, its energy taken from the leptons. The constructor computes the
 * Coulomb and triplet factors at this photon energy once.
 */
#include "detail/BetheHeitlerSampler.hh"

#include <algorithm>
#include <cmath>

#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"

namespace detail {
namespace {
constexpr int kMaxTrials = 1000;
const G4double kUniformSharingBelow = 2. * MeV;
constexpr int kRecoilIterations = 4;
}  // namespace

BetheHeitlerSampler::BetheHeitlerSampler(const BetheHeitlerElement& element,
                                         const PairCorrections& corrections, G4double photonEnergy,
                                         const G4ThreeVector& photonDirection)
    : fElement(element),
      fEnergy(photonEnergy),
      fDirection(photonDirection),
      fCoulomb(corrections.Coulomb(photonEnergy) * element.coulomb),
      fTriplet(corrections.Triplet(photonEnergy)) {}

G4double BetheHeitlerSampler::EnergyFractionDensity(G4double x) const {
  const ScreenedPairTerms t = ComputeScreenedPairTerms(fElement, fEnergy, x);
  const G4double z = fElement.Z;
  // Z^2 weights the nuclear field and Z times the triplet factor the electron field; the result is
  // clamped at zero so the rejection never sees a negative density.
  const G4double term1 = z * z * (t.nuclear1 - fCoulomb) + z * fTriplet * t.electron1;
  const G4double term2 = z * z * (t.nuclear2 - fCoulomb) + z * fTriplet * t.electron2;
  const G4double a = x * x + (1. - x) * (1. - x);
  const G4double b = 2. / 3. * x * (1. - x);
  return std::max(a * term1 + b * term2, 0.);
}

G4double BetheHeitlerSampler::SampleEnergyFraction(CLHEP::HepRandomEngine& engine) const {
  // x is the positron's total-energy fraction, so each lepton gets at least m_e c^2.
  const G4double xMin = electron_mass_c2 / fEnergy;
  const G4double halfWidth = 0.5 - xMin;
  if (fEnergy < kUniformSharingBelow) return xMin + 2. * halfWidth * engine.flat();
  // A + B = 2/3 + 4/3 u^2 with u = x - 1/2, and A term1 + B term2 <= (A + B) term1(u = 0)
  // because the screened terms fall with |u| and term2 <= term1.
  const ScreenedPairTerms t = ComputeScreenedPairTerms(fElement, fEnergy, 0.5);
  const G4double z = fElement.Z;
  const G4double bound = z * z * (t.nuclear1 - fCoulomb) + z * fTriplet * t.electron1;
  // On [0, h] the envelope has a flat part of weight 2/3 h and a u^2 part of weight 4/9 h^3, so
  // the flat part is picked with this share, 0.857 when h is near 0.5; cbrt(r) draws the u^2 part.
  const G4double uniformShare = 1. / (1. + 2. / 3. * halfWidth * halfWidth);
  G4double x = 0.5;
  for (int trial = 0; trial < kMaxTrials; ++trial) {
    const G4double r = engine.flat();
    const G4double u = halfWidth * (engine.flat() < uniformShare ? r : std::cbrt(r));
    x = engine.flat() < 0.5 ? 0.5 - u : 0.5 + u;
    const G4double envelope = (2. / 3. + 4. / 3. * u * u) * bound;
    if (engine.flat() * envelope <= EnergyFractionDensity(x)) break;
  }
  return x;
}

PairFinalState BetheHeitlerSampler::operator()(CLHEP::HepRandomEngine& engine) const {
  const G4double x = SampleEnergyFraction(engine);
  const G4double available = fEnergy - 2. * electron_mass_c2;
  // E.g. E = 10 MeV and x = 0.3: the positron's 2.489 MeV kinetic energy is 0.277 of the 8.978 MeV
  // available.
  const G4double positronShare = std::clamp((x * fEnergy - electron_mass_c2) / available, 0., 1.);

  PairFinalState state;
  const G4double phi = twopi * engine.flat();
  state.positron.direction = DirectionAround(
      fDirection, SampleModifiedTsaiAngle(x * fEnergy, electron_mass_c2, engine), phi);
  state.electron.direction = DirectionAround(
      fDirection, SampleModifiedTsaiAngle((1. - x) * fEnergy, electron_mass_c2, engine), phi + pi);

  // The nucleus recoils with P = k - p+ - p- and kinetic energy sqrt(P^2 + M^2) - M, which the
  // leptons give up in proportion to their kinetic energies. The fixed point converges by a
  // factor ~ P / M per step.
  const G4double mass = fElement.nucleusMass;
  G4double recoilEnergy = 0.;
  for (int iteration = 0; iteration < kRecoilIterations; ++iteration) {
    const G4double kinetic = std::max(available - recoilEnergy, 0.);
    state.positron.kineticEnergy = positronShare * kinetic;
    state.electron.kineticEnergy = kinetic - state.positron.kineticEnergy;
    auto momentum = [](const EmSecondary& lepton) {
      const G4double t = lepton.kineticEnergy;
      return std::sqrt(t * (t + 2. * electron_mass_c2)) * lepton.direction;
    };
    state.recoilMomentum =
        fEnergy * fDirection - momentum(state.positron) - momentum(state.electron);
    const G4double p2 = state.recoilMomentum.mag2();
    // Written as P^2 / (sqrt(P^2 + M^2) + M), which equals sqrt(P^2 + M^2) - M without
    // cancellation when P << M.
    recoilEnergy = p2 / (std::sqrt(p2 + mass * mass) + mass);
  }
  // Taken as the energy the last iteration removed from the leptons, so the kinetic energies and
  // the recoil add up exactly to E - 2 m_e c^2.
  state.recoilEnergy =
      fEnergy - 2. * electron_mass_c2 - state.positron.kineticEnergy - state.electron.kineticEnergy;
  return state;
}

}  // namespace detail
