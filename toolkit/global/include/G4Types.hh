// Basic numeric types and portability macros of the toolkit. Every class uses these names
// (G4int, G4double, ...) so that the code reads as Geant4 code and compiles unchanged against
// Geant4 11. This toolkit runs on one thread, so the thread-local markers expand to nothing.

#ifndef G4Types_hh
#define G4Types_hh

#include <complex>
#include <cstdint>

using G4double = double;
using G4float = float;
using G4int = int;
using G4bool = bool;
using G4long = long;
using G4complex = std::complex<G4double>;

#define G4DLLEXPORT
#define G4DLLIMPORT
#define G4GLOB_DLL

#define G4ThreadLocal
#define G4ThreadLocalStatic static

#endif
