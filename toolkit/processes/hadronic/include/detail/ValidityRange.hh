// ValidityRange: the upper energy of the bundled low-energy hadronic physics (200 MeV); the
// first projectile above it makes its user warn, once, that results there are extrapolated.
#ifndef detail_ValidityRange_hh
#define detail_ValidityRange_hh

#include "G4SystemOfUnits.hh"
#include "globals.hh"

namespace detail {

class ValidityRange {
 public:
  explicit ValidityRange(const G4String& owner, G4double maxEnergy = 200. * MeV)
      : fOwner(owner), fMaxEnergy(maxEnergy) {}
  G4double MaxEnergy() const { return fMaxEnergy; }
  void Check(G4double kineticEnergy) {
    if (kineticEnergy > fMaxEnergy && !fWarned) Warn(kineticEnergy);
  }

 private:
  void Warn(G4double kineticEnergy);

  G4String fOwner;
  G4double fMaxEnergy;
  G4bool fWarned = false;
};

}  // namespace detail

#endif
