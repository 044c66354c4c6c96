#include "G4GeomTestVolume.hh"

#include "G4LogicalVolume.hh"
#include "G4VPhysicalVolume.hh"

G4GeomTestVolume::G4GeomTestVolume(G4VPhysicalVolume* theTarget, G4double theTolerance,
                                   G4int numberOfPoints, G4bool theVerbosity)
    : fTarget(theTarget),
      fTolerance(theTolerance),
      fResolution(numberOfPoints),
      fVerbosity(theVerbosity) {}

void G4GeomTestVolume::TestOverlapInTree() const {
  G4LogicalVolume* mother = fTarget->GetLogicalVolume();
  for (std::size_t i = 0; i < mother->GetNoDaughters(); ++i) {
    mother->GetDaughter(i)->CheckOverlaps(fResolution, fTolerance, fVerbosity, fMaxErr);
  }
}

G4int G4GeomTestVolume::TestRecursiveOverlap(G4int sLevel, G4int depth) {
  std::set<G4LogicalVolume*> tested;
  return TestDaughters(fTarget->GetLogicalVolume(), sLevel, depth, tested);
}

G4int G4GeomTestVolume::TestDaughters(G4LogicalVolume* mother, G4int sLevel, G4int depth,
                                      std::set<G4LogicalVolume*>& tested) {
  if (depth == 0 || !tested.insert(mother).second) return 0;
  G4int overlapping = 0;
  for (std::size_t i = 0; i < mother->GetNoDaughters(); ++i) {
    G4VPhysicalVolume* daughter = mother->GetDaughter(i);
    if (sLevel <= 0 && daughter->CheckOverlaps(fResolution, fTolerance, fVerbosity, fMaxErr)) {
      ++overlapping;
    }
    overlapping += TestDaughters(daughter->GetLogicalVolume(), sLevel - 1,
                                 depth < 0 ? depth : depth - 1, tested);
  }
  return overlapping;
}
