/*
 * Walks a straight segment through the geometry with a navigator and reports it to a visitor piece
 * by piece. Parts outside the world volume are reported with fOutside. Each part inside is
 * reported with the path of placed volumes containing it, outermost first, and the normal of the
 * boundary crossed to enter it. A visitor returning false stops the walk.
 */
#include "detail/GeometryLine.hh"

#include "G4LogicalVolume.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VSolid.hh"

namespace detail {

namespace {

// Boundaries one line may cross before it is given up: far more than any picture of this
// geometry needs (a line along a silicon plane crosses a few hundred).
constexpr G4int kMaxPieces = 100000;

}  // namespace

GeometryLine::GeometryLine(G4VPhysicalVolume& world) : fWorld(world) {
  fNavigator.SetWorldVolume(&world);
}

// GetVolume(0) is the deepest volume, so indexing with depth - level puts the world first in
// fPath.
void GeometryLine::UpdatePath() {
  fPath.clear();
  const G4int depth = fTouchable.GetHistoryDepth();
  // A point outside every volume leaves the path empty.
  if (fTouchable.GetVolume(0) == nullptr) return;
  for (G4int level = 0; level <= depth; ++level) {
    const G4VPhysicalVolume* volume = fTouchable.GetVolume(depth - level);
    // Replicas are identified by their replica number, and other volumes by their copy number.
    fPath.push_back({volume, volume->IsReplicated() ? fTouchable.GetReplicaNumber(depth - level)
                                                    : volume->GetCopyNo()});
  }
}

void GeometryLine::Follow(const G4ThreeVector& from, const G4ThreeVector& to,
                          const Visitor& visit) {
  const G4double length = (to - from).mag();
  // A zero-length segment visits nothing.
  if (length <= 0.) return;
  const G4ThreeVector direction = (to - from) / length;
  // The world is placed without rotation or translation.
  const G4VSolid& worldSolid = *fWorld.GetLogicalVolume()->GetSolid();
  G4double enter = 0.;
  if (worldSolid.Inside(from) == kOutside) enter = worldSolid.DistanceToIn(from, direction);
  // Also covers a segment that misses the world, where DistanceToIn returns a distance beyond any
  // length.
  if (enter >= length) {
    visit({0., length, fOutside, G4ThreeVector()});
    return;
  }
  G4ThreeVector normal;
  if (enter > 0.) {
    if (!visit({0., enter, fOutside, G4ThreeVector()})) return;
    // SurfaceNormal points out of the world, so it is flipped to give the normal crossed on entry.
    normal = -worldSolid.SurfaceNormal(from + enter * direction);
  }
  const G4double leave =
      std::min(length, enter + worldSolid.DistanceToOut(from + enter * direction, direction));

  G4double travelled = enter;
  G4ThreeVector point = from + enter * direction;
  // The first location is a fresh search; later ones pass true to search relative to the previous
  // location.
  fNavigator.LocateGlobalPointAndUpdateTouchable(point, direction, &fTouchable, false);
  UpdatePath();
  // When the cap is hit, the inside pieces stop short of leave, but the trailing outside piece is
  // still visited.
  for (G4int piece = 0; piece < kMaxPieces && travelled < leave; ++piece) {
    G4double safety = 0.;
    const G4double step = fNavigator.ComputeStep(point, direction, leave - travelled, safety);
    const G4double end = std::min(leave, travelled + step);
    if (!visit({travelled, end, fPath, normal})) return;
    if (end >= leave) break;
    travelled = end;
    point = from + travelled * direction;
    // Marking the step as limited by geometry makes the next location step across the boundary
    // into the next volume.
    fNavigator.SetGeometricallyLimitedStep();
    fNavigator.LocateGlobalPointAndUpdateTouchable(point, direction, &fTouchable, true);
    G4bool valid = false;
    normal = fNavigator.GetGlobalExitNormal(point, &valid);
    // An unavailable exit normal is reported as a zero vector.
    if (!valid) normal = G4ThreeVector();
    UpdatePath();
  }
  if (leave < length) visit({leave, length, fOutside, G4ThreeVector()});
}

}  // namespace detail
