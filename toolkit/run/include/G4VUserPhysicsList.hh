// G4VUserPhysicsList: base of physics lists. The user defines the particles
// (ConstructParticle, called when the list is handed to the run manager) and the processes
// (ConstructProcess, after a process manager is given to every particle). The list owns the
// production cuts: a default range cut of 0.7 mm for gamma, e-, e+ and proton, changeable for
// all or per region (/run/setCut, /run/setCutForRegion).
#ifndef G4VUserPhysicsList_hh
#define G4VUserPhysicsList_hh

#include "G4ParticleTable.hh"
#include "globals.hh"

class G4ParticleDefinition;
class G4ProcessManager;
class G4ProductionCutsTable;
class G4Region;
class G4UserPhysicsListMessenger;
class G4VProcess;

// Geant4's name for the list's particle iterator, used by many physics lists.
#define theParticleIterator (GetParticleIterator())

class G4VUserPhysicsList {
 public:
  G4VUserPhysicsList();
  virtual ~G4VUserPhysicsList();
  G4VUserPhysicsList(const G4VUserPhysicsList&);
  G4VUserPhysicsList& operator=(const G4VUserPhysicsList&);

  virtual void ConstructParticle() = 0;
  // Gives every particle a process manager, then calls ConstructProcess.
  void Construct();
  virtual void ConstructProcess() = 0;
  // Applies the default cut value to the default region.
  virtual void SetCuts();

  void SetDefaultCutValue(G4double newCutValue);
  G4double GetDefaultCutValue() const { return defaultCutValue; }

  // Calls the preparation and construction of every process's tables.
  void BuildPhysicsTable();
  void PreparePhysicsTable(G4ParticleDefinition*);
  void BuildPhysicsTable(G4ParticleDefinition*);
  G4bool StorePhysicsTable(const G4String& directory = ".");
  G4bool IsPhysicsTableRetrieved() const { return fRetrievePhysicsTable; }
  G4bool IsStoredInAscii() const { return fStoredInAscii; }
  const G4String& GetPhysicsTableDirectory() const { return directoryPhysicsTable; }
  void SetPhysicsTableRetrieved(const G4String& directory = "");
  void SetStoredInAscii() { fStoredInAscii = true; }
  void ResetPhysicsTableRetrieved() { fRetrievePhysicsTable = false; }
  void ResetStoredInAscii() { fStoredInAscii = false; }

  // Lists the particles (and their processes with verbose level > 1).
  void DumpList() const;
  // Asks for the table of couples and energy cuts to be printed at the next run start.
  void DumpCutValuesTable(G4int flag = 1);
  void DumpCutValuesTableIfRequested();

  void SetVerboseLevel(G4int value);
  G4int GetVerboseLevel() const { return verboseLevel; }
  void UseCoupledTransportation(G4bool vl = true);

  void SetCutsWithDefault();
  void SetCutValue(G4double aCut, const G4String& pname);
  G4double GetCutValue(const G4String& pname) const;
  void SetCutValue(G4double aCut, const G4String& pname, const G4String& rname);
  void SetParticleCuts(G4double cut, G4ParticleDefinition* particle, G4Region* region = nullptr);
  void SetParticleCuts(G4double cut, const G4String& particleName, G4Region* region = nullptr);
  // The same cut for all four particles in the named region (fatal when there is none).
  void SetCutsForRegion(G4double aCut, const G4String& rname);
  void SetApplyCuts(G4bool value, const G4String& name);
  G4bool GetApplyCuts(const G4String& name) const;

  void RemoveProcessManager();
  void RemoveTrackingManager() {}
  void AddProcessManager(G4ParticleDefinition* newParticle, G4ProcessManager* newManager = nullptr);
  void CheckParticleList();
  void DisableCheckParticleList(G4bool value = true) { fDisableCheckParticleList = value; }

  virtual void TerminateWorker() {}

 protected:
  void AddTransportation();
  void RegisterProcess(G4VProcess* process, G4ParticleDefinition* particle);
  void InitializeProcessManager();
  G4ParticleTable::G4PTblDicIterator* GetParticleIterator() const;

  G4ParticleTable* theParticleTable;
  G4int verboseLevel = 1;
  G4double defaultCutValue;
  G4bool isSetDefaultCutValue = false;
  G4ProductionCutsTable* fCutsTable;
  G4bool fRetrievePhysicsTable = false;
  G4bool fStoredInAscii = true;
  G4bool fIsCheckedForRetrievePhysicsTable = false;
  G4bool fIsRestoredCutValues = false;
  G4String directoryPhysicsTable = ".";
  G4bool fDisableCheckParticleList = false;

 private:
  G4UserPhysicsListMessenger* theMessenger;
  G4int fDisplayThreshold = 0;
  G4bool fIsPhysicsTableBuilt = false;
};

#endif
