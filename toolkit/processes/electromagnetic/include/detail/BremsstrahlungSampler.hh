// BremsstrahlungSampler: the final state of one bremsstrahlung emission by a charged lepton
// (electron, positron or muon): the photon energy from the material's SpectrumTable, its polar
// angle from the modified Tsai distribution f(u) ~ u exp(-a u) + 27 u exp(-3 a u), a = 0.625,
// theta = u m c^2 / E (Tsai, Rev. Mod. Phys. 46 (1974) 815, eq. 3.80, in the approximation of
// the EGS4 report, W.R. Nelson et al., SLAC-265 (1985), sec. 2.7), a uniform azimuth, and the
// lepton's new direction along p - k (the recoil of the nucleus is neglected). Allocates
// nothing.
#ifndef detail_BremsstrahlungSampler_hh
#define detail_BremsstrahlungSampler_hh

#include "CLHEP/Random/RandomEngine.h"
#include "G4ThreeVector.hh"
#include "detail/SpectrumSampler.hh"
#include "globals.hh"

namespace detail {

struct RadiativeFinalState {
  G4double photonEnergy = 0.;  // 0: no emission
  G4ThreeVector photonDirection;
  G4double primaryKineticEnergy = 0.;
  G4ThreeVector primaryDirection;
};

// The polar angle of a particle of total energy E and mass m emitted in a radiative process,
// from the modified Tsai distribution (at most pi).
G4double SampleModifiedTsaiAngle(G4double totalEnergy, G4double mass,
                                 CLHEP::HepRandomEngine& engine);

// A direction at polar angle theta and a uniform azimuth around axis.
G4ThreeVector DirectionAround(const G4ThreeVector& axis, G4double theta,
                              CLHEP::HepRandomEngine& engine);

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
