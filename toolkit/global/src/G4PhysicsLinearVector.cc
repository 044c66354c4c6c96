/*
 * Builds a physics vector with nbins+1 equally spaced energies from emin to emax, with all values
 * zero until filled. Setting the type lets Initialise compute the inverse bin width invdBin.
 */
#include "G4PhysicsLinearVector.hh"

#include "G4Exception.hh"

G4PhysicsLinearVector::G4PhysicsLinearVector(G4bool spline) : G4PhysicsVector(spline) {
  type = T_G4PhysicsLinearVector;
}

G4PhysicsLinearVector::G4PhysicsLinearVector(G4double emin, G4double emax, std::size_t nbins,
                                             G4bool spline)
    : G4PhysicsVector(spline) {
  type = T_G4PhysicsLinearVector;
  // Writing the test as !(emax > emin) also rejects a NaN bound.
  if (nbins < 1 || !(emax > emin)) {
    G4ExceptionDescription message;
    message << "A linear vector needs emin < emax and at least one bin; got emin " << emin
            << ", emax " << emax << ", " << nbins << " bins.";
    G4Exception("G4PhysicsLinearVector::G4PhysicsLinearVector()", "glob04", FatalException,
                message);
    return;
  }
  const G4double step = (emax - emin) / static_cast<G4double>(nbins);
  binVector.resize(nbins + 1);
  dataVector.assign(nbins + 1, 0.0);
  for (std::size_t i = 0; i < nbins; ++i) binVector[i] = emin + step * static_cast<G4double>(i);
  // The last node is set to emax exactly rather than to emin + nbins*step, so rounding cannot
  // shift the upper edge.
  binVector[nbins] = emax;
  Initialise();
}
