/*
 * Holds the nuclear helpers shared by the hadronic models. They cover nucleus masses and
 * definitions (the free proton or neutron for A = 1), a Coulomb barrier, an evaporation-energy
 * sampler, and an isotropic two-body emitter that replaces the emitter's four-momentum with the
 * daughter's. Add turns a four-momentum into a secondary, keeping the momentum and moving any
 * energy difference to the local deposit. EmitPhotons steps towards the ground state with at most
 * three photons and then adds the nucleus. Deexcite first evaporates neutrons and protons by
 * competing widths and then calls EmitPhotons. Because the emitter is passed by reference, each
 * emission changes the nucleus used by the next.
 */
#include "detail/NuclearDeexcitation.hh"

#include <cmath>

#include "G4DynamicParticle.hh"
#include "G4Gamma.hh"
#include "G4HadFinalState.hh"
#include "G4IonTable.hh"
#include "G4Neutron.hh"
#include "G4NucleiProperties.hh"
#include "G4PhysicalConstants.hh"
#include "G4Proton.hh"
#include "G4RandomDirection.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"

namespace detail {

namespace {

// Excitations below this are deposited with the nucleus' recoil rather than emitted.
const G4double kLowestPhotonEnergy = 10.0 * keV;
constexpr G4int kMaxCascadePhotons = 3;
constexpr G4int kMaxSamplingTries = 100;

}  // namespace

G4double ProtonBarrier(G4int Z, G4int A) {
  if (Z < 1 || A < 2) return 0.;
  // The barrier is the Coulomb energy of charge Z - 1 and one proton at radius 1.5 fm (cbrt(A - 1)
  // + 1), scaled by 0.7.
  const G4double radius = 1.5 * fermi * (std::cbrt(A - 1) + 1.0);
  return 0.7 * (Z - 1) * elm_coupling / radius;
}

G4double SampleEvaporationEnergy(G4double temperature, G4double limit) {
  for (G4int i = 0; i < kMaxSamplingTries; ++i) {
    // Minus the log of two uniforms' product is a sum of two exponentials, giving the spectrum e
    // exp(-e/T) with mean 2T. The tiny offset keeps the log finite if the product is zero.
    const G4double e = -temperature * std::log(G4UniformRand() * G4UniformRand() + 1e-300);
    if (e <= limit) return e;
  }
  // After kMaxSamplingTries draws above limit, the energy falls back to a uniform value in [0,
  // limit].
  return G4UniformRand() * limit;
}

G4double NucleusMass(G4int Z, G4int A) {
  // With A = 1, Z = 1 means the proton and any other Z the neutron.
  if (A == 1) return Z == 1 ? G4Proton::Proton()->GetPDGMass() : G4Neutron::Neutron()->GetPDGMass();
  return G4NucleiProperties::GetNuclearMass(A, Z);
}

G4ParticleDefinition* NucleusDefinition(G4int Z, G4int A) {
  if (A == 1)
    return Z == 1 ? static_cast<G4ParticleDefinition*>(G4Proton::Proton()) : G4Neutron::Neutron();
  return G4IonTable::GetIonTable()->GetIon(Z, A, 0.0);
}

G4LorentzVector EmitIsotropically(G4LorentzVector& emitter, G4double m, G4double daughterMass) {
  const G4double M = emitter.m();
  // Two-body decay at rest: E = (M^2 + m^2 - md^2)/(2M); for example M = 10, m = 0, md = 8 gives E
  // = 1.8.
  const G4double energy = (M * M + m * m - daughterMass * daughterMass) / (2. * M);
  // Clamped at zero when m + daughterMass exceeds M, which leaves the particle with no momentum.
  const G4double momentum = std::sqrt(std::max(energy * energy - m * m, 0.));
  G4LorentzVector particle(momentum * G4RandomDirection(), energy);
  G4LorentzVector daughter(-particle.vect(), M - energy);
  const G4ThreeVector boost = emitter.boostVector();
  particle.boost(boost);
  daughter.boost(boost);
  // The emitter is overwritten with the daughter, so consecutive calls emit from the recoiling
  // residual.
  emitter = daughter;
  return particle;
}

void NuclearDeexcitation::Add(const G4ParticleDefinition* particle, const G4LorentzVector& p,
                              G4HadFinalState& out) {
  // The momentum is kept exactly; an energy surplus (a residual excitation too small for a
  // photon, or rounding) stays at the interaction point.
  const G4ThreeVector momentum = p.vect();
  // A null particle only adds p.e() to the local deposit.
  const G4double mass = particle != nullptr ? particle->GetPDGMass() : 0.;
  const G4double energy = particle != nullptr ? std::sqrt(momentum.mag2() + mass * mass) : 0.;
  out.SetLocalEnergyDeposit(out.GetLocalEnergyDeposit() + p.e() - energy);
  if (particle == nullptr) return;
  const G4ThreeVector direction =
      momentum.mag2() > 0. ? momentum.unit() : G4ThreeVector(0., 0., 1.);
  // p^2 / (E + m) keeps the precision of a slow heavy nucleus' kinetic energy.
  out.AddSecondary(new G4DynamicParticle(particle, direction, momentum.mag2() / (energy + mass)));
}

void NuclearDeexcitation::EmitPhotons(G4int Z, G4int A, G4LorentzVector p, G4HadFinalState& out) {
  const G4double ground = NucleusMass(Z, A);
  for (G4int i = 0; i < kMaxCascadePhotons; ++i) {
    // Excitation is recomputed from the recoiling nucleus after each photon.
    const G4double excitation = p.m() - ground;
    if (excitation < kLowestPhotonEnergy) break;
    // The last photon, or a low excitation, goes to the ground state; otherwise a step of
    // at least a third of the excitation.
    G4double next = 0.;
    if (i + 1 < kMaxCascadePhotons && excitation > 2. * MeV && G4UniformRand() < 0.5) {
      // For example, an excitation of 6 MeV gives next between 0 and 4 MeV.
      next = excitation * (1. - (1. / 3. + 2. / 3. * G4UniformRand()));
    }
    Add(G4Gamma::Gamma(), EmitIsotropically(p, 0., ground + next), out);
  }
  // Any excitation below kLowestPhotonEnergy left in the nucleus becomes local deposit through
  // Add; A of zero adds no nucleus.
  if (A > 0) Add(NucleusDefinition(Z, A), p, out);
}

void NuclearDeexcitation::Deexcite(G4int Z, G4int A, const G4LorentzVector& p, G4HadFinalState& out,
                                   G4bool particles) {
  G4LorentzVector nucleus = p;
  const G4double neutronMass = G4Neutron::Neutron()->GetPDGMass();
  const G4double protonMass = G4Proton::Proton()->GetPDGMass();
  while (particles && A > 1) {
    const G4double M = nucleus.m();
    // Level density parameter a = A / 8 per MeV.
    const G4double levelDensity = A / (8. * MeV);
    // Excitation left above each channel's threshold (and barrier).
    const G4double uNeutron = M - NucleusMass(Z, A - 1) - neutronMass;
    const G4double barrier = ProtonBarrier(Z, A);
    const G4double uProton = Z >= 1 ? M - NucleusMass(Z - 1, A - 1) - protonMass - barrier : -1.;
    auto width = [levelDensity](G4double u) {
      // Width grows as u exp(2 sqrt(a u)), and a closed channel with u <= 0 gets zero.
      return u > 0. ? 2. * u * std::exp(2. * std::sqrt(levelDensity * u)) : 0.;
    };
    const G4double wNeutron = width(uNeutron);
    const G4double wProton = width(uProton);
    // Evaporation stops once neither channel is open, and the remaining excitation goes to
    // photons.
    if (wNeutron + wProton <= 0.) break;
    const G4bool neutron = G4UniformRand() * (wNeutron + wProton) < wNeutron;
    const G4double u = neutron ? uNeutron : uProton;
    const G4double mass = neutron ? neutronMass : protonMass;
    const G4int daughterZ = neutron ? Z : Z - 1;
    const G4double kinetic =
        SampleEvaporationEnergy(std::sqrt(u / levelDensity), u) + (neutron ? 0. : barrier);
    // Daughter mass from the kinetic energy in the emitter's frame.
    const G4double energy = mass + kinetic;
    const G4double daughterMass2 = M * M + mass * mass - 2. * M * energy;
    const G4double daughterMass =
        std::max(std::sqrt(std::max(daughterMass2, 0.)), NucleusMass(daughterZ, A - 1));
    Add(neutron ? static_cast<const G4ParticleDefinition*>(G4Neutron::Neutron())
                : G4Proton::Proton(),
        EmitIsotropically(nucleus, mass, daughterMass), out);
    Z = daughterZ;
    --A;
  }
  EmitPhotons(Z, A, nucleus, out);
}

}  // namespace detail
