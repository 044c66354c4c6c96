// G4ProcessTable: every process that exists, and which process managers (particles) use it.
// Processes register themselves when built; the table finds a process by name for a particle
// and switches processes on and off by name for all particles at once (the /process/
// commands).
#ifndef G4ProcessTable_hh
#define G4ProcessTable_hh

#include <memory>
#include <vector>

#include "G4ProcessType.hh"
#include "globals.hh"

class G4ParticleDefinition;
class G4ProcessManager;
class G4ProcessTableMessenger;
class G4ProcessVector;
class G4VProcess;

using G4ProcNameVector = std::vector<G4String>;

class G4ProcessTable {
 public:
  static G4ProcessTable* GetProcessTable();
  static G4ProcessTable* GetProcessTableIfExist();
  ~G4ProcessTable();
  G4ProcessTable(const G4ProcessTable&) = delete;
  G4ProcessTable& operator=(const G4ProcessTable&) = delete;

  // The number of (process, manager) pairs.
  G4int Length() const { return static_cast<G4int>(fEntries.size()); }
  // Records that the manager uses the process; returns the entry's index.
  G4int Insert(G4VProcess* aProcess, G4ProcessManager* aProcMgr);
  // Forgets that the manager uses the process; returns how many managers still use it, or -1
  // when the pair was not recorded.
  G4int Remove(G4VProcess* aProcess, G4ProcessManager* aProcMgr);

  G4VProcess* FindProcess(const G4String& processName, const G4String& particleName) const;
  G4VProcess* FindProcess(const G4String& processName, const G4ParticleDefinition* particle) const;
  G4VProcess* FindProcess(const G4String& processName,
                          const G4ProcessManager* processManager) const;
  G4VProcess* FindProcess(G4ProcessType processType, const G4ParticleDefinition* particle) const;
  G4VProcess* FindProcess(G4int processSubType, const G4ParticleDefinition* particle) const;

  // The caller owns the returned vector.
  G4ProcessVector* FindProcesses();
  G4ProcessVector* FindProcesses(const G4String& processName);
  G4ProcessVector* FindProcesses(G4ProcessType processType);

  void SetProcessActivation(const G4String& processName, G4bool fActive);
  void SetProcessActivation(const G4String& processName, const G4String& particleName,
                            G4bool fActive);
  void SetProcessActivation(const G4String& processName, G4ProcessManager* processManager,
                            G4bool fActive);
  void SetProcessActivation(G4ProcessType processType, G4bool fActive);
  void SetProcessActivation(G4ProcessType processType, const G4String& particleName,
                            G4bool fActive);

  // Names of the processes in use, each once.
  G4ProcNameVector* GetNameList();

  void DumpInfo(G4VProcess* process, const G4ParticleDefinition* particle = nullptr);
  void SetVerboseLevel(G4int value) { verboseLevel = value; }
  G4int GetVerboseLevel() const { return verboseLevel; }

  // Every process registers itself on construction and leaves on destruction.
  void RegisterProcess(G4VProcess*);
  void DeRegisterProcess(G4VProcess*);

 private:
  G4ProcessTable();

  struct Entry {
    G4VProcess* process;
    G4ProcessManager* manager;
  };
  template <class Match>
  G4VProcess* FindFirst(const G4ParticleDefinition* particle, Match match) const;
  template <class Match>
  G4ProcessVector* Collect(Match match) const;
  template <class Match>
  void Activate(Match match, G4bool fActive);

  std::vector<Entry> fEntries;
  std::vector<G4VProcess*> fRegistered;
  G4ProcNameVector fNameList;
  std::unique_ptr<G4ProcessTableMessenger> fProcTblMessenger;
  G4int verboseLevel = 1;
};

#endif
