// G4SDManager: the registry of sensitive detectors and their hit collections. Detectors are
// registered once (AddNewDetector, which also registers their collections and takes
// ownership) and found by name; at each event start the manager makes the event's
// G4HCofThisEvent and initialises every active detector, at each event end it closes them.
#ifndef G4SDManager_hh
#define G4SDManager_hh

#include <memory>
#include <vector>

#include "globals.hh"

class G4HCofThisEvent;
class G4HCtable;
class G4SDStructure;
class G4SDmessenger;
class G4VHitsCollection;
class G4VSDFilter;
class G4VSensitiveDetector;

class G4SDManager {
 public:
  static G4SDManager* GetSDMpointer();
  static G4SDManager* GetSDMpointerIfExist();
  ~G4SDManager();
  G4SDManager(const G4SDManager&) = delete;
  G4SDManager& operator=(const G4SDManager&) = delete;

  void AddNewDetector(G4VSensitiveDetector* aSD);
  // dName: a detector's name or full path, or a directory ("/calo/") for all below it.
  void Activate(const G4String& dName, G4bool activeFlag);
  // "SD/collection" or a bare collection name; -1 when unknown, -2 when ambiguous.
  G4int GetCollectionID(const G4String& colName);
  G4int GetCollectionID(G4VHitsCollection* aHC);
  // Null when no detector has the name; warning prints a line about it.
  G4VSensitiveDetector* FindSensitiveDetector(const G4String& dName, G4bool warning = true);
  G4HCofThisEvent* PrepareNewEvent();
  void TerminateCurrentEvent(G4HCofThisEvent* HCE);
  void AddNewCollection(const G4String& SDname, const G4String& DCname);
  void SetVerboseLevel(G4int vl);
  G4int GetVerboseLevel() const { return verboseLevel; }
  G4SDStructure* GetTreeTop() const { return treeTop.get(); }
  void ListTree() const;
  // The number of collections registered so far: the size of each event's G4HCofThisEvent.
  G4int GetCollectionCapacity() const;
  G4HCtable* GetHCtable() const { return HCtable.get(); }
  void RegisterSDFilter(G4VSDFilter* filter) { FilterList.push_back(filter); }
  void DeRegisterSDFilter(G4VSDFilter* filter);

 private:
  G4SDManager();

  std::unique_ptr<G4SDStructure> treeTop;
  std::unique_ptr<G4HCtable> HCtable;
  std::unique_ptr<G4SDmessenger> theMessenger;
  std::vector<G4VSDFilter*> FilterList;
  G4int verboseLevel = 0;
};

#endif
