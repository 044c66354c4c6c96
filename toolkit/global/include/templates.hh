// Small numeric helpers that Geant4 11 code uses everywhere: sqr, the rounding functions
// G4lrint/G4lint/G4rint, and pointer/object swaps.

#ifndef templates_hh
#define templates_hh

#include <cmath>
#include <utility>

template <class T>
inline constexpr T sqr(const T& x) {
  return x * x;
}

template <class T>
inline void G4SwapPtr(T*& a, T*& b) {
  std::swap(a, b);
}

template <class T>
inline void G4SwapObj(T* a, T* b) {
  std::swap(*a, *b);
}

// Rounding to an integer: to nearest (halves away from zero), down, and up.
inline int G4lrint(double ad) {
  return static_cast<int>(std::lround(ad));
}
inline int G4lint(double ad) {
  return static_cast<int>(std::floor(ad));
}
inline int G4rint(double ad) {
  return static_cast<int>(std::ceil(ad));
}

#endif
