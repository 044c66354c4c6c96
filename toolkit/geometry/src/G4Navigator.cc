/*
 * Locates points in the volume hierarchy and computes steps to the next boundary.
 * LocateGlobalPointAndSetup climbs out of volumes that no longer hold the point and descends into
 * daughters through DescendOnce, keeping the path in fHistory. ComputeStep measures the exit from
 * the current volume and the entry into its daughters, through ComputeDaughterStep. It records the
 * planned crossing in fEntering, fExiting, fCandidate and the step normal. The next relative
 * locate after a geometry-limited step performs that crossing before searching. Consecutive
 * near-zero steps are counted and lead to a push or to aborting the event.
 */
#include "G4Navigator.hh"

#include <algorithm>
#include <ostream>

#include "G4GeometryTolerance.hh"
#include "G4LogicalVolume.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VSolid.hh"
#include "detail/ReplicaSlices.hh"
#include "detail/VoxelSlabs.hh"

namespace {

// Consecutive zero steps before the navigator pushes the track, and before it gives up.
constexpr G4int kZeroStepsBeforePush = 10;
constexpr G4int kZeroStepsBeforeAbandon = 25;

G4AffineTransform DaughterToMother(const G4VPhysicalVolume& pv) {
  return G4AffineTransform(pv.GetRotation(), pv.GetTranslation());
}

// Whether a point on the solid's surface moves out of it along v.
G4bool Leaving(const G4VSolid& solid, const G4ThreeVector& p, const G4ThreeVector& v) {
  // The test is strictly positive, so motion tangent to the surface does not count as leaving.
  return solid.SurfaceNormal(p).dot(v) > 0;
}

// Whether the point counts as inside the solid, deciding on the surface by the motion.
G4bool Holds(const G4VSolid& solid, const G4ThreeVector& p, const G4ThreeVector& v,
             G4bool considerDirection) {
  const EInside in = solid.Inside(p);
  if (in == kInside) return true;
  if (in == kOutside) return false;
  // On the surface the point is held only when it moves inward. Tangent motion does not count, so
  // a tangent track is not placed into a daughter.
  return !considerDirection || solid.SurfaceNormal(p).dot(v) < 0;
}

}  // namespace

G4Navigator::G4Navigator()
    : fHalfTolerance(0.5 * G4GeometryTolerance::GetInstance()->GetSurfaceTolerance()) {}

void G4Navigator::SetWorldVolume(G4VPhysicalVolume* pWorld) {
  fTopPhysical = pWorld;
  // Rebuilds the history so that level 0 is the new world.
  ResetStackAndState();
}

void G4Navigator::ResetStackAndState() {
  fHistory.Clear();
  fHistory.SetFirstEntry(fTopPhysical);
  fWasLimitedByGeometry = fEntering = fExiting = false;
  fEnteredDaughter = fExitedMother = false;
  // Clearing fCandidate and fBlocked drops any crossing planned by ComputeStep.
  fCandidate = fBlocked = Candidate();
  fStepExitNormalValid = fCrossedNormalValid = false;
  fNumberZeroSteps = 0;
  fLocatedOutsideWorld = false;
}

G4bool G4Navigator::InsideTop(const G4ThreeVector& point, const G4ThreeVector* direction,
                              G4bool considerDirection) const {
  const G4AffineTransform& toLocal = fHistory.GetTopTransform();
  const G4VSolid& solid = *fHistory.GetTopVolume()->GetLogicalVolume()->GetSolid();
  const G4ThreeVector lp = toLocal.TransformPoint(point);
  const EInside in = solid.Inside(lp);
  if (in == kInside) return true;
  if (in == kOutside) return false;
  // On the surface the point stays in the top volume unless it is moving out. The direction is
  // dereferenced only when considerDirection is true, and that requires a direction.
  return !(considerDirection && Leaving(solid, lp, toLocal.TransformAxis(*direction)));
}

void G4Navigator::ExitTop() {
  // Remembers the volume and copy just left, so DescendOnce does not re-enter it while the point
  // still sits on its surface.
  fBlocked = Candidate{fHistory.GetTopVolume(), fHistory.GetTopReplicaNo()};
  fHistory.BackLevel();
  fExitedMother = true;
}

void G4Navigator::EnterCandidate(const Candidate& candidate) {
  if (candidate.volume->IsReplicated()) {
    // Apply sets up the shared replica volume for this copy before NewLevel reads its rotation and
    // translation. That way the level's transform matches the copy.
    detail::ReplicaSlices::Of(*candidate.volume).Apply(*candidate.volume, candidate.replicaNo);
    fHistory.NewLevel(candidate.volume, kReplica, candidate.replicaNo);
  } else {
    fHistory.NewLevel(candidate.volume, kNormal, candidate.volume->GetCopyNo());
  }
  fEnteredDaughter = true;
}

// Enters at most one level: the first daughter found holding the point, tried in voxel-slab order
// or in placement order.
G4bool G4Navigator::DescendOnce(const G4ThreeVector& point, const G4ThreeVector* direction,
                                G4bool considerDirection) {
  const G4LogicalVolume& mother = *fHistory.GetTopVolume()->GetLogicalVolume();
  if (mother.GetNoDaughters() == 0) return false;
  const G4AffineTransform& toLocal = fHistory.GetTopTransform();
  const G4ThreeVector lp = toLocal.TransformPoint(point);
  const G4ThreeVector lv = direction ? toLocal.TransformAxis(*direction) : G4ThreeVector();

  // Replica copies are found by index arithmetic along the slicing axis instead of by testing each
  // copy.
  if (mother.CharacteriseDaughters() == kReplica) {
    G4VPhysicalVolume* replica = mother.GetDaughter(0);
    const auto slices = detail::ReplicaSlices::Of(*replica);
    const int a = slices.axis;
    int i = slices.Index(lp[a], lv[a], considerDirection, fHalfTolerance);
    // Example: width 10, copy 2 centred at 25 and blocked, local coordinate 30. Then c=5 and copy
    // 3 is tried, because |5|-5=0 lies within tolerance. If the point is off that face, or the
    // neighbour index is out of range, no copy is entered.
    if (i >= 0 && replica == fBlocked.volume && i == fBlocked.replicaNo) {
      // Just left copy i through a face shared with a neighbour: the neighbour holds the point.
      const double c = lp[a] - slices.Centre(i);
      i = (c > 0) ? i + 1 : i - 1;
      if (std::fabs(std::fabs(c) - slices.width / 2) > fHalfTolerance || i < 0 ||
          i >= slices.count) {
        return false;
      }
    }
    if (i < 0) return false;
    const G4VSolid& slice = *replica->GetLogicalVolume()->GetSolid();
    if (!Holds(slice, lp - slices.Translation(i), lv, considerDirection)) return false;
    EnterCandidate(Candidate{replica, i});
    return true;
  }

  const auto* voxels = detail::LogicalVolumeVoxels::Get(mother);
  auto tryDaughter = [&](G4int d) {
    G4VPhysicalVolume* pv = mother.GetDaughter(d);
    // The volume just exited is skipped, so a point on its surface is not placed back into it.
    if (pv == fBlocked.volume) return false;
    const G4AffineTransform toMother = DaughterToMother(*pv);
    return Holds(*pv->GetLogicalVolume()->GetSolid(), toMother.InverseTransformPoint(lp),
                 toMother.InverseTransformAxis(lv), considerDirection);
  };
  if (voxels != nullptr) {
    // With voxels, only the daughters listed for the point's slab are tested. Otherwise every
    // daughter is tested.
    const int k = voxels->SlabIndex(lp[voxels->Axis()]);
    for (const int* d = voxels->CandidatesBegin(k); d != voxels->CandidatesEnd(k); ++d) {
      if (tryDaughter(*d)) {
        EnterCandidate(Candidate{mother.GetDaughter(*d), -1});
        return true;
      }
    }
    return false;
  }
  for (std::size_t d = 0; d < mother.GetNoDaughters(); ++d) {
    if (tryDaughter(static_cast<G4int>(d))) {
      EnterCandidate(Candidate{mother.GetDaughter(d), -1});
      return true;
    }
  }
  return false;
}

G4VPhysicalVolume* G4Navigator::LocateGlobalPointAndSetup(const G4ThreeVector& point,
                                                          const G4ThreeVector* direction,
                                                          const G4bool pRelativeSearch,
                                                          const G4bool ignoreDirection) {
  if (fTopPhysical == nullptr) {
    G4Exception("G4Navigator::LocateGlobalPointAndSetup()", "GeomNav0002", FatalException,
                "No world volume has been set for the navigator.");
    return nullptr;
  }
  // The motion direction only matters for surface points, and only when a direction is given and
  // not ignored.
  const G4bool considerDirection = (direction != nullptr) && !ignoreDirection;
  fEnteredDaughter = fExitedMother = false;
  fCrossedNormalValid = false;
  fBlocked = Candidate();
  fLocatedOutsideWorld = false;

  if (!pRelativeSearch) {
    ResetStackAndState();
  } else if (fWasLimitedByGeometry) {
    fWasLimitedByGeometry = false;
    if (fExiting) {
      fCrossedNormal = fStepExitNormal;
      fCrossedNormalValid = fStepExitNormalValid;
      if (fHistory.GetDepth() == 0) {
        fExiting = false;
        fExitedMother = true;
        fLocatedOutsideWorld = true;
        return nullptr;
      }
      ExitTop();
    } else if (fEntering) {
      fCrossedNormal = fStepExitNormal;
      fCrossedNormalValid = fStepExitNormalValid;
      EnterCandidate(fCandidate);
    }
  }
  fEntering = fExiting = false;

  // Climbs until the top volume holds the point, then descends as far as daughters hold it.
  // fBlocked is cleared after each descent, so it only guards the level just left.
  while (!InsideTop(point, direction, considerDirection)) {
    if (fHistory.GetDepth() == 0) {
      fExitedMother = true;
      fLocatedOutsideWorld = true;
      return nullptr;
    }
    ExitTop();
  }
  while (DescendOnce(point, direction, considerDirection)) fBlocked = Candidate();
  fBlocked = Candidate();
  // Cached in the located volume's frame for later queries.
  fLastLocatedPointLocal = fHistory.GetTopTransform().TransformPoint(point);
  return fHistory.GetTopVolume();
}

G4VPhysicalVolume* G4Navigator::ResetHierarchyAndLocate(const G4ThreeVector& point,
                                                        const G4ThreeVector& direction,
                                                        const G4TouchableHistory& h) {
  // Resetting clears any pending crossing, so the relative search only climbs and descends from
  // the copied history.
  ResetStackAndState();
  fHistory = *h.GetHistory();
  return LocateGlobalPointAndSetup(point, &direction, true, false);
}

void G4Navigator::LocateGlobalPointWithinVolume(const G4ThreeVector& position) {
  // The levels are not revisited: only the local point is refreshed and the pending crossing flags
  // are cleared.
  fLastLocatedPointLocal = fHistory.GetTopTransform().TransformPoint(position);
  fWasLimitedByGeometry = fEntering = fExiting = false;
  fEnteredDaughter = fExitedMother = false;
  fBlocked = Candidate();
  fLocatedOutsideWorld = false;
}

void G4Navigator::LocateGlobalPointAndUpdateTouchableHandle(const G4ThreeVector& position,
                                                            const G4ThreeVector& direction,
                                                            G4TouchableHandle& oldTouchable,
                                                            const G4bool RelativeSearch) {
  LocateGlobalPointAndSetup(position, &direction, RelativeSearch, false);
  // The old touchable still describes a point that stayed in its volume.
  if (!oldTouchable || !RelativeSearch || fEnteredDaughter || fExitedMother) {
    oldTouchable = CreateTouchableHistory();
  }
}

void G4Navigator::LocateGlobalPointAndUpdateTouchable(const G4ThreeVector& position,
                                                      const G4ThreeVector& direction,
                                                      G4VTouchable* touchableToUpdate,
                                                      const G4bool RelativeSearch) {
  G4VPhysicalVolume* pv = LocateGlobalPointAndSetup(position, &direction, RelativeSearch, false);
  touchableToUpdate->UpdateYourself(pv, &fHistory);
}

void G4Navigator::LocateGlobalPointAndUpdateTouchable(const G4ThreeVector& position,
                                                      G4VTouchable* touchableToUpdate,
                                                      const G4bool RelativeSearch) {
  // With no direction the search ignores motion, so surface points count as inside.
  G4VPhysicalVolume* pv = LocateGlobalPointAndSetup(position, nullptr, RelativeSearch, true);
  touchableToUpdate->UpdateYourself(pv, &fHistory);
}

G4double G4Navigator::DaughterSafety(const G4VPhysicalVolume& daughter,
                                     const G4ThreeVector& lp) const {
  return daughter.GetLogicalVolume()->GetSolid()->DistanceToIn(
      DaughterToMother(daughter).InverseTransformPoint(lp));
}

// Finds the nearest daughter entry within limit and the nearest isotropic daughter distance. When
// a daughter step does not exceed the best found so far, it sets fCandidate and fEntering, so a
// later equal step wins the tie.
G4Navigator::DaughterStep G4Navigator::ComputeDaughterStep(const G4LogicalVolume& mother,
                                                           const G4ThreeVector& lp,
                                                           const G4ThreeVector& lv, G4double limit,
                                                           G4bool wantStep) {
  DaughterStep result{limit, kInfinity};
  const std::size_t n = mother.GetNoDaughters();
  if (n == 0) return result;

  if (mother.CharacteriseDaughters() == kReplica) {
    // Only reached from the part of the mother outside all copies.
    G4VPhysicalVolume* replica = mother.GetDaughter(0);
    const auto slices = detail::ReplicaSlices::Of(*replica);
    const G4VSolid& slice = *replica->GetLogicalVolume()->GetSolid();
    for (int i = 0; i < slices.count; ++i) {
      const G4ThreeVector dp = lp - slices.Translation(i);
      result.safety = std::min(result.safety, slice.DistanceToIn(dp));
      if (!wantStep) continue;
      const G4double step = slice.DistanceToIn(dp, lv);
      if (step <= result.step) {
        result.step = step;
        fCandidate = Candidate{replica, i};
        fEntering = true;
      }
    }
    return result;
  }

  auto test = [&](G4int d) {
    G4VPhysicalVolume* pv = mother.GetDaughter(d);
    const G4AffineTransform toMother = DaughterToMother(*pv);
    const G4ThreeVector dp = toMother.InverseTransformPoint(lp);
    const G4VSolid& solid = *pv->GetLogicalVolume()->GetSolid();
    const G4double safety = solid.DistanceToIn(dp);
    result.safety = std::min(result.safety, safety);
    // The isotropic distance is a lower bound on the directional one, so a daughter farther away
    // than the best step cannot beat it.
    if (!wantStep || safety > result.step) return;
    const G4double step = solid.DistanceToIn(dp, toMother.InverseTransformAxis(lv));
    if (step <= result.step) {
      result.step = step;
      fCandidate = Candidate{pv, -1};
      fEntering = true;
    }
  };

  const auto* voxels = detail::LogicalVolumeVoxels::Get(mother);
  if (voxels == nullptr) {
    for (std::size_t d = 0; d < n; ++d) test(static_cast<G4int>(d));
    return result;
  }
  // fTested holds a stamp per daughter, so a daughter listed in several slabs is tested once per
  // call. Bumping fStamp invalidates every mark without clearing the array, which is cleared only
  // when the stamp wraps to 0.
  if (fTested.size() < n) fTested.assign(n, 0);
  if (++fStamp == 0) {
    std::fill(fTested.begin(), fTested.end(), 0);
    fStamp = 1;
  }
  const int a = voxels->Axis();
  const G4double x = lp[a], va = wantStep ? lv[a] : 0.;
  const int first = voxels->SlabIndex(x);
  // Daughters outside the first slab are at least as far as its faces.
  result.safety = std::max(0., std::min(x - voxels->SlabLow(first), voxels->SlabHigh(first) - x));
  // Slabs are walked in the direction of motion along the axis. With va=0, which includes every
  // safety-only call, only the first slab is visited.
  const int stride = (va > 0) ? 1 : -1;
  for (int k = first; k >= 0 && k < voxels->NumberOfSlabs(); k += stride) {
    if (k != first) {
      // This is the distance along the ray to the near face of slab k. Once it is beyond the best
      // step, no daughter in that slab can be nearer.
      const G4double enter = ((va > 0 ? voxels->SlabLow(k) : voxels->SlabHigh(k)) - x) / va;
      if (enter > result.step) break;
    }
    for (const int* d = voxels->CandidatesBegin(k); d != voxels->CandidatesEnd(k); ++d) {
      if (fTested[*d] == fStamp) continue;
      fTested[*d] = fStamp;
      test(*d);
    }
    if (va == 0.) break;
    const G4double leave = ((va > 0 ? voxels->SlabHigh(k) : voxels->SlabLow(k)) - x) / va;
    // Example: x=5 in slab [0,10] with va=1 gives leave=5. A best step of 3 ends the walk, because
    // later slabs start beyond it.
    if (result.step <= leave) break;
  }
  return result;
}

void G4Navigator::RecordEntryNormal(const G4ThreeVector& lp, G4double step,
                                    const G4ThreeVector& lv) {
  // Into the daughter: minus the daughter's outward normal at the entry point, made global.
  const G4ThreeVector motherPoint = lp + step * lv;
  G4AffineTransform toMother;
  if (fCandidate.volume->IsReplicated()) {
    const auto slices = detail::ReplicaSlices::Of(*fCandidate.volume);
    toMother = G4AffineTransform(slices.Translation(fCandidate.replicaNo));
  } else {
    toMother = DaughterToMother(*fCandidate.volume);
  }
  const G4ThreeVector inDaughter =
      -fCandidate.volume->GetLogicalVolume()->GetSolid()->SurfaceNormal(
          toMother.InverseTransformPoint(motherPoint));
  fStepExitNormal = GetLocalToGlobalTransform().TransformAxis(toMother.TransformAxis(inDaughter));
  fStepExitNormalValid = true;
}

G4double G4Navigator::ComputeStep(const G4ThreeVector& pGlobalPoint,
                                  const G4ThreeVector& pDirection,
                                  const G4double pCurrentProposedStepLength, G4double& pNewSafety) {
  // Clears the previous call's plan so that a stale candidate is never entered.
  fEntering = fExiting = false;
  fCandidate = Candidate();
  fStepExitNormalValid = false;
  const G4AffineTransform& toLocal = fHistory.GetTopTransform();
  const G4ThreeVector lp = toLocal.TransformPoint(pGlobalPoint);
  const G4ThreeVector lv = toLocal.TransformAxis(pDirection);
  const G4LogicalVolume& mother = *fHistory.GetTopVolume()->GetLogicalVolume();
  const G4VSolid& motherSolid = *mother.GetSolid();

  G4bool validExitNormal = false;
  G4ThreeVector exitNormal;
  const G4double motherStep =
      motherSolid.DistanceToOut(lp, lv, true, &validExitNormal, &exitNormal);
  G4double step = pCurrentProposedStepLength;
  // The mother limits the step when its exit is no farther than proposed. A daughter reached
  // within that distance then overrides it.
  if (motherStep <= step) {
    step = motherStep;
    fExiting = true;
  }
  const DaughterStep daughters = ComputeDaughterStep(mother, lp, lv, step, true);
  if (fEntering) {
    step = daughters.step;
    fExiting = false;
  }
  // The safety is the nearer of the mother's walls and any daughter, and it is never negative.
  pNewSafety = std::max(0., std::min(motherSolid.DistanceToOut(lp), daughters.safety));

  if (fExiting) {
    fStepExitNormal = GetLocalToGlobalTransform().TransformAxis(exitNormal);
    fStepExitNormalValid = true;
  } else if (fEntering) {
    RecordEntryNormal(lp, step, lv);
  }

  // Geometry sets no limit within the proposed length, and that is reported as kInfinity.
  if (!(fEntering || fExiting)) {
    fNumberZeroSteps = 0;
    return kInfinity;
  }
  // A step above half the tolerance counts as real motion and resets the zero-step count.
  if (step > fHalfTolerance) {
    fNumberZeroSteps = 0;
    return step;
  }
  // Zero steps: after a few in a row push the track a little, then give up on it.
  ++fNumberZeroSteps;
  // Example: the 11th to 25th consecutive zero steps are pushed. The 26th aborts the event and
  // returns the tiny step unchanged.
  if (fNumberZeroSteps > kZeroStepsBeforeAbandon) {
    G4ExceptionDescription ed;
    ed << "Track stuck or not moving at " << pGlobalPoint << " in volume "
       << fHistory.GetTopVolume()->GetName() << " after " << fNumberZeroSteps << " zero steps.";
    G4Exception("G4Navigator::ComputeStep()", "GeomNav1002", EventMustBeAborted, ed);
  } else if (fNumberZeroSteps > kZeroStepsBeforePush) {
    if (fWarnPush) {
      G4ExceptionDescription ed;
      ed << "Track stuck at " << pGlobalPoint << " in volume " << fHistory.GetTopVolume()->GetName()
         << ": pushed by " << 100 * 2 * fHalfTolerance << " mm.";
      G4Exception("G4Navigator::ComputeStep()", "GeomNav1002", JustWarning, ed);
    }
    // The push length is 100 times the full surface tolerance.
    step = 100 * 2 * fHalfTolerance;
  }
  return step;
}

G4double G4Navigator::ComputeSafety(const G4ThreeVector& globalpoint, const G4double,
                                    const G4bool) {
  const G4ThreeVector lp = fHistory.GetTopTransform().TransformPoint(globalpoint);
  const G4LogicalVolume& mother = *fHistory.GetTopVolume()->GetLogicalVolume();
  // The pending crossing from the last ComputeStep is saved here and restored after the daughter
  // query, so the next relative locate still performs it.
  const G4bool entering = fEntering, exiting = fExiting;
  const Candidate candidate = fCandidate;
  // With wantStep false only safeties are gathered, and the limit of 0 only seeds the unused step
  // field.
  const DaughterStep daughters = ComputeDaughterStep(mother, lp, G4ThreeVector(), 0., false);
  fEntering = entering;
  fExiting = exiting;
  fCandidate = candidate;
  return std::max(0., std::min(mother.GetSolid()->DistanceToOut(lp), daughters.safety));
}

G4TouchableHistory* G4Navigator::CreateTouchableHistory() const {
  // Outside the world the touchable holds no volume; the navigator keeps the world to restart.
  if (fLocatedOutsideWorld) return new G4TouchableHistory();
  return new G4TouchableHistory(fHistory);
}

G4TouchableHistory* G4Navigator::CreateTouchableHistory(const G4NavigationHistory* history) const {
  return new G4TouchableHistory(*history);
}

G4TouchableHandle G4Navigator::CreateTouchableHistoryHandle() const {
  return G4TouchableHandle(CreateTouchableHistory());
}

G4ThreeVector G4Navigator::GetGlobalExitNormal(const G4ThreeVector&, G4bool* valid) {
  // This is the normal recorded at the last crossing by a relative locate. It is invalid after an
  // absolute locate or after a step not limited by geometry.
  if (valid != nullptr) *valid = fCrossedNormalValid;
  return fCrossedNormalValid ? fCrossedNormal : G4ThreeVector();
}

G4ThreeVector G4Navigator::GetLocalExitNormal(G4bool* valid) {
  if (valid != nullptr) *valid = fCrossedNormalValid;
  if (!fCrossedNormalValid) return G4ThreeVector();
  // The normal is converted into the frame of the current top volume, which after entering is the
  // daughter just entered.
  return fHistory.GetTopTransform().TransformAxis(fCrossedNormal);
}

G4ThreeVector G4Navigator::GetLocalExitNormalAndCheck(const G4ThreeVector&, G4bool* valid) {
  return GetLocalExitNormal(valid);
}

G4int G4Navigator::SeverityOfZeroStepping(G4int* noZeroSteps) const {
  if (noZeroSteps != nullptr) *noZeroSteps = fNumberZeroSteps;
  // Example: 11 zero steps give 1, and 26 give 2.
  if (fNumberZeroSteps > kZeroStepsBeforeAbandon) return 2;
  return (fNumberZeroSteps > kZeroStepsBeforePush) ? 1 : 0;
}

void G4Navigator::PrintState() const {
  G4cout << "G4Navigator state: " << fHistory << "  entering " << fEntering << ", exiting "
         << fExiting << ", limited by geometry " << fWasLimitedByGeometry << G4endl;
}
