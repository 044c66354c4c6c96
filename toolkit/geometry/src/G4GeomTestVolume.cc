/*
 * Overlap checks for one physical volume. The single-level form checks each direct daughter of the
 * target's logical volume with the stored point count, tolerance and verbosity. The recursive form
 * hands the whole tree to the shared checker, passing sLevel and depth through.
 */
#include "G4GeomTestVolume.hh"

#include "G4LogicalVolume.hh"
#include "G4VPhysicalVolume.hh"
#include "detail/OverlapCheck.hh"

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

void G4GeomTestVolume::TestRecursiveOverlap(G4int sLevel, G4int depth) {
  detail::CheckTreeOverlaps(*fTarget->GetLogicalVolume(), sLevel, depth, fResolution, fTolerance,
                            fVerbosity, fMaxErr);
}
