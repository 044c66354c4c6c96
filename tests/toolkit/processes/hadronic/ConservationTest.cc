// Every model's final state conserves energy (rest masses, binding and local deposit
// included), momentum, charge and baryon number, over 10^5 sampled interactions of the
// projectiles, energies and nuclei the experiment meets.

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "G4Gamma.hh"
#include "G4MuonMinus.hh"
#include "G4Neutron.hh"
#include "G4NucleiProperties.hh"
#include "G4PionMinus.hh"
#include "G4PionPlus.hh"
#include "G4Proton.hh"
#include "G4SystemOfUnits.hh"
#include "HadronicFixture.hh"
#include "detail/CompoundNucleusModel.hh"
#include "detail/GammaNuclearModel.hh"
#include "detail/HadronElasticModel.hh"
#include "detail/MesicAtom.hh"
#include "detail/MuonMinusBoundDecay.hh"
#include "detail/MuonMinusCaptureModel.hh"
#include "detail/PionMinusAbsorptionAtRest.hh"
#include "detail/PionNucleusInelasticModel.hh"

namespace {

// One projectile, energy and nucleus per entry; the model factory returns a new object, which the
// test owns and deletes after that case's loop.
struct Case {
  std::string name;
  std::function<G4HadronicInteraction*()> model;
  G4ParticleDefinition* (*particle)();
  G4double kineticEnergy;  // 0: bound at rest in the 1s orbit
  G4int Z;
  G4int A;
};

// These wrappers give each particle accessor the plain function signature that Case::particle
// stores.
G4ParticleDefinition* PionPlus() {
  return G4PionPlus::PionPlus();
}
G4ParticleDefinition* PionMinus() {
  return G4PionMinus::PionMinus();
}
G4ParticleDefinition* Neutron() {
  return G4Neutron::Neutron();
}
G4ParticleDefinition* Proton() {
  return G4Proton::Proton();
}
G4ParticleDefinition* Gamma() {
  return G4Gamma::Gamma();
}
G4ParticleDefinition* MuonMinus() {
  return G4MuonMinus::MuonMinus();
}

}  // namespace

TEST_F(HadronicTest, EveryFinalStateConservesEnergyMomentumChargeAndBaryons) {
  const Case cases[] = {
      {"pi+ C 85 MeV", [] { return new detail::PionNucleusInelasticModel; }, PionPlus, 85. * MeV, 6,
       12},
      {"pi- O 50 MeV", [] { return new detail::PionNucleusInelasticModel; }, PionMinus, 50. * MeV,
       8, 16},
      {"pi- H 150 MeV", [] { return new detail::PionNucleusInelasticModel; }, PionMinus, 150. * MeV,
       1, 1},
      {"pi+ C elastic", [] { return new detail::HadronElasticModel; }, PionPlus, 120. * MeV, 6, 12},
      {"n H elastic", [] { return new detail::HadronElasticModel; }, Neutron, 2. * MeV, 1, 1},
      {"n C 14 MeV", [] { return new detail::CompoundNucleusModel("c", true); }, Neutron, 14. * MeV,
       6, 12},
      {"p Al 30 MeV", [] { return new detail::CompoundNucleusModel("c", true); }, Proton, 30. * MeV,
       13, 27},
      {"n H capture", [] { return new detail::CompoundNucleusModel("n", false); }, Neutron,
       0.025 * eV, 1, 1},
      {"n I capture", [] { return new detail::CompoundNucleusModel("n", false); }, Neutron,
       1. * keV, 53, 127},
      {"gamma I 16 MeV", [] { return new detail::GammaNuclearModel; }, Gamma, 16. * MeV, 53, 127},
      {"gamma Cs 120 MeV", [] { return new detail::GammaNuclearModel; }, Gamma, 120. * MeV, 55,
       133},
      {"mu- Si capture", [] { return new detail::MuonMinusCaptureModel; }, MuonMinus, 0., 14, 28},
      {"mu- H capture", [] { return new detail::MuonMinusCaptureModel; }, MuonMinus, 0., 1, 1},
      {"mu- I capture", [] { return new detail::MuonMinusCaptureModel; }, MuonMinus, 0., 53, 127},
      {"mu- C bound decay", [] { return new detail::MuonMinusBoundDecay; }, MuonMinus, 0., 6, 12},
      {"pi- C at rest", [] { return new detail::PionMinusAbsorptionAtRest; }, PionMinus, 0., 6, 12},
      {"pi- H at rest", [] { return new detail::PionMinusAbsorptionAtRest; }, PionMinus, 0., 1, 1},
  };
  // The 17 cases × 6250 give 106250 interactions.
  constexpr int kPerCase = 6250;  // more than 10^5 interactions in all
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<G4HadronicInteraction> model(c.model());
    const G4ParticleDefinition* particle = c.particle();
    const G4DynamicParticle dynamic(particle, G4ThreeVector(0., 0., 1.), c.kineticEnergy);
    G4HadProjectile projectile(dynamic);
    G4double binding = 0.;
    // A zero kinetic energy marks a meson bound in the 1s orbit, so its mesic-atom binding is set
    // on the projectile and later taken off the initial energy.
    if (c.kineticEnergy == 0.) {
      binding = detail::MesicAtomBinding1s(particle->GetPDGMass(), c.Z, c.A);
      projectile.SetBoundEnergy(binding);
    }
    // The initial four-momentum is the projectile plus a target nucleus at rest whose energy is
    // its nuclear mass less the binding; the final-state sum must equal this, apart from the local
    // deposit.
    const G4LorentzVector initial =
        projectile.Get4Momentum() +
        G4LorentzVector(0., 0., 0., G4NucleiProperties::GetNuclearMass(c.A, c.Z) - binding);
    // The PDG charge is in units of the positron charge, so the cast gives -1, 0 or +1. For
    // example, pi- on oxygen expects -1 + 8 = 7.
    const G4int charge = static_cast<G4int>(particle->GetPDGCharge()) + c.Z;
    const G4int baryons = particle->GetBaryonNumber() + c.A;
    G4Nucleus target(c.A, c.Z);
    int failures = 0;
    for (int i = 0; i < kPerCase; ++i) {
      G4HadFinalState* state = model->ApplyYourself(projectile, target);
      const Totals totals = Sum(*state, projectile);
      // A bound muon that did not decay is left to capture: nothing happened.
      const bool nothing = state->GetStatusChange() == isAlive && c.kineticEnergy == 0.;
      if (!nothing) {
        const G4LorentzVector missing = initial - totals.momentum;
        // Missing energy must match the local deposit and missing momentum must vanish, both to
        // 1e-6 MeV. Charge and baryon number must match exactly, and the deposit may go negative
        // only by 1e-9 MeV of rounding.
        const bool ok = std::abs(missing.e() - totals.deposit) < 1e-6 * MeV &&
                        missing.vect().mag() < 1e-6 * MeV && totals.charge == charge &&
                        totals.baryons == baryons && totals.deposit >= -1e-9 * MeV;
        // Only the first three bad interactions of a case are described, so the output stays
        // short. The counter keeps going, so the final check still sees the full count.
        if (!ok && ++failures <= 3) {
          ADD_FAILURE() << "interaction " << i << ": energy off by "
                        << (missing.e() - totals.deposit) / MeV << " MeV, momentum by "
                        << missing.vect().mag() / MeV << " MeV, charge " << totals.charge
                        << " (want " << charge << "), baryons " << totals.baryons << " (want "
                        << baryons << "), deposit " << totals.deposit / MeV << " MeV";
        }
      }
      // Every state, checked or skipped, is released before the next interaction reuses the model.
      Release(*state);
    }
    // A single summary assertion per case, on top of the three detailed reports.
    EXPECT_EQ(failures, 0);
  }
}
