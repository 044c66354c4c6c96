// The overlap check of a placement, as Geant4 runs it: points sampled on the daughter's
// surface must lie inside the mother and outside every sister; a sister point inside the
// daughter reveals a sister fully enclosed by it. Each kind of overlap is reported once, with
// the largest depth found, as a G4Exception warning "GeomVol1002". The check of a whole tree
// (/geometry/test/run) runs it on every placement below a volume.

#ifndef detail_OverlapCheck_hh
#define detail_OverlapCheck_hh

#include "globals.hh"

class G4LogicalVolume;
class G4VPhysicalVolume;

namespace detail {

// True when an overlap deeper than tolerance was found. res points are sampled; at most
// maxErrors overlap reports are printed.
bool CheckPlacementOverlaps(const G4VPhysicalVolume& placement, G4int res, G4double tolerance,
                            G4bool verbose, G4int maxErrors);

// The number of placements found overlapping in the tree below mother, checked from sLevel
// levels down to depth levels (-1: all) with CheckOverlaps(res, tolerance, verbose, maxErrors).
// A logical volume placed many times has its contents checked once.
G4int CheckTreeOverlaps(const G4LogicalVolume& mother, G4int sLevel, G4int depth, G4int res,
                        G4double tolerance, G4bool verbose, G4int maxErrors);

}  // namespace detail

#endif
