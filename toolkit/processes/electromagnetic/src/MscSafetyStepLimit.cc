/*
 * Safety-based step limit for multiple scattering; tlimit is state held by the caller and
 * recomputed only when the particle enters a new volume.
 */
#include "detail/MscSafetyStepLimit.hh"

#include <algorithm>

namespace detail {

G4double MscSafetyStepLimit::operator()(const MscStepLimitInput& in, G4double& tlimit) const {
  // A range that fits inside the safety cannot leave the volume, so no limit applies and tlimit is
  // left unchanged.
  if (in.range <= in.safety) return in.truePathProposed;
  if (in.newVolume) {
    tlimit =
        std::max({fPar.rangeFactor * in.range, fPar.safetyFactor * in.safety, fPar.minimumStep});
  }
  return std::min(in.truePathProposed, tlimit);
}

}  // namespace detail
