/*
 * Builds the boson, lepton, meson, baryon and ion families once per suite and reseeds the engine
 * before each test, so the sampled results of a test do not depend on which tests ran before it.
 * Sum adds up a model's final state, meaning its secondaries plus the projectile if it survives,
 * so a test can check conservation. Release then deletes the secondaries' particles and empties
 * the list. Call Release only after Sum, because Sum reads those particles.
 */
#include "HadronicFixture.hh"

#include <cmath>

#include "G4BaryonConstructor.hh"
#include "G4BosonConstructor.hh"
#include "G4IonConstructor.hh"
#include "G4LeptonConstructor.hh"
#include "G4MesonConstructor.hh"
#include "G4ParticleDefinition.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"

void HadronicTest::SetUpTestSuite() {
  G4BosonConstructor::ConstructParticle();
  G4LeptonConstructor::ConstructParticle();
  G4MesonConstructor::ConstructParticle();
  G4BaryonConstructor::ConstructParticle();
  G4IonConstructor::ConstructParticle();
}

void HadronicTest::SetUp() {
  CLHEP::HepRandom::setTheSeed(20261216);
}

HadronicTest::Totals HadronicTest::Sum(const G4HadFinalState& state,
                                       const G4HadProjectile& projectile) {
  Totals totals;
  for (std::size_t i = 0; i < state.GetNumberOfSecondaries(); ++i) {
    const G4DynamicParticle* particle = state.GetSecondary(i)->GetParticle();
    totals.momentum += particle->Get4Momentum();
    // The PDG charge is in units of e and is rounded to the nearest integer, so floating-point
    // noise cannot spoil an exact comparison of the summed charge.
    totals.charge += static_cast<G4int>(std::lround(particle->GetDefinition()->GetPDGCharge()));
    totals.baryons += particle->GetDefinition()->GetBaryonNumber();
  }
  // A projectile that survives keeps only its new kinetic energy T and direction, so its momentum
  // is rebuilt as |p| = sqrt(T(T + 2m)). For example, a proton with m = 938.27 MeV and T = 100 MeV
  // gives |p| ≈ 455.7 MeV.
  if (state.GetStatusChange() == isAlive) {
    const G4ParticleDefinition* p = projectile.GetDefinition();
    const G4double m = p->GetPDGMass();
    const G4double T = state.GetEnergyChange();
    const G4double momentum = std::sqrt(T * (T + 2. * m));
    totals.momentum += G4LorentzVector(momentum * state.GetMomentumChange(), T + m);
    totals.charge += static_cast<G4int>(std::lround(p->GetPDGCharge()));
    totals.baryons += p->GetBaryonNumber();
  }
  totals.deposit = state.GetLocalEnergyDeposit();
  return totals;
}

void HadronicTest::Release(G4HadFinalState& state) {
  for (std::size_t i = 0; i < state.GetNumberOfSecondaries(); ++i) {
    // The particle of each secondary is deleted here, and ClearSecondaries then empties the list.
    // This leaves the same state object ready for the next model call.
    delete state.GetSecondary(i)->GetParticle();
  }
  state.ClearSecondaries();
}
