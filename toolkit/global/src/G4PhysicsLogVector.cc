/*
 * Builds a physics vector with nbins+1 energies spaced evenly in logarithm from emin to emax, with
 * all values zero until filled. Setting the type lets Initialise store log(emin) and the inverse
 * log-bin width.
 */
#include "G4PhysicsLogVector.hh"

#include <cmath>

#include "G4Exception.hh"

G4PhysicsLogVector::G4PhysicsLogVector(G4bool spline) : G4PhysicsVector(spline) {
  type = T_G4PhysicsLogVector;
}

G4PhysicsLogVector::G4PhysicsLogVector(G4double emin, G4double emax, std::size_t nbins,
                                       G4bool spline)
    : G4PhysicsVector(spline) {
  type = T_G4PhysicsLogVector;
  // emin must be positive because the spacing takes the log of emax/emin.
  if (nbins < 1 || !(emin > 0.0) || !(emax > emin)) {
    G4ExceptionDescription message;
    message << "A log vector needs 0 < emin < emax and at least one bin; got emin " << emin
            << ", emax " << emax << ", " << nbins << " bins.";
    G4Exception("G4PhysicsLogVector::G4PhysicsLogVector()", "glob03", FatalException, message);
    return;
  }
  // For example, emin 1, emax 1000 and 3 bins give a step of ln 10 and nodes 1, 10, 100 and 1000.
  // The two ends are assigned directly, so they are exact.
  const G4double step = std::log(emax / emin) / static_cast<G4double>(nbins);
  binVector.resize(nbins + 1);
  dataVector.assign(nbins + 1, 0.0);
  binVector[0] = emin;
  for (std::size_t i = 1; i < nbins; ++i) {
    binVector[i] = emin * std::exp(step * static_cast<G4double>(i));
  }
  binVector[nbins] = emax;
  Initialise();
}
