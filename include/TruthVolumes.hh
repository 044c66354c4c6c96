// TruthVolumes: the volumes of the world layout that the truth recording names, found by their
// placement names once per run ("/tarvo/B1", "/tarvo/B2", "/tarvo/Target", "/tarvo/T1",
// "/tarvo/T2", the foil "Zr", the crystal "NaI" and the third silicon plane "SS3"), so that the
// stepping loop compares pointers only. A volume the current geometry lacks (standalone mode)
// matches nothing.

#ifndef TruthVolumes_hh
#define TruthVolumes_hh

#include <array>
#include <cstddef>

#include "G4Types.hh"

class G4VPhysicalVolume;
class G4VTouchable;

class TruthVolumes {
 public:
  enum Name : std::size_t { kB1, kB2, kTarget, kT1, kT2, kZr, kNaI, kSS3, kCount };

  // Looks the volumes up in the physical-volume store (the latest of each name).
  void Resolve();

  G4bool Is(const G4VPhysicalVolume* volume, Name name) const {
    return volume != nullptr && volume == fVolumes[name];
  }
  // Whether the touchable lies in the third silicon plane (at any depth of its history).
  G4bool InS3(const G4VTouchable* touchable) const;
  // The foil's extent along z (mm); false when the geometry has no foil.
  G4bool FoilExtent(G4double& front, G4double& back) const;

 private:
  std::array<const G4VPhysicalVolume*, kCount> fVolumes{};
};

#endif
