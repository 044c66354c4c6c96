// Sampling speed of the experiment's decay channels: mu+ -> e+ nu_h nu_e (G4MuonDecayChannelM,
// three rejection steps) and pi+ -> e+ nu gamma (G4PionRadiativeDecayChannelMine, about one
// try in 2e5 accepted). Prints microseconds and heap allocations per decay.

#include <chrono>
#include <cstdio>
#include <functional>

#include "AllocationCounter.hh"
#include "G4BosonConstructor.hh"
#include "G4DecayProducts.hh"
#include "G4LeptonConstructor.hh"
#include "G4MassiveNu.hh"
#include "G4MesonConstructor.hh"
#include "G4MuonDecayChannelM.hh"
#include "G4PionRadiativeDecayChannelMine.hh"
#include "Randomize.hh"

namespace {
void Report(const char* label, int decays, const std::function<void()>& decay) {
  for (int i = 0; i < decays / 100 + 1; ++i) decay();  // fill the pools first
  const long before = HeapAllocations();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < decays; ++i) decay();
  const std::chrono::duration<double, std::micro> elapsed =
      std::chrono::steady_clock::now() - start;
  std::printf("%-34s %9.2f us per decay, %5.2f allocations per decay (%d decays)\n", label,
              elapsed.count() / decays, static_cast<double>(HeapAllocations() - before) / decays,
              decays);
}
}  // namespace

int main() {
  G4LeptonConstructor::ConstructParticle();
  G4BosonConstructor::ConstructParticle();
  G4MesonConstructor::ConstructParticle();
  G4MassiveNu::Definition();
  G4Random::setTheSeed(314159);

  G4MuonDecayChannelM heavyNeutrino("mu+", 1.0);
  G4PionRadiativeDecayChannelMine radiativePion("pi+", 1.0);
  Report("mu+ -> e+ nu_h nu_e (m = 60 MeV)", 100000, [&] { delete heavyNeutrino.DecayIt(0.0); });
  Report("pi+ -> e+ nu gamma", 300, [&] { delete radiativePion.DecayIt(0.0); });
  return 0;
}
