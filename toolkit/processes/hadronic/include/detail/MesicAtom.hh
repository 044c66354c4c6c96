// MesicAtom: what a negative muon or pion bound in the 1s orbit of an atom needs: the 1s
// binding energy, computed variationally (trial function exp(-r/a), reduced mass) in the
// field of a uniformly charged nucleus of radius 1.2 A^(1/3) fm, which reproduces the
// point-nucleus energy (Z alpha)^2 mu/2 for light atoms and the finite-size reduction of heavy
// ones (muonic Pb: 10.2 MeV measured, Engfer et al., At. Data Nucl. Data Tables 14 (1974) 509);
// the 2p binding (point nucleus); and the momentum distribution of the 1s orbit.
#ifndef detail_MesicAtom_hh
#define detail_MesicAtom_hh

#include "globals.hh"

namespace detail {

// Binding energy of the 1s state of a particle of mass m around the nucleus (Z, A).
G4double MesicAtomBinding1s(G4double mass, G4int Z, G4int A);
// Binding energy of the 2p state (point nucleus, reduced mass).
G4double MesicAtomBinding2p(G4double mass, G4int Z, G4int A);
// A momentum drawn from the hydrogen-like 1s distribution p^2 / (1 + (p/p0)^2)^4 whose p0
// reproduces the given binding energy, p0 = sqrt(2 mu B).
G4double SampleBoundMomentum(G4double reducedMass, G4double binding);

}  // namespace detail

#endif
