// The geometry of a Cartesian replica: nReplicas slices of equal width along one axis of the
// mother, copy i centred at -width (n - 1) / 2 + i width + offset. Finds the copy holding a
// point (deciding by the direction of motion on a shared face) and sets a copy's number and
// translation on the replica volume, as the navigator does when it enters the copy.

#ifndef detail_ReplicaSlices_hh
#define detail_ReplicaSlices_hh

#include "G4ThreeVector.hh"
#include "geomdefs.hh"

class G4VPhysicalVolume;

namespace detail {

struct ReplicaSlices {
  int axis;  // 0, 1, 2 for kXAxis, kYAxis, kZAxis
  int count;
  double width;
  double offset;

  static ReplicaSlices Of(const G4VPhysicalVolume& replica);

  double Centre(int i) const { return -width * (count - 1) / 2 + i * width + offset; }
  G4ThreeVector Translation(int i) const;
  // The copy holding the coordinate c, -1 outside all of them. On a face shared by two
  // copies (within halfTolerance) the direction component picks the copy moved into.
  int Index(double c, double direction, bool useDirection, double halfTolerance) const;
  // Sets copy i's number and translation on the replica volume.
  void Apply(G4VPhysicalVolume& replica, int i) const;
};

}  // namespace detail

#endif
