/*
 * Reports, as a JustWarning exception, a projectile energy above the owner's maximum, giving both
 * energies in MeV, and sets fWarned.
 */
#include "detail/ValidityRange.hh"

#include "G4Exception.hh"

namespace detail {

void ValidityRange::Warn(G4double kineticEnergy) {
  fWarned = true;
  G4ExceptionDescription message;
  message << fOwner << " is valid up to " << fMaxEnergy / MeV << " MeV; a projectile of "
          << kineticEnergy / MeV
          << " MeV is outside its range and gets extrapolated physics (warned once)";
  G4Exception("ValidityRange::Check()", "had_range", JustWarning, message);
}

}  // namespace detail
