/*
 * Gives trajectory points a shared allocator pointer and describes each point by a single
 * attribute, its position, formatted with G4BestUnit as a length.
 */
#include "G4TrajectoryPoint.hh"

#include "G4AttDefStore.hh"
#include "G4AttValue.hh"
#include "G4UnitsTable.hh"

G4Allocator<G4TrajectoryPoint>*& aTrajectoryPointAllocator() {
  static G4Allocator<G4TrajectoryPoint>* allocator = nullptr;
  return allocator;
}

const std::map<G4String, G4AttDef>* G4TrajectoryPoint::GetAttDefs() const {
  G4bool isNew = false;
  std::map<G4String, G4AttDef>* store = G4AttDefStore::GetInstance("G4TrajectoryPoint", isNew);
  // The entry is written only when the shared store is first created.
  if (isNew) {
    (*store)["Pos"] = G4AttDef("Pos", "Position", "Physics", "G4BestUnit", "G4ThreeVector");
  }
  return store;
}

std::vector<G4AttValue>* G4TrajectoryPoint::CreateAttValues() const {
  return new std::vector<G4AttValue>{G4AttValue("Pos", G4BestUnit(fPosition, "Length"), "")};
}
