// BremsstrahlungSampler: the final state of one bremsstrahlung emission by a charged lepton
// (electron, positron or muon): the photon energy from the material's SpectrumTable, its polar
// angle from the modified Tsai distribution (SampleModifiedTsaiAngle), a uniform azimuth, and the
// lepton's new direction along p - k (the recoil of the nucleus is neglected). Allocates
// nothing.
#ifndef detail_BremsstrahlungSampler_hh
#define detail_BremsstrahlungSampler_hh

#include "CLHEP/Random/RandomEngine.h"
#include "G4ThreeVector.hh"
#include "detail/EmSecondary.hh"
#include "detail/SpectrumSampler.hh"
#include "globals.hh"

namespace detail {

struct RadiativeFinalState {
  G4double photonEnergy = 0.;  // 0: no emission
  G4ThreeVector photonDirection;
  G4double primaryKineticEnergy = 0.;
  G4ThreeVector primaryDirection;
};

class BremsstrahlungSampler {
 public:
  BremsstrahlungSampler(const SpectrumTable& table, G4double leptonMass)
      : fSpectrum(table), fMass(leptonMass) {}

  RadiativeFinalState operator()(G4double kineticEnergy, const G4ThreeVector& direction,
                                 CLHEP::HepRandomEngine& engine) const;

 private:
  SpectrumSampler fSpectrum;
  G4double fMass;
};

}  // namespace detail

#endif
