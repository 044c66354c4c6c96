// BetheHeitlerSampler: the final state of e+e- pair production by a photon on an atom.
// Energy sharing: the positron's fraction x follows the screened Bethe-Heitler distribution of
// BetheHeitlerElement, nuclear (with the part g(E) of the Coulomb correction) and electron field
// (weighted with t(E)) together, as PairProductionCrossSection integrates it; x is drawn from
// 2/3 + 4/3 (x - 1/2)^2 and kept in proportion to the distribution. Below 2 MeV, where the
// high-energy form fails, x is uniform. Polar angles: each lepton's from the modified Tsai
// distribution (SampleModifiedTsaiAngle); the two leptons are opposite in azimuth. The nucleus
// takes the recoil momentum and its kinetic energy, so that energy and momentum are conserved
// exactly; triplet events are treated as nuclear ones (no recoil electron).
#ifndef detail_BetheHeitlerSampler_hh
#define detail_BetheHeitlerSampler_hh

#include "CLHEP/Random/RandomEngine.h"
#include "G4ThreeVector.hh"
#include "detail/BetheHeitlerElement.hh"
#include "detail/EmSecondary.hh"
#include "detail/PairCorrections.hh"

namespace detail {

struct PairFinalState {
  EmSecondary electron;
  EmSecondary positron;
  G4ThreeVector recoilMomentum;  // of the nucleus
  G4double recoilEnergy = 0.;    // kinetic energy of the nucleus
};

class BetheHeitlerSampler {
 public:
  // photonEnergy above 2 m c^2.
  BetheHeitlerSampler(const BetheHeitlerElement& element, const PairCorrections& corrections,
                      G4double photonEnergy, const G4ThreeVector& photonDirection);

  PairFinalState operator()(CLHEP::HepRandomEngine& engine) const;

  // The positron's energy fraction alone.
  G4double SampleEnergyFraction(CLHEP::HepRandomEngine& engine) const;

  // The unnormalised distribution of the positron's energy fraction x.
  G4double EnergyFractionDensity(G4double x) const;

 private:
  const BetheHeitlerElement& fElement;
  G4double fEnergy;
  G4ThreeVector fDirection;
  G4double fCoulomb;  // g(E) f(Z)
  G4double fTriplet;  // t(E)
};

}  // namespace detail

#endif
