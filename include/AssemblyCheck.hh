// AssemblyCheck: the check, at every construction, that each volume placed directly in the world
// lies inside the world and overlaps none of the others, so that sizes that cannot be built
// together are refused before any event runs. Like the toolkit's overlap test
// (/geometry/test/run) it samples points on each volume's surface and asks the other solids
// where they lie, but only one level deep: the insides of the modules are fixed by their layout,
// and the CsI ring builds its envelope around its crystals. The random engine's state is
// restored afterwards, so the check leaves the simulated events unchanged.

#ifndef AssemblyCheck_hh
#define AssemblyCheck_hh

#include <optional>

#include "globals.hh"

class G4LogicalVolume;

class AssemblyCheck {
 public:
  struct Fault {
    G4String volume;  // the placement whose surface point is misplaced
    G4String other;   // the placement it reaches into, or empty when it leaves the world
  };

  // Samples pointsPerVolume points on the surface of every daughter of world.
  static std::optional<Fault> FindFault(const G4LogicalVolume& world, G4int pointsPerVolume);
};

#endif
