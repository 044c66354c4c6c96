/*
 * Keeps the single run kernel, which owns the event manager and the physics list and ties the
 * world volume to the default region. DefineWorldVolume and InitializePhysics each switch to Init
 * while they work and then restore the earlier state. Whichever of the two finishes second moves
 * the kernel to Idle. RunInitialization needs both done and the Idle state. It rebuilds region
 * couples and physics tables, recloses geometry when geometryNeedsToBeClosed is set, and ends in
 * GeomClosed. RunTermination goes back to Idle.
 */
#include "G4RunManagerKernel.hh"

#include "G4EventManager.hh"
#include "G4Exception.hh"
#include "G4ExceptionHandler.hh"
#include "G4GeometryManager.hh"
#include "G4LogicalVolume.hh"
#include "G4Material.hh"
#include "G4ProductionCuts.hh"
#include "G4ProductionCutsTable.hh"
#include "G4Region.hh"
#include "G4RegionStore.hh"
#include "G4StateManager.hh"
#include "G4TransportationManager.hh"
#include "G4UnitsTable.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VUserPhysicsList.hh"
#include "G4VVisManager.hh"
#include "G4Version.hh"
#include "G4ios.hh"

namespace {

// A function-local static holds the single kernel pointer. The constructor sets it and the
// destructor clears it, so GetRunManagerKernel returns null before construction and after
// destruction.
G4RunManagerKernel*& Instance() {
  static G4RunManagerKernel* instance = nullptr;
  return instance;
}

// If a region with this name is already in the region store, the constructor reuses it instead of
// creating a second one.
constexpr const char* kDefaultRegionName = "DefaultRegionForTheWorld";

}  // namespace

G4RunManagerKernel* G4RunManagerKernel::GetRunManagerKernel() {
  return Instance();
}

// A second kernel raises a fatal exception. An exception handler is installed only when the state
// manager has none, so a handler set beforehand by the user is kept.
G4RunManagerKernel::G4RunManagerKernel() : eventManager(nullptr), defaultRegion(nullptr) {
  if (Instance() != nullptr) {
    G4Exception("G4RunManagerKernel::G4RunManagerKernel()", "Run0001", FatalException,
                "There is already a run manager kernel: only one may exist.");
  }
  Instance() = this;
  G4StateManager* stateManager = G4StateManager::GetStateManager();
  if (stateManager->GetExceptionHandler() == nullptr) {
    stateManager->SetExceptionHandler(new G4ExceptionHandler);
  }
  eventManager = new G4EventManager;
  defaultRegion = G4RegionStore::GetInstance()->GetRegion(kDefaultRegionName, false);
  if (defaultRegion == nullptr) defaultRegion = new G4Region(kDefaultRegionName);
  // The default region gets the cuts table's default production cuts, so the world has cuts even
  // before the physics list sets any.
  defaultRegion->SetProductionCuts(
      G4ProductionCutsTable::GetProductionCutsTable()->GetDefaultProductionCuts());

  G4cout << G4endl << "**************************************************************" << G4endl
         << " Geant4 version " << G4Version << G4endl << "                      " << G4Date
         << G4endl << "  This toolkit reproduces the interfaces of Geant4 11 for this project."
         << G4endl << "**************************************************************" << G4endl
         << G4endl;
}

// Teardown order: leave GeomClosed or EventProc for Idle, free the event manager and the physics
// list (the kernel owns the list given to SetPhysics), and reopen a closed geometry. Then move to
// Quit unless the application is already aborting, and finally clear the single-instance pointer.
G4RunManagerKernel::~G4RunManagerKernel() {
  G4StateManager* stateManager = G4StateManager::GetStateManager();
  if (stateManager->GetCurrentState() == G4State_GeomClosed ||
      stateManager->GetCurrentState() == G4State_EventProc) {
    stateManager->SetNewState(G4State_Idle);
  }
  delete eventManager;
  delete physicsList;
  if (G4GeometryManager::GetInstance()->IsGeometryClosed()) {
    G4GeometryManager::GetInstance()->OpenGeometry();
  }
  if (stateManager->GetCurrentState() != G4State_Abort) stateManager->SetNewState(G4State_Quit);
  Instance() = nullptr;
}

// Detaches every current root volume from the default region, so only the next world volume is
// left as its root. The root list is copied first because removing roots changes the region's own
// list during the loop.
void G4RunManagerKernel::SetupDefaultRegion() {
  if (defaultRegion->GetNumberOfRootVolumes() == 0) return;
  // A new world replaces the old one as the default region's root.
  std::vector<G4LogicalVolume*> roots = defaultRegion->GetRootLogicalVolumes();
  for (G4LogicalVolume* root : roots) defaultRegion->RemoveRootLogicalVolume(root, false);
}

// States: Init is kept as it is. Idle and PreInit switch to Init for the call. Any other state is
// fatal. For example, called in PreInit before physics setup, it returns to PreInit; called again
// after InitializePhysics, it ends in Idle.
void G4RunManagerKernel::DefineWorldVolume(G4VPhysicalVolume* worldVol, G4bool topologyIsChanged) {
  G4StateManager* stateManager = G4StateManager::GetStateManager();
  const G4ApplicationState currentState = stateManager->GetCurrentState();
  if (currentState != G4State_Init) {
    if (currentState != G4State_Idle && currentState != G4State_PreInit) {
      G4Exception("G4RunManagerKernel::DefineWorldVolume()", "DefineWorldVolumeAtIncorrectState",
                  FatalException, "Geant4 kernel is not Init state : method ignored.");
      return;
    }
    stateManager->SetNewState(G4State_Init);
  }
  if (worldVol == nullptr) {
    G4Exception("G4RunManagerKernel::DefineWorldVolume()", "Run0003", FatalException,
                "The detector construction returned no world volume.");
    return;
  }
  G4LogicalVolume* worldLog = worldVol->GetLogicalVolume();
  // A world volume can belong only to the default region. Having no region yet is accepted,
  // because the world is assigned to the default region below.
  if (worldLog->GetRegion() != nullptr && worldLog->GetRegion() != defaultRegion) {
    G4ExceptionDescription message;
    message << "The world volume has a user-defined region <" << worldLog->GetRegion()->GetName()
            << ">. The world volume must be in the default region.";
    G4Exception("G4RunManagerKernel::DefineWorldVolume()", "RUN:WorldHasUserDefinedRegion",
                FatalException, message);
  }
  // The old roots are removed before the new world is added, so the default region never has two
  // worlds as roots.
  SetupDefaultRegion();
  currentWorld = worldVol;
  worldLog->SetRegion(defaultRegion);
  defaultRegion->AddRootLogicalVolume(worldLog);
  G4TransportationManager::GetTransportationManager()->SetWorldForTracking(currentWorld);
  // This flag is cleared only by ResetNavigator. Passing false here leaves a pending reclose
  // request in place.
  if (topologyIsChanged) geometryNeedsToBeClosed = true;
  if (G4VVisManager* visManager = G4VVisManager::GetConcreteInstance()) {
    visManager->GeometryHasChanged();
  }
  geometryInitialized = true;
  stateManager->SetNewState(currentState);
  if (physicsInitialized && currentState != G4State_Idle) stateManager->SetNewState(G4State_Idle);
}

// The particles are built as soon as the list is set, before InitializePhysics runs Construct. The
// kernel deletes this list in its destructor.
void G4RunManagerKernel::SetPhysics(G4VUserPhysicsList* uPhys) {
  physicsList = uPhys;
  physicsList->ConstructParticle();
}

// Steps run in a fixed order: Construct, then CheckParticleList, then SetCuts, then CheckRegions.
// CheckRegions gives default cuts to any region that SetCuts left without cuts.
void G4RunManagerKernel::InitializePhysics() {
  G4StateManager* stateManager = G4StateManager::GetStateManager();
  const G4ApplicationState currentState = stateManager->GetCurrentState();
  if (currentState != G4State_Init) stateManager->SetNewState(G4State_Init);
  if (physicsList == nullptr) {
    G4Exception("G4RunManagerKernel::InitializePhysics()", "Run0012", FatalException,
                "G4VUserPhysicsList is not defined");
    return;
  }
  if (verboseLevel > 1) G4cout << "physicsList->Construct() start." << G4endl;
  physicsList->Construct();
  if (verboseLevel > 1) G4cout << "physicsList->CheckParticleList() start." << G4endl;
  physicsList->CheckParticleList();
  if (verboseLevel > 1) G4cout << "physicsList->setCut() start." << G4endl;
  physicsList->SetCuts();
  CheckRegions();
  physicsInitialized = true;
  // This is the same restore-then-Idle rule as DefineWorldVolume: the state moves to Idle only
  // when the geometry is already defined.
  stateManager->SetNewState(currentState);
  if (geometryInitialized && currentState != G4State_Idle) stateManager->SetNewState(G4State_Idle);
}

// Failed preconditions only warn and return false, leaving the state unchanged. The fakeRun flag
// still rebuilds regions and tables but skips the dumps.
G4bool G4RunManagerKernel::RunInitialization(G4bool fakeRun) {
  G4StateManager* stateManager = G4StateManager::GetStateManager();
  if (!geometryInitialized) {
    G4Exception("G4RunManagerKernel::RunInitialization()", "Run0021", JustWarning,
                "Geometry has not yet initialized : method ignored.");
    return false;
  }
  if (!physicsInitialized) {
    G4Exception("G4RunManagerKernel::RunInitialization()", "Run0022", JustWarning,
                "Physics has not yet initialized : method ignored.");
    return false;
  }
  if (stateManager->GetCurrentState() != G4State_Idle) {
    G4Exception("G4RunManagerKernel::RunInitialization()", "Run0023", JustWarning,
                "Geant4 kernel not in Idle state : method ignored.");
    return false;
  }
  // Init is entered first because UpdateRegion does nothing outside the Init state.
  stateManager->SetNewState(G4State_Init);
  UpdateRegion();
  BuildPhysicsTables(fakeRun);
  if (geometryNeedsToBeClosed) ResetNavigator();
  // The state passes back through Idle before GeomClosed is set.
  stateManager->SetNewState(G4State_Idle);
  stateManager->SetNewState(G4State_GeomClosed);
  return true;
}

void G4RunManagerKernel::RunTermination() {
  // Reports to the cuts table that the physics tables were built from its current contents.
  G4ProductionCutsTable::GetProductionCutsTable()->PhysicsTableUpdated();
  G4StateManager* stateManager = G4StateManager::GetStateManager();
  if (stateManager->GetCurrentState() != G4State_Idle) stateManager->SetNewState(G4State_Idle);
}

// Opening before closing makes a geometry that is already closed go through a full close again
// with the current optimisation flag.
void G4RunManagerKernel::ResetNavigator() {
  G4GeometryManager* geometryManager = G4GeometryManager::GetInstance();
  if (verboseLevel > 1) G4cout << "Start closing geometry." << G4endl;
  geometryManager->OpenGeometry();
  geometryManager->CloseGeometry(geometryToBeOptimized, verboseLevel > 1);
  geometryNeedsToBeClosed = false;
}

// Only a real change requests a reclose. Setting the same value again leaves
// geometryNeedsToBeClosed as it was.
void G4RunManagerKernel::SetGeometryToBeOptimized(G4bool vl) {
  if (geometryToBeOptimized != vl) {
    geometryToBeOptimized = vl;
    geometryNeedsToBeClosed = true;
  }
}

// Regions with no root volume are skipped. A region with roots but no cuts gets the table's
// default cuts and a warning, so it is reported only once.
void G4RunManagerKernel::CheckRegions() {
  for (G4Region* region : *G4RegionStore::GetInstance()) {
    if (region->GetNumberOfRootVolumes() == 0 || region->GetProductionCuts() != nullptr) continue;
    G4ExceptionDescription message;
    message << "Region <" << region->GetName() << "> does not have specific production cuts, "
            << "even though it appears in the current tracking world." << G4endl
            << "Default cuts are used for this region.";
    G4Exception("G4RunManagerKernel::CheckRegions()", "Run0254", JustWarning, message);
    region->SetProductionCuts(
        G4ProductionCutsTable::GetProductionCutsTable()->GetDefaultProductionCuts());
  }
}

// Region cuts are checked before the material list and couple table are rebuilt from the current
// world.
void G4RunManagerKernel::UpdateRegion() {
  const G4ApplicationState state = G4StateManager::GetStateManager()->GetCurrentState();
  if (state != G4State_Init) {
    G4Exception("G4RunManagerKernel::UpdateRegion()", "Run0024", JustWarning,
                "Geant4 kernel not in Init state : method ignored.");
    return;
  }
  CheckRegions();
  G4RegionStore::GetInstance()->UpdateMaterialList(currentWorld);
  G4ProductionCutsTable::GetProductionCutsTable()->UpdateCoupleTable(currentWorld);
}

// Tables are rebuilt only if the cuts table reports a change or a rebuild was requested. For
// example, an unchanged table with the flag clear skips BuildPhysicsTable and goes straight to the
// dumps.
void G4RunManagerKernel::BuildPhysicsTables(G4bool fakeRun) {
  if (G4ProductionCutsTable::GetProductionCutsTable()->IsModified() || physicsNeedsToBeReBuilt) {
    physicsList->BuildPhysicsTable();
    physicsNeedsToBeReBuilt = false;
  }
  // A fake run stops here, so no region or cut tables are printed.
  if (fakeRun) return;
  if (verboseLevel > 1) DumpRegion();
  if (verboseLevel > 0) physicsList->DumpCutValuesTable();
  physicsList->DumpCutValuesTableIfRequested();
}

void G4RunManagerKernel::DumpRegion(const G4String& rname) const {
  DumpRegion(G4RegionStore::GetInstance()->GetRegion(rname));
}

// A null region prints every region in the store, one after another.
void G4RunManagerKernel::DumpRegion(G4Region* region) const {
  if (region == nullptr) {
    for (G4Region* each : *G4RegionStore::GetInstance()) DumpRegion(each);
    return;
  }
  G4cout << G4endl << "Region <" << region->GetName() << ">" << G4endl
         << " Root logical volume(s) : ";
  for (const G4LogicalVolume* root : region->GetRootLogicalVolumes())
    G4cout << root->GetName() << " ";
  G4cout << G4endl << " Materials : ";
  // The region's material list is walked from its first iterator for GetNumberOfMaterials steps.
  for (auto it = region->GetMaterialIterator();
       it !=
       region->GetMaterialIterator() + static_cast<std::ptrdiff_t>(region->GetNumberOfMaterials());
       ++it) {
    G4cout << (*it)->GetName() << " ";
  }
  G4cout << G4endl;
  // The cuts line is printed only for regions that have production cuts, and only for gamma, e-,
  // e+ and proton.
  if (const G4ProductionCuts* cuts = region->GetProductionCuts()) {
    G4cout << " Production cuts : "
           << "  gamma " << G4BestUnit(cuts->GetProductionCut("gamma"), "Length") << "     e- "
           << G4BestUnit(cuts->GetProductionCut("e-"), "Length") << "     e+ "
           << G4BestUnit(cuts->GetProductionCut("e+"), "Length") << " proton "
           << G4BestUnit(cuts->GetProductionCut("proton"), "Length") << G4endl;
  }
}
