// The overlap check of a placement, as Geant4 runs it: points sampled on the daughter's
// surface must lie inside the mother and outside every sister; a sister point inside the
// daughter reveals a sister fully enclosed by it. Each kind of overlap is reported once, with
// the largest depth found, as a G4Exception warning "GeomVol1002".

#ifndef detail_OverlapCheck_hh
#define detail_OverlapCheck_hh

#include "globals.hh"

class G4VPhysicalVolume;

namespace detail {

// True when an overlap deeper than tolerance was found. res points are sampled; at most
// maxErrors overlap reports are printed.
bool CheckPlacementOverlaps(const G4VPhysicalVolume& placement, G4int res, G4double tolerance,
                            G4bool verbose, G4int maxErrors);

}  // namespace detail

#endif
