// MscSafetyStepLimit: the "UseSafety" step limitation of multiple scattering (L. Urban,
// CERN-OPEN-2006-077, sec. 3): on the first step of a track and after each entry into a volume
// the true step is limited to tlimit = max(facrange * range, facsafety * safety),
// not below a minimum step; the limit then holds until the next entry. A particle that cannot
// leave its volume (range below the safety) is not limited. facrange is 0.04 for e+- and 0.2 for
// muons and hadrons (Geant4's defaults).
#ifndef detail_MscSafetyStepLimit_hh
#define detail_MscSafetyStepLimit_hh

#include "globals.hh"

namespace detail {

struct MscStepLimitParameters {
  G4double rangeFactor = 0.04;
  G4double safetyFactor = 0.6;
  G4double minimumStep = 0.;  // absolute floor (length)
};

struct MscStepLimitInput {
  G4double truePathProposed = 0.;  // by the other processes
  G4double range = 0.;             // at the start of the step
  G4double safety = 0.;
  bool newVolume = false;  // first step of the track or first step after a boundary
};

class MscSafetyStepLimit {
 public:
  explicit MscSafetyStepLimit(const MscStepLimitParameters& parameters) : fPar(parameters) {}

  // The true step allowed; the limit of the volume is kept in tlimit between calls.
  G4double operator()(const MscStepLimitInput& in, G4double& tlimit) const;

 private:
  MscStepLimitParameters fPar;
};

}  // namespace detail

#endif
