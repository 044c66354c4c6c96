// The navigator's acceleration structure for a mother volume with many daughters: the
// mother's extent along one axis cut into equal slabs, each listing the daughters whose
// bounding boxes reach into it. The axis is the one that leaves the fewest candidates per
// slab. A point needs only its slab's candidates; a ray walks the slabs it crosses in order
// and stops at the first slab that ends beyond the nearest hit found so far.

#ifndef detail_VoxelSlabs_hh
#define detail_VoxelSlabs_hh

#include <memory>
#include <vector>

#include "G4ThreeVector.hh"
#include "geomdefs.hh"

class G4LogicalVolume;

namespace detail {

class VoxelSlabs {
 public:
  // Mothers with fewer daughters are searched linearly.
  static constexpr int kMinDaughters = 4;

  // nullptr when the volume has too few daughters or a replica.
  static std::unique_ptr<VoxelSlabs> Build(const G4LogicalVolume& mother, double tolerance);

  int Axis() const { return fAxis; }
  int NumberOfSlabs() const { return fCount; }
  int SlabIndex(double coordinate) const;
  double SlabLow(int k) const { return fMin + k * fWidth; }
  double SlabHigh(int k) const { return fMin + (k + 1) * fWidth; }
  const int* CandidatesBegin(int k) const { return fIndices.data() + fOffsets[k]; }
  const int* CandidatesEnd(int k) const { return fIndices.data() + fOffsets[k + 1]; }
  int NumberOfDaughters() const { return fDaughters; }

 private:
  int fAxis = 0;
  double fMin = 0.;
  double fWidth = 1.;
  int fCount = 0;
  int fDaughters = 0;
  std::vector<int> fOffsets;
  std::vector<int> fIndices;
};

// Access to the slabs a logical volume carries (set when the geometry closes).
struct LogicalVolumeVoxels {
  static const VoxelSlabs* Get(const G4LogicalVolume& lv);
  static void Set(G4LogicalVolume& lv, std::unique_ptr<VoxelSlabs> slabs);
};

}  // namespace detail

#endif
