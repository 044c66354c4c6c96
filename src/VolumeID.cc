/*
 * Stores a touchable's placement path as pairs of volume and copy number, from the touched volume
 * at level 0 up to the world, in a fixed array of kMaxLevels entries. Assigning a touchable fills
 * the ID, and operator!= compares it with a live touchable without building a second ID.
 * operator== compares two IDs, and GetNumbers extracts three copy numbers for output.
 */
#include "VolumeID.hh"

#include "G4Exception.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VTouchable.hh"

VolumeID& VolumeID::operator=(const G4TouchableHandle& touchable) {
  // History depth counts the levels above the touched volume, so a volume directly in the world
  // has depth 1 and 2 levels.
  const auto levels = static_cast<std::size_t>(touchable->GetHistoryDepth()) + 1;
  if (levels > kMaxLevels) {
    G4ExceptionDescription description;
    description << "The volume " << touchable->GetVolume()->GetName() << " lies " << levels
                << " levels deep; a VolumeID holds at most " << kMaxLevels << ".";
    G4Exception("VolumeID::operator=()", "VolumeID001", FatalException, description);
    // If the exception handler returns, the ID keeps its previous contents.
    return *this;
  }
  fLevels = levels;
  for (std::size_t level = 0; level < levels; ++level) {
    const auto depth = static_cast<G4int>(level);
    fEntries[level] = Entry{touchable->GetVolume(depth), touchable->GetCopyNumber(depth)};
  }
  return *this;
}

bool VolumeID::operator!=(const G4TouchableHandle& touchable) const {
  // A different depth settles the comparison before any entry is read.
  if (static_cast<std::size_t>(touchable->GetHistoryDepth()) + 1 != fLevels) {
    return true;
  }
  for (std::size_t level = 0; level < fLevels; ++level) {
    const auto depth = static_cast<G4int>(level);
    if (fEntries[level].copyNumber != touchable->GetCopyNumber(depth) ||
        fEntries[level].volume != touchable->GetVolume(depth)) {
      return true;
    }
  }
  return false;
}

bool VolumeID::operator==(const VolumeID& other) const {
  if (fLevels != other.fLevels) {
    return false;
  }
  for (std::size_t level = 0; level < fLevels; ++level) {
    if (fEntries[level].copyNumber != other.fEntries[level].copyNumber ||
        fEntries[level].volume != other.fEntries[level].volume) {
      return false;
    }
  }
  return true;
}

std::array<G4int, 3> VolumeID::GetNumbers() const {
  if (IsEmpty()) {
    // An empty ID reports -1 for all three numbers.
    return {-1, -1, -1};
  }
  // The mother is level 1; it is -1 when the touched volume is itself the only level.
  const G4int mother = fLevels > 1 ? GetCopyNumber(1) : -1;
  // The world is the last level; the placement just below it is the piece in the world.
  const G4int piece = fLevels > 1 ? GetCopyNumber(fLevels - 2) : GetCopyNumber(0);
  // Example: with levels 0 to 3 and the world at 3, the result is the copy numbers of levels 0, 1
  // and 2. With two levels, mother is the world's copy number and piece is level 0's.
  return {GetCopyNumber(0), mother, piece};
}
