// Shared set-up of the hadronic tests: the particles the models emit and a few NIST elements,
// a fixed random seed, and helpers that run a model on a projectile and sum its final state.
#ifndef tests_hadronic_HadronicFixture_hh
#define tests_hadronic_HadronicFixture_hh

#include <gtest/gtest.h>

#include "G4DynamicParticle.hh"
#include "G4HadFinalState.hh"
#include "G4HadProjectile.hh"
#include "G4HadronicInteraction.hh"
#include "G4LorentzVector.hh"
#include "G4Nucleus.hh"

class HadronicTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;

  // Sum of the final state: 4-momentum, charge (e) and baryon number of the secondaries and
  // the surviving projectile, and the local energy deposit.
  struct Totals {
    G4LorentzVector momentum;
    G4int charge = 0;
    G4int baryons = 0;
    G4double deposit = 0.;
  };
  static Totals Sum(const G4HadFinalState& state, const G4HadProjectile& projectile);
  // Deletes the final state's particles (the process would have taken them).
  static void Release(G4HadFinalState& state);
};

#endif
