// QuasiFreeKnockout: the kinematics of an interaction of a projectile with one or two nucleons
// bound in a nucleus (pion absorption on a nucleon pair, quasi-free pion-nucleon scattering
// and charge exchange, quasi-deuteron photo-absorption). The struck nucleons carry Fermi
// momenta (uniform in a sphere of radius 1.37 fm^-1 x hbar c, Moniz et al., PRL 26 (1971) 445,
// for carbon), so the residual nucleus recoils against their sum with an excitation drawn
// by the caller; the rest of the energy and momentum goes to two outgoing particles, emitted
// from their centre-of-mass frame either isotropically or as 1 + 3 cos^2 of the angle to the
// beam (a p-wave Delta(1232) decay). Energy and momentum are conserved exactly.
#ifndef detail_QuasiFreeKnockout_hh
#define detail_QuasiFreeKnockout_hh

#include "G4LorentzVector.hh"
#include "globals.hh"

namespace detail {

struct KnockoutResult {
  G4LorentzVector first;
  G4LorentzVector second;
  G4LorentzVector residual;
};

// total: 4-momentum of projectile plus target; removed: number of struck nucleons;
// residualMass: mass of the excited residual. False when the energy cannot make the masses.
G4bool QuasiFreeKnockout(const G4LorentzVector& total, G4int removed, G4double residualMass,
                         G4double m1, G4double m2, G4bool pWave, KnockoutResult& result);

}  // namespace detail

#endif
