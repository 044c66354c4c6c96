/*
 * Builds a one-axis voxel index over a logical volume's daughters. Each daughter's bounding box,
 * taken into the mother's frame, is spread over equal slabs of the mother's extent. The axis
 * chosen is the one giving the fewest daughter-slab entries in total. Per-slab lists are flattened
 * into fIndices, with fOffsets marking slab starts, and LogicalVolumeVoxels keeps the result on
 * the volume.
 */
#include "detail/VoxelSlabs.hh"

#include <algorithm>
#include <array>
#include <cmath>

#include "G4AffineTransform.hh"
#include "G4LogicalVolume.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VSolid.hh"

namespace detail {

namespace {
struct Extent {
  G4ThreeVector lo, hi;
};

Extent DaughterExtent(const G4VPhysicalVolume& pv) {
  G4ThreeVector lo, hi;
  pv.GetLogicalVolume()->GetSolid()->BoundingLimits(lo, hi);
  const G4AffineTransform toMother(pv.GetRotation(), pv.GetTranslation());
  Extent e{G4ThreeVector(kInfinity, kInfinity, kInfinity),
           G4ThreeVector(-kInfinity, -kInfinity, -kInfinity)};
  // All eight corners are transformed, since a rotation can make any of them extreme. Bits 0, 1
  // and 2 of corner choose hi or lo on x, y and z.
  for (int corner = 0; corner < 8; ++corner) {
    const G4ThreeVector q = toMother.TransformPoint(G4ThreeVector((corner & 1) ? hi.x() : lo.x(),
                                                                  (corner & 2) ? hi.y() : lo.y(),
                                                                  (corner & 4) ? hi.z() : lo.z()));
    for (int a = 0; a < 3; ++a) {
      e.lo[a] = std::min(e.lo[a], q[a]);
      e.hi[a] = std::max(e.hi[a], q[a]);
    }
  }
  return e;
}
}  // namespace

int VoxelSlabs::SlabIndex(double coordinate) const {
  const int k = static_cast<int>(std::floor((coordinate - fMin) / fWidth));
  // Coordinates beyond the mother's extent fall into the first or last slab.
  return std::clamp(k, 0, fCount - 1);
}

std::unique_ptr<VoxelSlabs> VoxelSlabs::Build(const G4LogicalVolume& mother, double tolerance) {
  const int n = static_cast<int>(mother.GetNoDaughters());
  // With too few daughters, or daughters that are not plain placements, no slabs are built and
  // null is returned.
  if (n < kMinDaughters || mother.CharacteriseDaughters() != kNormal) return nullptr;
  std::vector<Extent> extents;
  extents.reserve(n);
  for (int i = 0; i < n; ++i) extents.push_back(DaughterExtent(*mother.GetDaughter(i)));
  G4ThreeVector mlo, mhi;
  mother.GetSolid()->BoundingLimits(mlo, mhi);

  // Twice the daughter count, kept between 4 and 1000: for example, 10 daughters give 20 slabs.
  const int count = std::clamp(2 * n, 4, 1000);
  auto slot = [&](double coordinate, double lo, double width) {
    return std::clamp(static_cast<int>(std::floor((coordinate - lo) / width)), 0, count - 1);
  };
  // Total candidates over all slabs for each axis; the smallest wins.
  std::array<long, 3> totals{};
  for (int a = 0; a < 3; ++a) {
    const double width = (mhi[a] - mlo[a]) / count;
    for (const Extent& e : extents) {
      totals[a] +=
          slot(e.hi[a] + tolerance, mlo[a], width) - slot(e.lo[a] - tolerance, mlo[a], width) + 1;
    }
  }
  const int axis =
      static_cast<int>(std::min_element(totals.begin(), totals.end()) - totals.begin());

  auto slabs = std::make_unique<VoxelSlabs>();
  slabs->fAxis = axis;
  slabs->fMin = mlo[axis];
  slabs->fWidth = (mhi[axis] - mlo[axis]) / count;
  slabs->fCount = count;
  slabs->fDaughters = n;
  std::vector<std::vector<int>> lists(count);
  for (int i = 0; i < n; ++i) {
    const int first = slot(extents[i].lo[axis] - tolerance, slabs->fMin, slabs->fWidth);
    const int last = slot(extents[i].hi[axis] + tolerance, slabs->fMin, slabs->fWidth);
    for (int k = first; k <= last; ++k) lists[k].push_back(i);
  }
  // The daughters of slab k are fIndices from fOffsets[k] up to fOffsets[k+1], so fOffsets holds
  // count + 1 entries.
  slabs->fOffsets.push_back(0);
  for (const auto& list : lists) {
    slabs->fIndices.insert(slabs->fIndices.end(), list.begin(), list.end());
    slabs->fOffsets.push_back(static_cast<int>(slabs->fIndices.size()));
  }
  return slabs;
}

const VoxelSlabs* LogicalVolumeVoxels::Get(const G4LogicalVolume& lv) {
  return lv.fVoxels.get();
}

void LogicalVolumeVoxels::Set(G4LogicalVolume& lv, std::unique_ptr<VoxelSlabs> slabs) {
  lv.fVoxels = std::move(slabs);
}

}  // namespace detail
