/*
 * Looks up, by particle and registered process name, the Geant4 processes that truth recording
 * needs, and caches the pointers so later checks compare pointers rather than names. Resolve reads
 * each particle's process manager, so it has to run once the physics processes are attached. A
 * name that is not found leaves a null pointer. IsDecay needs no cached state, while IsInelastic
 * searches the cached inelastic list.
 */
#include "TruthProcesses.hh"

#include <algorithm>

#include "G4Gamma.hh"
#include "G4MuonMinus.hh"
#include "G4MuonPlus.hh"
#include "G4Neutron.hh"
#include "G4ParticleDefinition.hh"
#include "G4PionMinus.hh"
#include "G4PionPlus.hh"
#include "G4Positron.hh"
#include "G4ProcessManager.hh"
#include "G4Proton.hh"
#include "G4VProcess.hh"

namespace {

// Returns null when the particle has no process manager or no process of that name.
const G4VProcess* Find(const G4ParticleDefinition* particle, const char* name) {
  const G4ProcessManager* manager = particle->GetProcessManager();
  return manager != nullptr ? manager->GetProcess(name) : nullptr;
}

}  // namespace

void TruthProcesses::Resolve() {
  fAnnihilation = Find(G4Positron::Definition(), "annihil");
  fPositronIonisation = Find(G4Positron::Definition(), "eIoni");
  // The two muon charges are looked up separately, one entry for each particle.
  fMuonBrems = {Find(G4MuonPlus::Definition(), "muBrems"),
                Find(G4MuonMinus::Definition(), "muBrems")};
  fMuonCapture = Find(G4MuonMinus::Definition(), "muMinusCaptureAtRest");
  fHadronCapture = Find(G4PionMinus::Definition(), "hBertiniCaptureAtRest");
  fRadiativeCapture = Find(G4MuonMinus::Definition(), "RadiativeMuonCapture");
  fPhotonuclear = Find(G4Gamma::Definition(), "photonNuclear");
  fInelastic = {Find(G4PionPlus::Definition(), "pi+Inelastic"),
                Find(G4PionMinus::Definition(), "pi-Inelastic"),
                Find(G4Proton::Definition(), "protonInelastic"),
                Find(G4Neutron::Definition(), "neutronInelastic")};
}

G4bool TruthProcesses::IsDecay(const G4VProcess* process) {
  // Any process of decay type counts, whatever its particle.
  return process != nullptr && process->GetProcessType() == fDecay;
}

G4bool TruthProcesses::IsInelastic(const G4VProcess* process) const {
  // The null test comes first because failed lookups can leave null entries in fInelastic, which
  // std::find would otherwise match.
  return process != nullptr &&
         std::find(fInelastic.begin(), fInelastic.end(), process) != fInelastic.end();
}
