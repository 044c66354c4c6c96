// G4PhysicsLogVector: a physics vector on nodes equally spaced in ln E, from emin to emax in
// nbins bins (nbins + 1 nodes); the bin of an energy is found in constant time.
#ifndef G4PhysicsLogVector_hh
#define G4PhysicsLogVector_hh

#include "G4PhysicsVector.hh"

class G4PhysicsLogVector : public G4PhysicsVector {
 public:
  explicit G4PhysicsLogVector(G4bool spline = false);
  G4PhysicsLogVector(G4double emin, G4double emax, std::size_t nbins, G4bool spline = false);
  ~G4PhysicsLogVector() override = default;
};

#endif
