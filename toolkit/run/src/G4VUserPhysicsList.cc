/*
 * Base physics list: it creates a process manager for each particle in the table, drives building
 * and storing of physics tables through each particle's processes, and writes production cuts into
 * the shared production cuts table (default cuts) or into per-region cuts. Construct sets up the
 * process managers and then calls ConstructProcess. BuildPhysicsTable runs a prepare pass over all
 * particles before the build pass. Cut dumps are deferred: DumpCutValuesTable only records a
 * request, which DumpCutValuesTableIfRequested later carries out once. The owned messenger maps UI
 * commands onto these methods.
 */
#include "G4VUserPhysicsList.hh"

#include "G4Exception.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicsListHelper.hh"
#include "G4ProcessManager.hh"
#include "G4ProcessVector.hh"
#include "G4ProductionCuts.hh"
#include "G4ProductionCutsTable.hh"
#include "G4Region.hh"
#include "G4RegionStore.hh"
#include "G4SystemOfUnits.hh"
#include "G4UnitsTable.hh"
#include "G4UserPhysicsListMessenger.hh"
#include "G4VProcess.hh"
#include "G4ios.hh"

// The 0.7 mm default is applied to gamma, e-, e+ and proton at once, and the default is marked as
// set.
G4VUserPhysicsList::G4VUserPhysicsList()
    : theParticleTable(G4ParticleTable::GetParticleTable()),
      defaultCutValue(0.7 * mm),
      fCutsTable(G4ProductionCutsTable::GetProductionCutsTable()),
      theMessenger(new G4UserPhysicsListMessenger(this)) {
  SetDefaultCutValue(defaultCutValue);
}

// Deletes the messenger and then the process manager of every non-ion particle in the table.
G4VUserPhysicsList::~G4VUserPhysicsList() {
  delete theMessenger;
  RemoveProcessManager();
}

// The copy shares the particle and cuts tables but gets no messenger, so it registers no UI
// commands.
G4VUserPhysicsList::G4VUserPhysicsList(const G4VUserPhysicsList& right)
    : theParticleTable(right.theParticleTable),
      verboseLevel(right.verboseLevel),
      defaultCutValue(right.defaultCutValue),
      isSetDefaultCutValue(right.isSetDefaultCutValue),
      fCutsTable(right.fCutsTable),
      fRetrievePhysicsTable(right.fRetrievePhysicsTable),
      fStoredInAscii(right.fStoredInAscii),
      directoryPhysicsTable(right.directoryPhysicsTable),
      fDisableCheckParticleList(right.fDisableCheckParticleList),
      theMessenger(nullptr) {}

// Copies settings only; this object's tables and messenger are left as they are.
G4VUserPhysicsList& G4VUserPhysicsList::operator=(const G4VUserPhysicsList& right) {
  if (this != &right) {
    verboseLevel = right.verboseLevel;
    defaultCutValue = right.defaultCutValue;
    isSetDefaultCutValue = right.isSetDefaultCutValue;
    fRetrievePhysicsTable = right.fRetrievePhysicsTable;
    fStoredInAscii = right.fStoredInAscii;
    directoryPhysicsTable = right.directoryPhysicsTable;
    fDisableCheckParticleList = right.fDisableCheckParticleList;
  }
  return *this;
}

G4ParticleTable::G4PTblDicIterator* G4VUserPhysicsList::GetParticleIterator() const {
  return theParticleTable->GetIterator();
}

void G4VUserPhysicsList::Construct() {
  if (verboseLevel > 1) G4cout << "G4VUserPhysicsList::Construct()" << G4endl;
  InitializeProcessManager();
  if (verboseLevel > 1) G4cout << "Construct processes " << G4endl;
  ConstructProcess();
}

void G4VUserPhysicsList::InitializeProcessManager() {
  G4ParticleTable::G4PTblDicIterator* particles = GetParticleIterator();
  particles->reset();
  while ((*particles)()) AddProcessManager(particles->value());
}

// Skips null particles, particles that already have a manager, and general ions. If no manager is
// supplied, a new one is created for the particle.
void G4VUserPhysicsList::AddProcessManager(G4ParticleDefinition* newParticle,
                                           G4ProcessManager* newManager) {
  // Ions made on demand take GenericIon's process manager from G4IonTable.
  if (newParticle == nullptr || newParticle->GetProcessManager() != nullptr ||
      newParticle->IsGeneralIon()) {
    return;
  }
  if (newManager == nullptr) newManager = new G4ProcessManager(newParticle);
  newParticle->SetProcessManager(newManager);
  if (verboseLevel > 2) {
    G4cout << "G4VUserPhysicsList::AddProcessManager: a process manager for "
           << newParticle->GetParticleName() << G4endl;
  }
}

void G4VUserPhysicsList::RemoveProcessManager() {
  G4ParticleTable::G4PTblDicIterator* particles = GetParticleIterator();
  particles->reset();
  while ((*particles)()) {
    G4ParticleDefinition* particle = particles->value();
    // Ions made on demand share GenericIon's process manager, which GenericIon deletes.
    if (!particle->IsGeneralIon()) delete particle->GetProcessManager();
    particle->SetProcessManager(nullptr);
  }
}

void G4VUserPhysicsList::AddTransportation() {
  G4PhysicsListHelper::GetPhysicsListHelper()->AddTransportation();
}

void G4VUserPhysicsList::UseCoupledTransportation(G4bool vl) {
  G4PhysicsListHelper::GetPhysicsListHelper()->UseCoupledTransportation(vl);
}

void G4VUserPhysicsList::RegisterProcess(G4VProcess* process, G4ParticleDefinition* particle) {
  G4PhysicsListHelper::GetPhysicsListHelper()->RegisterProcess(process, particle);
}

void G4VUserPhysicsList::CheckParticleList() {
  if (!fDisableCheckParticleList) G4PhysicsListHelper::GetPhysicsListHelper()->CheckParticleList();
}

// Reapplies the stored default only when no default has been set yet; at verbose level above 1 it
// also requests a cut dump.
void G4VUserPhysicsList::SetCuts() {
  if (!isSetDefaultCutValue) SetDefaultCutValue(defaultCutValue);
  if (verboseLevel > 1) DumpCutValuesTable();
}

// A negative value is rejected with a warning, and the previous default stays.
void G4VUserPhysicsList::SetDefaultCutValue(G4double value) {
  if (value < 0.) {
    G4ExceptionDescription message;
    message << "The default cut value must not be negative: " << G4BestUnit(value, "Length");
    G4Exception("G4VUserPhysicsList::SetDefaultCutValue()", "Run0501", JustWarning, message);
    return;
  }
  defaultCutValue = value;
  isSetDefaultCutValue = true;
  SetCutsWithDefault();
  if (verboseLevel > 1) {
    G4cout << "G4VUserPhysicsList::SetDefaultCutValue: default cut value is changed to : "
           << G4BestUnit(defaultCutValue, "Length") << G4endl;
  }
}

void G4VUserPhysicsList::SetCutsWithDefault() {
  // A default of 0.7 mm thus becomes the default production cut of each of these four particles.
  for (const char* name : {"gamma", "e-", "e+", "proton"}) SetCutValue(defaultCutValue, name);
}

void G4VUserPhysicsList::SetCutValue(G4double aCut, const G4String& pname) {
  fCutsTable->GetDefaultProductionCuts()->SetProductionCut(aCut, pname);
}

// Reads the default cuts only; region-specific cuts are not consulted.
G4double G4VUserPhysicsList::GetCutValue(const G4String& pname) const {
  return fCutsTable->GetDefaultProductionCuts()->GetProductionCut(pname);
}

// An unknown region produces a warning and no change.
void G4VUserPhysicsList::SetCutValue(G4double aCut, const G4String& pname, const G4String& rname) {
  G4Region* region = G4RegionStore::GetInstance()->GetRegion(rname, false);
  if (region == nullptr) {
    G4ExceptionDescription message;
    message << "No region named " << rname << ".";
    G4Exception("G4VUserPhysicsList::SetCutValue()", "Run0502", JustWarning, message);
    return;
  }
  SetParticleCuts(aCut, pname, region);
}

void G4VUserPhysicsList::SetParticleCuts(G4double cut, G4ParticleDefinition* particle,
                                         G4Region* region) {
  if (particle != nullptr) SetParticleCuts(cut, particle->GetParticleName(), region);
}

// A region without its own cuts first gets a copy of the current default cuts. For example,
// setting a 1 mm gamma cut there leaves the region's e-, e+ and proton cuts at the default.
void G4VUserPhysicsList::SetParticleCuts(G4double cut, const G4String& particleName,
                                         G4Region* region) {
  if (cut < 0.) {
    G4ExceptionDescription message;
    message << "A cut must not be negative: " << cut << " for " << particleName;
    G4Exception("G4VUserPhysicsList::SetParticleCuts()", "Run0503", JustWarning, message);
    return;
  }
  G4ProductionCuts* cuts = fCutsTable->GetDefaultProductionCuts();
  if (region != nullptr) {
    cuts = region->GetProductionCuts();
    if (cuts == nullptr) {
      cuts = new G4ProductionCuts(*fCutsTable->GetDefaultProductionCuts());
      region->SetProductionCuts(cuts);
    }
  }
  cuts->SetProductionCut(cut, particleName);
}

// Each call looks the region up again, so an unknown region gives one warning per particle.
void G4VUserPhysicsList::SetCutsForRegion(G4double aCut, const G4String& rname) {
  for (const char* name : {"gamma", "e-", "e+", "proton"}) SetCutValue(aCut, name, rname);
}

// "all" recurses over the four particles. A name that is not in the particle table is ignored
// silently.
void G4VUserPhysicsList::SetApplyCuts(G4bool value, const G4String& name) {
  if (name == "all") {
    for (const char* particle : {"gamma", "e-", "e+", "proton"}) SetApplyCuts(value, particle);
    return;
  }
  if (G4ParticleDefinition* particle = theParticleTable->FindParticle(name)) {
    particle->SetApplyCutsFlag(value);
  }
}

// An unknown particle reads as false.
G4bool G4VUserPhysicsList::GetApplyCuts(const G4String& name) const {
  const G4ParticleDefinition* particle = theParticleTable->FindParticle(name);
  return particle != nullptr && particle->GetApplyCutsFlag();
}

// Every particle's processes are prepared before any table is built.
void G4VUserPhysicsList::BuildPhysicsTable() {
  G4ParticleTable::G4PTblDicIterator* particles = GetParticleIterator();
  particles->reset();
  while ((*particles)()) PreparePhysicsTable(particles->value());
  particles->reset();
  while ((*particles)()) BuildPhysicsTable(particles->value());
  fIsPhysicsTableBuilt = true;
}

void G4VUserPhysicsList::PreparePhysicsTable(G4ParticleDefinition* particle) {
  G4ProcessManager* manager = particle->GetProcessManager();
  // Ions made on demand use GenericIon's processes and tables.
  if (manager == nullptr || particle->IsGeneralIon()) return;
  G4ProcessVector* processes = manager->GetProcessList();
  for (std::size_t i = 0; i < processes->entries(); ++i) {
    (*processes)[static_cast<G4int>(i)]->PreparePhysicsTable(*particle);
  }
}

void G4VUserPhysicsList::BuildPhysicsTable(G4ParticleDefinition* particle) {
  G4ProcessManager* manager = particle->GetProcessManager();
  if (manager == nullptr || particle->IsGeneralIon()) return;
  G4ProcessVector* processes = manager->GetProcessList();
  for (std::size_t i = 0; i < processes->entries(); ++i) {
    (*processes)[static_cast<G4int>(i)]->BuildPhysicsTable(*particle);
  }
}

// Every particle with a manager is visited, general ions included. The result is true only if
// every process stored its table.
G4bool G4VUserPhysicsList::StorePhysicsTable(const G4String& directory) {
  G4bool stored = true;
  G4ParticleTable::G4PTblDicIterator* particles = GetParticleIterator();
  particles->reset();
  while ((*particles)()) {
    G4ParticleDefinition* particle = particles->value();
    G4ProcessManager* manager = particle->GetProcessManager();
    if (manager == nullptr) continue;
    G4ProcessVector* processes = manager->GetProcessList();
    for (std::size_t i = 0; i < processes->entries(); ++i) {
      // The store call comes first in the expression, so it still runs for the remaining processes
      // after an earlier failure.
      stored = (*processes)[static_cast<G4int>(i)]->StorePhysicsTable(particle, directory,
                                                                      fStoredInAscii) &&
               stored;
    }
  }
  return stored;
}

// An empty directory keeps the previously set one.
void G4VUserPhysicsList::SetPhysicsTableRetrieved(const G4String& directory) {
  fRetrievePhysicsTable = true;
  if (!directory.empty()) directoryPhysicsTable = directory;
}

// Prints particle names four per line. At verbose level 2 or higher, it also dumps every process
// manager.
void G4VUserPhysicsList::DumpList() const {
  G4ParticleTable::G4PTblDicIterator* particles = GetParticleIterator();
  particles->reset();
  G4int column = 0;
  while ((*particles)()) {
    G4cout << particles->value()->GetParticleName() << ", ";
    if (++column % 4 == 0) G4cout << G4endl;
  }
  G4cout << G4endl;
  if (verboseLevel < 2) return;
  particles->reset();
  while ((*particles)()) {
    if (G4ProcessManager* manager = particles->value()->GetProcessManager()) manager->DumpInfo();
  }
}

// Only records the request; nothing is printed here.
void G4VUserPhysicsList::DumpCutValuesTable(G4int flag) {
  fDisplayThreshold = flag;
}

// Prints the material-cuts couples once and then clears the request.
void G4VUserPhysicsList::DumpCutValuesTableIfRequested() {
  if (fDisplayThreshold == 0) return;
  fCutsTable->DumpCouples();
  fDisplayThreshold = 0;
}

// The level is forwarded to the physics-list helper as well.
void G4VUserPhysicsList::SetVerboseLevel(G4int value) {
  verboseLevel = value;
  G4PhysicsListHelper::GetPhysicsListHelper()->SetVerboseLevel(value);
}
