// VolumeCouples: which material-cuts couple each logical volume uses. The production-cuts
// table fills it when it rebuilds its couples; the step and the transportation read it when a
// track starts or enters a volume. It stands in for the couple pointer that Geant4 keeps on the
// logical volume itself, which this toolkit's G4LogicalVolume does not carry yet.
#ifndef detail_VolumeCouples_hh
#define detail_VolumeCouples_hh

#include <unordered_map>

class G4LogicalVolume;
class G4MaterialCutsCouple;

namespace detail {

class VolumeCouples {
 public:
  static VolumeCouples& Instance();

  void Clear() { fCouples.clear(); }
  void Set(const G4LogicalVolume* volume, const G4MaterialCutsCouple* couple) {
    fCouples[volume] = couple;
  }
  // Null when the volume has no couple (before the cuts table has been built).
  const G4MaterialCutsCouple* Find(const G4LogicalVolume* volume) const {
    const auto found = fCouples.find(volume);
    return found == fCouples.end() ? nullptr : found->second;
  }

 private:
  VolumeCouples() = default;
  std::unordered_map<const G4LogicalVolume*, const G4MaterialCutsCouple*> fCouples;
};

}  // namespace detail

#endif
