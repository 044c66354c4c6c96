// Decay sampling speed of the particles category: channel selection from the pi+ table, the
// two-, three- and ten-body phase-space channels and the polarised mu+ decay (tree level and
// with radiative corrections). Prints microseconds per decay and heap allocations per decay
// (dynamic particles come from their pool, so the count is the products container and its
// vector).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "AllocationCounter.hh"
#include "G4BaryonConstructor.hh"
#include "G4BosonConstructor.hh"
#include "G4DecayProducts.hh"
#include "G4DecayTable.hh"
#include "G4LeptonConstructor.hh"
#include "G4MesonConstructor.hh"
#include "G4MuonDecayChannelWithSpin.hh"
#include "G4MuonPlus.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhaseSpaceDecayChannel.hh"
#include "G4PionPlus.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"

namespace {
constexpr int kDecays = 200000;

void Report(const char* label, const std::function<void()>& decay) {
  for (int i = 0; i < 1000; ++i) decay();  // fill the pools first
  const long before = HeapAllocations();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kDecays; ++i) decay();
  const std::chrono::duration<double, std::micro> elapsed =
      std::chrono::steady_clock::now() - start;
  std::printf("%-34s %7.3f us per decay, %5.2f allocations per decay\n", label,
              elapsed.count() / kDecays, static_cast<double>(HeapAllocations() - before) / kDecays);
}

void DecayOnce(G4VDecayChannel* channel) {
  delete channel->DecayIt();
}
}  // namespace

int main() {
  G4LeptonConstructor::ConstructParticle();
  G4BosonConstructor::ConstructParticle();
  G4MesonConstructor::ConstructParticle();
  G4BaryonConstructor::ConstructParticle();
  G4Random::setTheSeed(271828);
  static G4ParticleDefinition heavy("bench_heavy", 1000.0 * MeV, 0.0, 0.0, 0, 0, 0, 0, 0, 0,
                                    "meson", 0, 0, 0, false, 1.0 * ns, nullptr);

  G4DecayTable* pionTable = G4PionPlus::Definition()->GetDecayTable();
  G4VDecayChannel* muonChannel = G4MuonPlus::Definition()->GetDecayTable()->GetDecayChannel(0);
  muonChannel->SetPolarization(G4ThreeVector(0, 0, 1));
  G4MuonDecayChannelWithSpin radiativeMuonChannel("mu+", 1.0);
  radiativeMuonChannel.SetPolarization(G4ThreeVector(0, 0, 1));
  G4PhaseSpaceDecayChannel threeBody("bench_heavy", 1.0, 3, "pi+", "pi-", "pi0");
  G4PhaseSpaceDecayChannel tenBody(0);
  tenBody.SetParent("bench_heavy");
  tenBody.SetBR(1.0);
  tenBody.SetNumberOfDaughters(10);
  for (int i = 0; i < 10; ++i) tenBody.SetDaughter(i, i < 2 ? "e-" : "gamma");

  std::printf("%d decays each, at rest\n", kDecays);
  Report("pi+ table: select channel only", [&] { pionTable->SelectADecayChannel(); });
  Report("pi+ table: select and decay", [&] { DecayOnce(pionTable->SelectADecayChannel()); });
  Report("mu+ -> e+ nu nubar, polarised", [&] { DecayOnce(muonChannel); });
  Report("mu+ decay with O(alpha) spectrum", [&] { DecayOnce(&radiativeMuonChannel); });
  Report("1 GeV -> pi+ pi- pi0", [&] { DecayOnce(&threeBody); });
  Report("1 GeV -> 2 e- 8 gamma", [&] { DecayOnce(&tenBody); });
  return 0;
}
