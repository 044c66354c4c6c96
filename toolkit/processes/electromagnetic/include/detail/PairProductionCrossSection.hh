// PairProductionCrossSection: the cross section per atom of e+e- pair production by a photon, in
// the field of the nucleus and in that of the atomic electrons (triplet), in units of
// alpha r_e^2 (k = E / m c^2):
//   nuclear:  Z^2 [ r(E) (I_n(E) + M(k) - I_0(E)) - g(E) C(E) ]
//   electron: Z t(E) I_e(E)
// I_n and I_e integrate Tsai's screened Bethe-Heitler terms (BetheHeitlerElement) over the
// positron's energy fraction; I_0 is the same integral without screening and M(k) the exact Born
// cross section without screening of Maximon (J. Res. NBS 72B (1968) 79, eqs. 2.3 and 2.5), so
// that near threshold, where screening vanishes, the nuclear term becomes Maximon's. C is the
// Davies-Bethe-Maximon Coulomb correction; r, g, t are the PairCorrections. Below 3 MeV the
// triplet term falls as ((E - 4m) / E)^3. Agrees with XCOM (pair_nuclear + pair_electron)
// within 1% from 3 MeV to 100 GeV for Z = 20-92, within 2.2% for Z = 5-19, 3.2% for Z = 1-4.
#ifndef detail_PairProductionCrossSection_hh
#define detail_PairProductionCrossSection_hh

#include "detail/BetheHeitlerElement.hh"
#include "globals.hh"

namespace detail {

struct PairCrossSection {
  G4double nuclear = 0.;
  G4double electron = 0.;
  G4double Total() const { return nuclear + electron; }
};

PairCrossSection PairProductionCrossSectionPerAtom(const BetheHeitlerElement& element,
                                                   G4double photonEnergy);

// Maximon's Born cross section without screening, in units of alpha r_e^2 Z^2.
G4double MaximonBornCrossSection(G4double photonEnergy);

}  // namespace detail

#endif
