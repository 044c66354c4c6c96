// The bundled hadronic models: interactions per second and heap allocations per interaction
// for the final states the experiment meets most (pi+ absorption and scattering on carbon,
// a 14 MeV neutron on carbon, mu- capture in silicon, giant-dipole absorption in iodine), after
// a warm-up that sizes the final-state vectors and particle pools. Prints the figures.

#include <chrono>
#include <cstdio>

#include "AllocationCounter.hh"
#include "G4BaryonConstructor.hh"
#include "G4BosonConstructor.hh"
#include "G4DynamicParticle.hh"
#include "G4Gamma.hh"
#include "G4HadFinalState.hh"
#include "G4HadProjectile.hh"
#include "G4IonConstructor.hh"
#include "G4LeptonConstructor.hh"
#include "G4MesonConstructor.hh"
#include "G4MuonMinus.hh"
#include "G4Neutron.hh"
#include "G4Nucleus.hh"
#include "G4PionPlus.hh"
#include "G4SystemOfUnits.hh"
#include "detail/CompoundNucleusModel.hh"
#include "detail/GammaNuclearModel.hh"
#include "detail/MesicAtom.hh"
#include "detail/MuonMinusCaptureModel.hh"
#include "detail/PionNucleusInelasticModel.hh"

namespace {

// Builds a projectile along +z and a target nucleus (Z, A), then runs the model twice with the
// same pair: 10000 warm-up interactions, then 200000 that are timed and whose heap allocations are
// counted.
void MeasureModel(const char* label, G4HadronicInteraction& model,
                  const G4ParticleDefinition* particle, G4double energy, G4int Z, G4int A) {
  const G4DynamicParticle dynamic(particle, G4ThreeVector(0., 0., 1.), energy);
  G4HadProjectile projectile(dynamic);
  // A zero energy means the projectile is at rest. Its bound energy then comes from the 1s
  // mesic-atom binding for the particle's mass and the target's Z and A, as for the mu- in silicon
  // (Z 14, A 28).
  if (energy == 0.) {
    projectile.SetBoundEnergy(detail::MesicAtomBinding1s(particle->GetPDGMass(), Z, A));
  }
  G4Nucleus target(A, Z);
  auto run = [&](int interactions) {
    for (int i = 0; i < interactions; ++i) {
      G4HadFinalState* state = model.ApplyYourself(projectile, target);
      // Each secondary's dynamic particle is deleted before the list is cleared, so memory freed
      // per interaction does not pile up over the loop.
      for (std::size_t j = 0; j < state->GetNumberOfSecondaries(); ++j) {
        delete state->GetSecondary(j)->GetParticle();
      }
      state->ClearSecondaries();
    }
  };
  run(10000);
  constexpr int kInteractions = 200000;
  // The count starts only after the warm-up. For example, 400000 allocations over 200000
  // interactions prints 2.000 per interaction.
  const long before = HeapAllocations();
  const auto start = std::chrono::steady_clock::now();
  run(kInteractions);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%-30s %10.0f interactions/s %8.3f allocations/interaction\n", label,
              kInteractions / seconds,
              static_cast<double>(HeapAllocations() - before) / kInteractions);
}

}  // namespace

int main() {
  // The particle tables are filled before any model or projectile definition is used.
  G4BosonConstructor::ConstructParticle();
  G4LeptonConstructor::ConstructParticle();
  G4MesonConstructor::ConstructParticle();
  G4BaryonConstructor::ConstructParticle();
  G4IonConstructor::ConstructParticle();

  detail::PionNucleusInelasticModel pion;
  detail::CompoundNucleusModel compound("compound", true);
  detail::MuonMinusCaptureModel capture;
  detail::GammaNuclearModel photonuclear;
  MeasureModel("pi+ C 85 MeV", pion, G4PionPlus::PionPlus(), 85. * MeV, 6, 12);
  MeasureModel("n C 14 MeV", compound, G4Neutron::Neutron(), 14. * MeV, 6, 12);
  // A zero energy takes the at-rest branch of MeasureModel.
  MeasureModel("mu- Si capture", capture, G4MuonMinus::MuonMinus(), 0., 14, 28);
  MeasureModel("gamma I 16 MeV", photonuclear, G4Gamma::Gamma(), 16. * MeV, 53, 127);

  return 0;
}
