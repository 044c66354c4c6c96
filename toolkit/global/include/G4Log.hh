// G4Log: the natural logarithm as Geant4 code calls it. Geant4 ships a fast polynomial version
// accurate to a few ulp; here it is the C library's std::log, which is at least as accurate.

#ifndef G4Log_hh
#define G4Log_hh

#include <cmath>

#include "G4Types.hh"

inline G4double G4Log(G4double x) {
  return std::log(x);
}
inline G4float G4Logf(G4float x) {
  return std::log(x);
}

#endif
