// MuonCaptureData: the rates of a mu- in the 1s orbit of a muonic atom, per element.
// Total nuclear capture rates: T. Suzuki, D.F. Measday, J.P. Roalsvig, Phys. Rev. C 35 (1987)
// 2212, Table I (hydrogen: MuCap, V.A. Andreev et al., PRL 110 (2013) 012504, singlet rate);
// between tabulated elements log-linear interpolation in Z. Bound decay: the free rate
// 1/2196.98 ns times the Huff factor, approximated by 1 - 0.44 (Z alpha)^2, which follows
// Suzuki's Huff column (C 1.00, Al 0.993, Fe 0.975, Pb 0.84) within 1%.
// Mean neutrons per capture: Macdonald et al., Phys. Rev. 139 (1965) B1253 (Al, Si, Ca, Fe,
// Ag, I, Au, Pb; lighter elements take silicon's value). Protons per capture: 0.15 in Si
// (Sobottka and Wills, PRL 20 (1968) 596), scaled by exp(-(Z-14)/15) for the Coulomb barrier,
// at most 0.2.
#ifndef detail_MuonCaptureData_hh
#define detail_MuonCaptureData_hh

#include "globals.hh"

namespace detail {

G4double MuonCaptureRate(G4int Z);
G4double MuonHuffFactor(G4int Z);
G4double MuonBoundDecayRate(G4int Z);
// Mean life of the mu- in the 1s orbit: 1 / (capture rate + bound decay rate).
G4double MuonicAtomLifetime(G4int Z);
G4double MuonCaptureProbability(G4int Z);
// The time the mu- spends in the 1s orbit before it decays or is captured (exponential).
G4double SampleMuonicAtomDecayTime(G4int Z);
G4double MuonCaptureNeutronYield(G4int Z);
G4double MuonCaptureProtonYield(G4int Z);

}  // namespace detail

#endif
