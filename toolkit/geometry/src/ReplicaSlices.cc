/*
 * Maps a replicated volume's equal slices along one axis to copy numbers and placements. Of reads
 * the replication data, Index turns a coordinate into a copy, and Apply moves the single shared
 * physical volume onto a copy.
 */
#include "detail/ReplicaSlices.hh"

#include <cmath>

#include "G4VPhysicalVolume.hh"

namespace detail {

ReplicaSlices ReplicaSlices::Of(const G4VPhysicalVolume& replica) {
  EAxis axis;
  G4int n;
  G4double width, offset;
  G4bool consuming;
  replica.GetReplicationData(axis, n, width, offset, consuming);
  return ReplicaSlices{static_cast<int>(axis), n, width, offset};
}

G4ThreeVector ReplicaSlices::Translation(int i) const {
  G4ThreeVector t;
  t[axis] = Centre(i);
  return t;
}

int ReplicaSlices::Index(double c, double direction, bool useDirection,
                         double halfTolerance) const {
  // Copies are centred on offset. With offset 0, width 2 and count 5, low is -5, so c = 0 gives u
  // = 2.5 and copy 2.
  const double low = offset - width * count / 2;
  const double u = (c - low) / width;
  int i = static_cast<int>(std::floor(u));
  // Within tolerance of the face between copies i - 1 and i: the motion decides.
  const double fromLowerFace = (u - std::round(u)) * width;
  if (std::fabs(fromLowerFace) <= halfTolerance) {
    const int upper = static_cast<int>(std::round(u));
    i = (useDirection && direction < 0) ? upper - 1 : upper;
    // At an outer face the copy is clamped into range, unless the motion points outward, which
    // yields -1.
    if (i == count && !(useDirection && direction > 0)) i = count - 1;
    if (i == -1 && !(useDirection && direction < 0)) i = 0;
  }
  return (i >= 0 && i < count) ? i : -1;
}

void ReplicaSlices::Apply(G4VPhysicalVolume& replica, int i) const {
  replica.SetCopyNo(i);
  replica.SetTranslation(Translation(i));
}

}  // namespace detail
