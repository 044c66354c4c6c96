// G4Pow: powers, roots and logarithms of atomic and mass numbers that physics models need
// over and over (Z^(1/3), A^(2/3), log Z, n!). Integer arguments up to 512 come from tables
// filled once; everything else is computed directly.

#ifndef G4Pow_hh
#define G4Pow_hh

#include <cmath>
#include <vector>

#include "G4Types.hh"

class G4Pow {
 public:
  static G4Pow* GetInstance();
  ~G4Pow() = default;

  G4Pow(const G4Pow&) = delete;
  G4Pow& operator=(const G4Pow&) = delete;

  inline G4double Z13(G4int Z) const;
  inline G4double Z23(G4int Z) const;
  inline G4double logZ(G4int Z) const;
  inline G4double log10Z(G4int Z) const;
  G4double A13(G4double A) const { return std::cbrt(A); }
  G4double A23(G4double A) const { return std::cbrt(A * A); }
  G4double logA(G4double A) const { return std::log(A); }
  G4double log10A(G4double A) const { return std::log10(A); }
  G4double logX(G4double x) const { return std::log(x); }
  G4double expA(G4double A) const { return std::exp(A); }

  G4double powZ(G4int Z, G4double y) const { return std::exp(y * logZ(Z)); }
  G4double powA(G4double A, G4double y) const { return std::pow(A, y); }
  G4double powN(G4double x, G4int n) const { return std::pow(x, n); }

  // n! and log(n!); n! is exact in a double only up to 22! and overflows past 170!.
  inline G4double factorial(G4int Z) const;
  inline G4double logfactorial(G4int Z) const;

 private:
  G4Pow();

  static constexpr G4int kMaxZ = 512;
  std::vector<G4double> pz13;
  std::vector<G4double> lz;
  std::vector<G4double> fact;
  std::vector<G4double> logfact;
};

inline G4double G4Pow::Z13(G4int Z) const {
  return (Z >= 0 && Z <= kMaxZ) ? pz13[Z] : std::cbrt(static_cast<G4double>(Z));
}

inline G4double G4Pow::Z23(G4int Z) const {
  const G4double x = Z13(Z);
  return x * x;
}

inline G4double G4Pow::logZ(G4int Z) const {
  return (Z > 0 && Z <= kMaxZ) ? lz[Z] : std::log(static_cast<G4double>(Z));
}

inline G4double G4Pow::log10Z(G4int Z) const {
  return logZ(Z) / std::log(10.);
}

inline G4double G4Pow::factorial(G4int Z) const {
  return (Z >= 0 && Z < static_cast<G4int>(fact.size())) ? fact[Z] : std::exp(logfactorial(Z));
}

inline G4double G4Pow::logfactorial(G4int Z) const {
  return (Z >= 0 && Z <= kMaxZ) ? logfact[Z] : std::lgamma(Z + 1.);
}

#endif
