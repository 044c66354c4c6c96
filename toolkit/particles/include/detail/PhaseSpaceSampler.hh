// Flat (constant matrix element) phase-space sampling of a decay at rest into 1 to 10
// daughters of given masses. Two bodies: isotropic back-to-back momenta. Three bodies: uniform
// in the Dalitz plot (m12^2, m23^2), randomly oriented. More bodies: the Raubold-Lynch method
// with weight rejection (F. James, CERN 68-15 (1968), "Monte Carlo phase space") against a
// bound tighter than James's for many light daughters. Nothing is allocated; every rejection
// loop is capped.

#ifndef detail_PhaseSpaceSampler_hh
#define detail_PhaseSpaceSampler_hh

#include "G4ThreeVector.hh"
#include "globals.hh"

namespace detail {

class PhaseSpaceSampler {
 public:
  static constexpr G4int kMaxDaughters = 10;

  // Momentum of either daughter in the two-body decay of parentMass into m1 and m2; -1 when
  // the decay is closed (parentMass < m1 + m2).
  static G4double TwoBodyMomentum(G4double parentMass, G4double m1, G4double m2);

  // Fills momenta[0..n-1] (in the parent's rest frame, summing to zero, with energies that
  // add up to parentMass). False when n is outside [1, kMaxDaughters], the decay is closed, or
  // the rejection loop reached its cap.
  static G4bool Sample(G4double parentMass, const G4double* masses, G4int n,
                       G4ThreeVector* momenta);

 private:
  static void SampleTwoBody(G4double parentMass, const G4double* masses, G4ThreeVector* momenta);
  static G4bool SampleThreeBody(G4double parentMass, const G4double* masses,
                                G4ThreeVector* momenta);
  static G4bool SampleManyBody(G4double parentMass, const G4double* masses, G4int n,
                               G4ThreeVector* momenta);
};

}  // namespace detail

#endif
