// VolumeID: identity of one volume instance, taken from a touchable: the physical volume and
// copy (or replica) number at every level of its history, from the volume itself (entry 0) up to
// the world. Two touchables of the same instance give equal identities. Cheap to compare: a
// fixed-capacity array, compared from the innermost level outwards with an early exit.

#ifndef VolumeID_hh
#define VolumeID_hh

#include <array>
#include <cstddef>

#include "G4TouchableHandle.hh"
#include "G4Types.hh"

class G4VPhysicalVolume;

class VolumeID {
 public:
  // Deepest history the identity can hold; deeper geometries are refused (fatal).
  static constexpr std::size_t kMaxLevels = 12;

  VolumeID() = default;
  explicit VolumeID(const G4TouchableHandle& touchable) { *this = touchable; }

  VolumeID& operator=(const G4TouchableHandle& touchable);

  // False exactly when the touchable designates this volume instance.
  bool operator!=(const G4TouchableHandle& touchable) const;
  bool operator==(const VolumeID& other) const;
  bool operator!=(const VolumeID& other) const { return !(*this == other); }

  G4bool IsEmpty() const { return fLevels == 0; }
  std::size_t GetLevels() const { return fLevels; }
  // Level 0 is the volume itself, level GetLevels() - 1 the world.
  G4VPhysicalVolume* GetVolume(std::size_t level = 0) const { return fEntries[level].volume; }
  G4int GetCopyNumber(std::size_t level = 0) const { return fEntries[level].copyNumber; }

  // The three numbers of the hit ntuple (volumeID0..2): the copy number of the volume itself
  // (strip, cell, counter), of its mother (wire plane, silicon sensor) and of the placement in
  // the world that contains it (silicon station 1 to 3, counter 1 to 7, 0 for the other pieces).
  // An empty identity gives -1 three times.
  std::array<G4int, 3> GetNumbers() const;

 private:
  struct Entry {
    G4VPhysicalVolume* volume = nullptr;
    G4int copyNumber = 0;
  };
  std::array<Entry, kMaxLevels> fEntries{};
  std::size_t fLevels = 0;
};

#endif
