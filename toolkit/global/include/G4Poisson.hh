// G4Poisson(mean): a Poisson-distributed count, as Geant4 draws it: by summing the Poisson
// terms against one uniform number for means up to 16, and from the normal approximation
// (Box-Muller, rounded, clipped at 0 and 2e9) above. The summation is capped so that rounding
// in the sum of terms can never keep it going.

#ifndef G4Poisson_hh
#define G4Poisson_hh

#include <cmath>

#include "G4PhysicalConstants.hh"
#include "Randomize.hh"
#include "globals.hh"

inline G4long G4Poisson(G4double mean) {
  constexpr G4double border = 16.;
  constexpr G4double limit = 2e9;
  constexpr G4long maxTerms = 1000;
  if (mean <= border) {
    const G4double position = G4UniformRand();
    G4double term = std::exp(-mean);
    G4double sum = term;
    G4long number = 0;
    while (sum <= position && number < maxTerms) {
      ++number;
      term *= mean / static_cast<G4double>(number);
      sum += term;
    }
    return number;
  }
  const G4double t = std::sqrt(-2. * std::log(G4UniformRand())) * std::cos(twopi * G4UniformRand());
  const G4double value = mean + t * std::sqrt(mean) + 0.5;
  if (value <= 0.) return 0;
  return value >= limit ? static_cast<G4long>(limit) : static_cast<G4long>(value);
}

#endif
