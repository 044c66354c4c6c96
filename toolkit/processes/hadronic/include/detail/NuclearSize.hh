// NuclearSize: the nuclear quantities the cross sections scale with: the mass number of an
// element (from its NIST atomic weight, or the material's element of that Z), the nuclear
// radius r0 A^(1/3), and the reduced de Broglie wavelength of a projectile on a nucleus in
// their centre-of-mass frame.
#ifndef detail_NuclearSize_hh
#define detail_NuclearSize_hh

#include <cstddef>

#include "globals.hh"

class G4DynamicParticle;
class G4Material;

namespace detail {

// Mass number of the element Z: that of the material's element of Z when there is one.
G4double ElementMassNumber(G4int Z, const G4Material* material);
// r0 A^(1/3).
G4double NuclearRadius(G4double A, G4double r0);
// hbar / p in the centre-of-mass frame of the projectile and a nucleus of mass number A.
G4double ReducedWavelength(const G4DynamicParticle* particle, G4double A);
// Linear interpolation in a table of (x, y) pairs sorted by x; flat outside.
G4double InterpolateTable(const G4double (*table)[2], std::size_t size, G4double x);

}  // namespace detail

#endif
