/*
 * Records which processes are attached to which process managers, as (process, manager) pairs, in
 * one table created on first request together with its UI messenger. G4ProcessManager inserts and
 * removes pairs as processes are added, copied or removed, and uses the count left after a removal
 * to decide whether to delete a shared process. Lookups by name, type or subtype search these
 * pairs. Activation changes are applied through each matching manager, so its stage vectors are
 * rebuilt.
 */
#include "G4ProcessTable.hh"

#include <algorithm>

#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4ProcessManager.hh"
#include "G4ProcessTableMessenger.hh"
#include "G4ProcessVector.hh"
#include "G4VProcess.hh"
#include "G4ios.hh"

namespace {

std::unique_ptr<G4ProcessTable>& Instance() {
  static std::unique_ptr<G4ProcessTable> instance;
  return instance;
}

}  // namespace

G4ProcessTable* G4ProcessTable::GetProcessTable() {
  if (!Instance()) {
    Instance().reset(new G4ProcessTable);
    // The messenger gets the table pointer so that its commands act on this table.
    Instance()->fProcTblMessenger = std::make_unique<G4ProcessTableMessenger>(Instance().get());
  }
  return Instance().get();
}

G4ProcessTable* G4ProcessTable::GetProcessTableIfExist() {
  // Never creates the table, so destructors running at shutdown can check for it without bringing
  // it back.
  return Instance().get();
}

G4ProcessTable::G4ProcessTable() = default;

G4ProcessTable::~G4ProcessTable() = default;

G4int G4ProcessTable::Insert(G4VProcess* aProcess, G4ProcessManager* aProcMgr) {
  // A repeated pair returns its existing index instead of being added again.
  for (std::size_t i = 0; i < fEntries.size(); ++i) {
    if (fEntries[i].process == aProcess && fEntries[i].manager == aProcMgr) {
      return static_cast<G4int>(i);
    }
  }
  fEntries.push_back({aProcess, aProcMgr});
  return Length() - 1;
}

// Returns how many other managers still hold the process, or -1 if the pair was absent; 0 tells
// G4ProcessManager's destructor to delete the process.
G4int G4ProcessTable::Remove(G4VProcess* aProcess, G4ProcessManager* aProcMgr) {
  const auto found = std::find_if(fEntries.begin(), fEntries.end(), [&](const Entry& e) {
    return e.process == aProcess && e.manager == aProcMgr;
  });
  if (found == fEntries.end()) return -1;
  fEntries.erase(found);
  return static_cast<G4int>(std::count_if(fEntries.begin(), fEntries.end(),
                                          [&](const Entry& e) { return e.process == aProcess; }));
}

template <class Match>
G4VProcess* G4ProcessTable::FindFirst(const G4ParticleDefinition* particle, Match match) const {
  if (particle == nullptr) return nullptr;
  // Entries are matched through the particle's own manager, so a process is found only for
  // particles it is attached to.
  const G4ProcessManager* manager = particle->GetProcessManager();
  for (const Entry& entry : fEntries) {
    if (entry.manager == manager && match(*entry.process)) return entry.process;
  }
  return nullptr;
}

G4VProcess* G4ProcessTable::FindProcess(const G4String& processName,
                                        const G4String& particleName) const {
  // If FindParticle yields null, FindFirst returns null.
  return FindProcess(processName, G4ParticleTable::GetParticleTable()->FindParticle(particleName));
}

G4VProcess* G4ProcessTable::FindProcess(const G4String& processName,
                                        const G4ParticleDefinition* particle) const {
  return FindFirst(particle,
                   [&](const G4VProcess& p) { return p.GetProcessName() == processName; });
}

G4VProcess* G4ProcessTable::FindProcess(const G4String& processName,
                                        const G4ProcessManager* processManager) const {
  for (const Entry& entry : fEntries) {
    if (entry.manager == processManager && entry.process->GetProcessName() == processName) {
      return entry.process;
    }
  }
  return nullptr;
}

G4VProcess* G4ProcessTable::FindProcess(G4ProcessType processType,
                                        const G4ParticleDefinition* particle) const {
  return FindFirst(particle,
                   [&](const G4VProcess& p) { return p.GetProcessType() == processType; });
}

G4VProcess* G4ProcessTable::FindProcess(G4int processSubType,
                                        const G4ParticleDefinition* particle) const {
  return FindFirst(particle,
                   [&](const G4VProcess& p) { return p.GetProcessSubType() == processSubType; });
}

template <class Match>
G4ProcessVector* G4ProcessTable::Collect(Match match) const {
  // The caller owns the returned vector. A process shared by several managers appears once, at its
  // first match.
  auto* result = new G4ProcessVector;
  for (const Entry& entry : fEntries) {
    if (match(*entry.process) && !result->contains(entry.process)) result->insert(entry.process);
  }
  return result;
}

G4ProcessVector* G4ProcessTable::FindProcesses() {
  return Collect([](const G4VProcess&) { return true; });
}

G4ProcessVector* G4ProcessTable::FindProcesses(const G4String& processName) {
  return Collect([&](const G4VProcess& p) { return p.GetProcessName() == processName; });
}

G4ProcessVector* G4ProcessTable::FindProcesses(G4ProcessType processType) {
  return Collect([&](const G4VProcess& p) { return p.GetProcessType() == processType; });
}

template <class Match>
void G4ProcessTable::Activate(Match match, G4bool fActive) {
  for (const Entry& entry : fEntries) {
    if (!match(entry)) continue;
    // Going through the manager makes it rebuild its stage vectors, with null slots for the
    // inactive process.
    entry.manager->SetProcessActivation(entry.process, fActive);
    if (verboseLevel > 1) {
      G4cout << "G4ProcessTable::SetProcessActivation: " << entry.process->GetProcessName()
             << " for " << entry.manager->GetParticleType()->GetParticleName()
             << (fActive ? " activated" : " inactivated") << G4endl;
    }
  }
}

void G4ProcessTable::SetProcessActivation(const G4String& processName, G4bool fActive) {
  Activate([&](const Entry& e) { return e.process->GetProcessName() == processName; }, fActive);
}

void G4ProcessTable::SetProcessActivation(const G4String& processName, const G4String& particleName,
                                          G4bool fActive) {
  // "ALL" in upper case selects every particle; the messenger maps its own "all" to it.
  if (particleName == "ALL") {
    SetProcessActivation(processName, fActive);
    return;
  }
  Activate(
      [&](const Entry& e) {
        return e.process->GetProcessName() == processName &&
               e.manager->GetParticleType()->GetParticleName() == particleName;
      },
      fActive);
}

void G4ProcessTable::SetProcessActivation(const G4String& processName,
                                          G4ProcessManager* processManager, G4bool fActive) {
  Activate(
      [&](const Entry& e) {
        return e.manager == processManager && e.process->GetProcessName() == processName;
      },
      fActive);
}

void G4ProcessTable::SetProcessActivation(G4ProcessType processType, G4bool fActive) {
  Activate([&](const Entry& e) { return e.process->GetProcessType() == processType; }, fActive);
}

void G4ProcessTable::SetProcessActivation(G4ProcessType processType, const G4String& particleName,
                                          G4bool fActive) {
  if (particleName == "ALL") {
    SetProcessActivation(processType, fActive);
    return;
  }
  Activate(
      [&](const Entry& e) {
        return e.process->GetProcessType() == processType &&
               e.manager->GetParticleType()->GetParticleName() == particleName;
      },
      fActive);
}

G4ProcNameVector* G4ProcessTable::GetNameList() {
  // Rebuilt on every call; the returned pointer refers to a member that the next call overwrites.
  fNameList.clear();
  for (const Entry& entry : fEntries) {
    const G4String& name = entry.process->GetProcessName();
    if (std::find(fNameList.begin(), fNameList.end(), name) == fNameList.end()) {
      fNameList.push_back(name);
    }
  }
  return &fNameList;
}

void G4ProcessTable::DumpInfo(G4VProcess* process, const G4ParticleDefinition* particle) {
  G4bool printedProcess = false;
  for (const Entry& entry : fEntries) {
    if (entry.process != process) continue;
    if (particle != nullptr && entry.manager->GetParticleType() != particle) continue;
    // The process's own dump is printed once, followed by one line for each particle it is
    // attached to.
    if (!printedProcess) {
      process->DumpInfo();
      printedProcess = true;
    }
    G4cout << " for " << entry.manager->GetParticleType()->GetParticleName()
           << (entry.manager->GetProcessActivation(process) ? "" : " (inactivated)") << G4endl;
    // At verbosity above 2 each manager's full process dump follows its line.
    if (verboseLevel > 2) entry.manager->DumpInfo();
  }
}

void G4ProcessTable::RegisterProcess(G4VProcess* process) {
  fRegistered.push_back(process);
}

// Removes the process from both lists without deleting it. Its pairs go too, so a later manager
// destructor gets -1 rather than 0 from Remove and does not delete the process.
void G4ProcessTable::DeRegisterProcess(G4VProcess* process) {
  fRegistered.erase(std::remove(fRegistered.begin(), fRegistered.end(), process),
                    fRegistered.end());
  fEntries.erase(std::remove_if(fEntries.begin(), fEntries.end(),
                                [process](const Entry& e) { return e.process == process; }),
                 fEntries.end());
}
