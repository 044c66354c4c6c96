/*
 * Samples two-body elastic scattering of a hadron on a nucleus. ApplyYourself boosts the
 * projectile into the centre-of-mass frame and draws a momentum transfer t from SampleInvariantT.
 * It turns t into a scattering angle about the incoming direction, then boosts the scattered
 * projectile and the recoiling nucleus back with the same boost. On a single nucleon t comes from
 * a uniform angle, or for mesons a 1 + 3 cos^2 shape. On heavier nuclei it comes from an
 * exponential peak whose slope grows with the nuclear radius. The projectile stays alive with its
 * new energy and direction, and the recoil goes through NuclearDeexcitation::Add.
 */
#include "detail/HadronElasticModel.hh"

#include <cmath>
#include <ostream>

#include "G4DynamicParticle.hh"
#include "G4HadProjectile.hh"
#include "G4Nucleus.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"
#include "detail/NuclearDeexcitation.hh"

namespace detail {

HadronElasticModel::HadronElasticModel()
    : G4HadronicInteraction("hElasticLowEnergy"), fRange("hElasticLowEnergy") {}

G4double HadronElasticModel::SampleInvariantT(const G4ParticleDefinition* p, G4double plab, G4int Z,
                                              G4int A) {
  const G4double m = p->GetPDGMass();
  const G4double M = NucleusMass(Z, A);
  const G4double energy = std::sqrt(plab * plab + m * m);
  // For a target at rest s = m^2 + M^2 + 2 M E, so pCm2 is p_lab^2 M^2 / s, and t is largest, 4
  // pCm^2, at backward scattering.
  const G4double s = m * m + M * M + 2. * M * energy;
  const G4double pCm2 = plab * plab * M * M / s;
  const G4double tMax = 4. * pCm2;
  G4double cosTheta;
  if (A == 1) {
    const G4bool pion = p->GetParticleType() == "meson";
    do {
      cosTheta = 2. * G4UniformRand() - 1.;
    } while (pion && 4. * G4UniformRand() > 1. + 3. * cosTheta * cosTheta);
    // t = 2 pCm^2 (1 - cosTheta), so cosTheta = -1 gives tMax and cosTheta = 1 gives zero.
    return 0.5 * tMax * (1. - cosTheta);
  }
  // Dividing the radius by hbarc gives inverse energy, so slope = R^2/3 times t (an energy
  // squared) is a pure number.
  const G4double radius = 1.16 * fermi * std::cbrt(static_cast<G4double>(A)) / hbarc;
  const G4double slope = radius * radius / 3.;
  // exp(-b t) on [0, tMax].
  const G4double norm = 1. - std::exp(-slope * tMax);
  // Inverse-CDF sampling: as u runs over [0, 1), 1 - u norm falls from 1 towards exp(-slope tMax),
  // which keeps t within [0, tMax].
  return -std::log(1. - G4UniformRand() * norm) / slope;
}

G4HadFinalState* HadronElasticModel::ApplyYourself(const G4HadProjectile& aTrack,
                                                   G4Nucleus& targetNucleus) {
  theParticleChange.Clear();
  fRange.Check(aTrack.GetKineticEnergy());
  const G4int Z = targetNucleus.GetZ_asInt();
  const G4int A = targetNucleus.GetA_asInt();
  const G4ParticleDefinition* projectile = aTrack.GetDefinition();
  const G4LorentzVector& p = aTrack.Get4Momentum();
  const G4double m = projectile->GetPDGMass();
  const G4double M = NucleusMass(Z, A);
  const G4LorentzVector total = p + G4LorentzVector(0., 0., 0., M);
  const G4ThreeVector boost = total.boostVector();
  G4LorentzVector cm = p;
  cm.boost(-boost);
  // Elastic scattering keeps the magnitude of the centre-of-mass momentum, so pCm serves both
  // outgoing particles.
  const G4double pCm = cm.vect().mag();
  const G4double t = SampleInvariantT(projectile, p.vect().mag(), Z, A);
  // cosTheta = 1 - t/(2 pCm^2), clamped at -1 because t is sampled from the lab momentum in a
  // separate calculation.
  const G4double cosTheta = std::max(-1., 1. - t / (2. * pCm * pCm));
  const G4double sinTheta = std::sqrt(std::max(0., 1. - cosTheta * cosTheta));
  const G4double phi = twopi * G4UniformRand();
  G4ThreeVector direction(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
  // rotateUz turns the angle, sampled about z, so that it is measured from the incoming
  // centre-of-mass direction.
  direction.rotateUz(cm.vect().unit());
  G4LorentzVector scattered(pCm * direction, cm.e());
  // The recoil takes the opposite momentum on the nucleus mass shell, while the projectile keeps
  // its centre-of-mass energy cm.e().
  G4LorentzVector recoil(-pCm * direction, std::sqrt(pCm * pCm + M * M));
  scattered.boost(boost);
  recoil.boost(boost);

  // Clamped at zero in case rounding puts the boosted energy below the mass.
  const G4double kinetic = std::max(scattered.e() - m, 0.);
  theParticleChange.SetStatusChange(isAlive);
  theParticleChange.SetEnergyChange(kinetic);
  theParticleChange.SetMomentumChange(scattered.vect().unit());
  NuclearDeexcitation::Add(NucleusDefinition(Z, A), recoil, theParticleChange);
  return &theParticleChange;
}

void HadronElasticModel::ModelDescription(std::ostream& outFile) const {
  outFile << GetModelName() << ": two-body elastic scattering with a diffraction peak on nuclei.\n";
}

}  // namespace detail
