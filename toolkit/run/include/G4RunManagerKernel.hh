// G4RunManagerKernel: the part of the run manager that holds the world, the default region
// and the physics: it accepts the world volume (and puts it in the default region), sets the
// physics list up (particles, process managers, processes, cuts), and before each run updates
// the regions and couples, builds the physics tables and closes the geometry, moving the
// application state Init -> Idle -> GeomClosed.
#ifndef G4RunManagerKernel_hh
#define G4RunManagerKernel_hh

#include "globals.hh"

class G4EventManager;
class G4Region;
class G4VPhysicalVolume;
class G4VUserPhysicsList;

class G4RunManagerKernel {
 public:
  enum RMKType { sequentialRMK, masterRMK, workerRMK };

  static G4RunManagerKernel* GetRunManagerKernel();
  G4RunManagerKernel();
  virtual ~G4RunManagerKernel();
  G4RunManagerKernel(const G4RunManagerKernel&) = delete;
  G4RunManagerKernel& operator=(const G4RunManagerKernel&) = delete;

  // Takes the world; fatal unless in PreInit, Init or Idle, or when the world's logical volume
  // has a region of the user's.
  void DefineWorldVolume(G4VPhysicalVolume* worldVol, G4bool topologyIsChanged = true);
  // Takes the list and defines its particles.
  void SetPhysics(G4VUserPhysicsList* uPhys);
  void InitializePhysics();
  // False (with a warning) when geometry or physics is missing.
  G4bool RunInitialization(G4bool fakeRun = false);
  void RunTermination();
  void UpdateRegion();
  void BuildPhysicsTables(G4bool fakeRun);
  void DumpRegion(const G4String& rname) const;
  void DumpRegion(G4Region* region = nullptr) const;

  void GeometryHasBeenModified() { geometryNeedsToBeClosed = true; }
  void PhysicsHasBeenModified() { physicsNeedsToBeReBuilt = true; }

  G4bool GeometryNeedsToBeClosed() const { return geometryNeedsToBeClosed; }
  G4bool IsGeometryInitialized() const { return geometryInitialized; }
  G4bool IsPhysicsInitialized() const { return physicsInitialized; }
  G4EventManager* GetEventManager() const { return eventManager; }
  G4VPhysicalVolume* GetCurrentWorld() const { return currentWorld; }
  G4VUserPhysicsList* GetPhysicsList() const { return physicsList; }
  G4int GetNumberOfParallelWorld() const { return 0; }
  void SetNumberOfParallelWorld(G4int) {}
  void SetGeometryToBeOptimized(G4bool vl);
  void SetVerboseLevel(G4int vl) { verboseLevel = vl; }
  G4int GetVerboseLevel() const { return verboseLevel; }
  RMKType GetRunManagerKernelType() const { return runManagerKernelType; }

 protected:
  // Opens and closes the geometry (builds the navigator's acceleration structures).
  void ResetNavigator();
  void SetupDefaultRegion();
  // Gives regions without production cuts the default ones, with a warning.
  void CheckRegions();

 private:
  G4VUserPhysicsList* physicsList = nullptr;
  G4VPhysicalVolume* currentWorld = nullptr;
  G4bool geometryInitialized = false;
  G4bool physicsInitialized = false;
  G4bool geometryNeedsToBeClosed = true;
  G4bool geometryToBeOptimized = true;
  G4bool physicsNeedsToBeReBuilt = true;
  G4int verboseLevel = 0;
  G4EventManager* eventManager;
  G4Region* defaultRegion;
  RMKType runManagerKernelType = sequentialRMK;
};

#endif
