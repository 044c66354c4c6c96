// PairCorrections: the three universal functions of the photon energy that carry the
// pair-production cross section from its high-energy form down to threshold, fitted to XCOM
// (Hubbell, Gimm and Overbo, J. Phys. Chem. Ref. Data 9 (1980) 1023) by
// data/em/fit_pair_corrections.py on XCOM's grid from 1.25 MeV to 100 GeV:
//   r(E): remaining Born-level corrections of the nuclear-field term (within 1.5% of 1),
//   g(E): the part of the Davies-Bethe-Maximon Coulomb correction that applies (-0.4 at 2 MeV,
//         where the Coulomb field raises the cross section, to 1.1 above 1 GeV),
//   t(E): the suppression of the triplet (electron-field) term from 3 MeV up (0.09 at 3 MeV).
// Interpolated linearly in ln E, constant beyond the ends.
#ifndef detail_PairCorrections_hh
#define detail_PairCorrections_hh

#include "detail/EnergyFunctionTable.hh"

namespace detail {

class PairCorrections {
 public:
  static const PairCorrections& Instance();

  G4double Born(G4double photonEnergy) const { return fBorn(photonEnergy); }
  G4double Coulomb(G4double photonEnergy) const { return fCoulomb(photonEnergy); }
  // From TripletLowestEnergy() up; below it the caller scales the triplet cross section.
  G4double Triplet(G4double photonEnergy) const { return fTriplet(photonEnergy); }
  G4double TripletLowestEnergy() const { return fTriplet.LowestEnergy(); }

 private:
  explicit PairCorrections(const EmDataTable& table);

  EnergyFunctionTable fBorn;
  EnergyFunctionTable fCoulomb;
  EnergyFunctionTable fTriplet;
};

}  // namespace detail

#endif
