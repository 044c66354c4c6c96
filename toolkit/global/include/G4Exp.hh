// G4Exp: the exponential as Geant4 code calls it. Geant4 ships a fast polynomial version
// accurate to a few ulp; here it is the C library's std::exp, which is at least as accurate.

#ifndef G4Exp_hh
#define G4Exp_hh

#include <cmath>

#include "G4Types.hh"

inline G4double G4Exp(G4double initial_x) {
  return std::exp(initial_x);
}
inline G4float G4Expf(G4float initial_x) {
  return std::exp(initial_x);
}

#endif
