/*
 * Checks one placed volume by sampling points on its surface and moving them into the mother's
 * frame. The points are tested against the mother and against each sister at the same level.
 * Points that stick out of the mother, or reach into a sister, by more than the tolerance are
 * gathered per target and reported once with the deepest case. A sister that none of the points
 * reaches is tested in reverse with one of its own surface points. All reports share a counter
 * capped at maxErrors. A tree walk applies the check to the daughters of nested logical volumes.
 */
#include "detail/OverlapCheck.hh"

#include <set>
#include <vector>

#include "G4AffineTransform.hh"
#include "G4LogicalVolume.hh"
#include "G4UnitsTable.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VSolid.hh"

namespace detail {

namespace {

// Counts every hit but keeps only the largest depth and its point. Because the comparison is
// strict, ties keep the earlier point.
struct Worst {
  G4int cases = 0;
  G4double depth = 0.;
  G4ThreeVector point;
  void Add(G4double d, const G4ThreeVector& p) {
    ++cases;
    if (d > depth) {
      depth = d;
      point = p;
    }
  }
};

G4AffineTransform LocalToMother(const G4VPhysicalVolume& pv) {
  return G4AffineTransform(pv.GetRotation(), pv.GetTranslation());
}

G4String Label(const G4VPhysicalVolume& pv) {
  return pv.GetName() + ":" + std::to_string(pv.GetCopyNo()) + " (" +
         pv.GetLogicalVolume()->GetSolid()->GetEntityType() + ")";
}

class Reporter {
 public:
  Reporter(G4int maxErrors) : fMaxErrors(maxErrors) {}
  // Up to maxErrors warnings are reported, and the last allowed one gets a note appended. For
  // example, with maxErrors 2 the first is plain, the second carries the note, and the third is
  // dropped. With 0, nothing is reported.
  void Report(G4ExceptionDescription& ed) {
    if (fReports >= fMaxErrors) return;
    if (++fReports == fMaxErrors) {
      ed << "\nNOTE: Reached maximum fixed number -" << fMaxErrors
         << "- of overlaps reports for this volume !";
    }
    G4Exception("G4PVPlacement::CheckOverlaps()", "GeomVol1002", JustWarning, ed);
  }

 private:
  G4int fMaxErrors;
  G4int fReports = 0;
};

}  // namespace

bool CheckPlacementOverlaps(const G4VPhysicalVolume& placement, G4int res, G4double tolerance,
                            G4bool verbose, G4int maxErrors) {
  G4LogicalVolume* mother = placement.GetMotherLogical();
  // A placement without a mother, or a non-positive res, is not checked and reports no overlap.
  if (mother == nullptr || res <= 0) return false;
  const G4VSolid* solid = placement.GetLogicalVolume()->GetSolid();
  const G4VSolid* motherSolid = mother->GetSolid();
  const G4AffineTransform toMother = LocalToMother(placement);
  if (verbose) G4cout << "Checking overlaps for volume " << Label(placement) << " ... ";

  std::vector<G4ThreeVector> points(res);
  // The points are sampled once and reused for the mother test and for every sister test.
  for (G4ThreeVector& p : points) p = toMother.TransformPoint(solid->GetPointOnSurface());

  Worst protrusion;
  for (const G4ThreeVector& p : points) {
    // Only points outside the mother count; DistanceToIn then gives how far each one sticks out.
    if (motherSolid->Inside(p) != kOutside) continue;
    const G4double depth = motherSolid->DistanceToIn(p);
    if (depth > tolerance) protrusion.Add(depth, p);
  }

  Reporter reporter(maxErrors);
  bool overlapping = false;
  if (protrusion.cases > 0) {
    overlapping = true;
    if (verbose) G4cout << G4endl;
    G4ExceptionDescription ed;
    ed << "Overlap with mother volume !\n"
       << "         Overlap is detected for volume " << Label(placement) << "\n"
       << "         with its mother volume " << mother->GetName() << " ("
       << motherSolid->GetEntityType() << ")\n"
       << "         at mother local point " << protrusion.point << ", overlapping by "
       << G4BestUnit(protrusion.depth, "Length") << " (max of " << protrusion.cases << " cases)";
    reporter.Report(ed);
  }

  for (std::size_t i = 0; i < mother->GetNoDaughters(); ++i) {
    const G4VPhysicalVolume* sister = mother->GetDaughter(i);
    // The volume itself and replicated sisters are skipped.
    if (sister == &placement || sister->IsReplicated()) continue;
    const G4VSolid* sisterSolid = sister->GetLogicalVolume()->GetSolid();
    const G4AffineTransform sisterToMother = LocalToMother(*sister);
    Worst intrusion;
    for (const G4ThreeVector& p : points) {
      // The test runs in the sister's own frame, so the reported point is sister-local. Only
      // points strictly inside count, with their depth taken from DistanceToOut.
      const G4ThreeVector local = sisterToMother.InverseTransformPoint(p);
      if (sisterSolid->Inside(local) != kInside) continue;
      const G4double depth = sisterSolid->DistanceToOut(local);
      if (depth > tolerance) intrusion.Add(depth, local);
    }
    if (intrusion.cases > 0) {
      overlapping = true;
      if (verbose) G4cout << G4endl;
      G4ExceptionDescription ed;
      ed << "Overlap with volume already placed !\n"
         << "         Overlap is detected for volume " << Label(placement) << " with "
         << Label(*sister) << "\n"
         << "         local point " << intrusion.point
         << ", overlapping by at least: " << G4BestUnit(intrusion.depth, "Length") << " (max of "
         << intrusion.cases << " cases)";
      reporter.Report(ed);
      // Once an intrusion has been found, the enclosure test below is skipped for this sister.
      continue;
    }
    // A sister entirely inside this volume leaves no point of ours inside it.
    const G4ThreeVector sisterPoint = toMother.InverseTransformPoint(
        sisterToMother.TransformPoint(sisterSolid->GetPointOnSurface()));
    // Only a single sister point is tried. It must be strictly inside, and deeper than the
    // tolerance, to count as enclosure.
    if (solid->Inside(sisterPoint) == kInside && solid->DistanceToOut(sisterPoint) > tolerance) {
      overlapping = true;
      if (verbose) G4cout << G4endl;
      G4ExceptionDescription ed;
      ed << "Overlap with volume already placed !\n"
         << "          Overlap is detected for volume " << Label(placement) << "\n"
         << "          apparently fully encapsulating volume " << Label(*sister) << "\n"
         << "          at the same level !";
      reporter.Report(ed);
    }
  }
  if (verbose && !overlapping) G4cout << "OK! " << G4endl;
  return overlapping;
}

namespace {

G4int CheckDaughters(const G4LogicalVolume& mother, G4int sLevel, G4int depth, G4int res,
                     G4double tolerance, G4bool verbose, G4int maxErrors,
                     std::set<const G4LogicalVolume*>& tested) {
  // Negative depth means no limit, since it is passed down unchanged and never reaches 0. The
  // tested set ensures that a logical volume reached again is not walked a second time.
  if (depth == 0 || !tested.insert(&mother).second) return 0;
  G4int overlapping = 0;
  for (std::size_t i = 0; i < mother.GetNoDaughters(); ++i) {
    G4VPhysicalVolume* daughter = mother.GetDaughter(i);
    // sLevel counts the levels to skip before checking starts. For example, with sLevel 0 and
    // depth 1, the mother's daughters are checked, and the recursion returns at depth 0.
    if (sLevel <= 0 && daughter->CheckOverlaps(res, tolerance, verbose, maxErrors)) {
      ++overlapping;
    }
    overlapping +=
        CheckDaughters(*daughter->GetLogicalVolume(), sLevel - 1, depth < 0 ? depth : depth - 1,
                       res, tolerance, verbose, maxErrors, tested);
  }
  return overlapping;
}

}  // namespace

G4int CheckTreeOverlaps(const G4LogicalVolume& mother, G4int sLevel, G4int depth, G4int res,
                        G4double tolerance, G4bool verbose, G4int maxErrors) {
  // The visited set starts empty on each call.
  std::set<const G4LogicalVolume*> tested;
  return CheckDaughters(mother, sLevel, depth, res, tolerance, verbose, maxErrors, tested);
}

}  // namespace detail
