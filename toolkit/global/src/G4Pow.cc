/*
 * Provides a singleton that precomputes cube roots, logarithms and log-factorials for integers 0
 * to kMaxZ, and factorials 0! to 170!, the largest that fits in a double.
 */
#include "G4Pow.hh"

G4Pow* G4Pow::GetInstance() {
  static G4Pow instance;
  return &instance;
}

G4Pow::G4Pow() : pz13(kMaxZ + 1), lz(kMaxZ + 1), fact(171), logfact(kMaxZ + 1) {
  for (G4int i = 0; i <= kMaxZ; ++i) {
    pz13[i] = std::cbrt(static_cast<G4double>(i));
    // log(0) is stored as 0.
    lz[i] = i > 0 ? std::log(static_cast<G4double>(i)) : 0.;
    logfact[i] = std::lgamma(i + 1.);
  }
  fact[0] = 1.;
  for (std::size_t i = 1; i < fact.size(); ++i) fact[i] = fact[i - 1] * static_cast<G4double>(i);
}
