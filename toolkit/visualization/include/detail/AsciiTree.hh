// The geometry tree printed as text ("ATree"), with Geant4's ASCIITree verbosity levels:
// verbosity % 10 sets the detail per volume (0 names, 1 logical volume, 2 solid, 3 volume and
// density, 5 daughter-subtracted volume and mass, 6 placement), >= 4 adds the mass of the
// whole tree at the end, and below 10 the contents of a logical volume placed again are
// printed only at its first placement.

#ifndef detail_AsciiTree_hh
#define detail_AsciiTree_hh

#include <ostream>
#include <set>

#include "globals.hh"

class G4VPhysicalVolume;
class G4LogicalVolume;

namespace detail {

class AsciiTree {
 public:
  explicit AsciiTree(G4int verbosity) : fVerbosity(verbosity) {}

  void Print(std::ostream& out, G4VPhysicalVolume& top);

 private:
  void PrintGuidance(std::ostream& out) const;
  void PrintVolume(std::ostream& out, G4VPhysicalVolume& pv, G4int depth);

  G4int fVerbosity;
  std::set<const G4LogicalVolume*> fExpanded;
};

}  // namespace detail

#endif
