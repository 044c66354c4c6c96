// G4PhysicsLinearVector: a physics vector on nodes equally spaced in E, from emin to emax in
// nbins bins (nbins + 1 nodes).
#ifndef G4PhysicsLinearVector_hh
#define G4PhysicsLinearVector_hh

#include "G4PhysicsVector.hh"

class G4PhysicsLinearVector : public G4PhysicsVector {
 public:
  explicit G4PhysicsLinearVector(G4bool spline = false);
  G4PhysicsLinearVector(G4double emin, G4double emax, std::size_t nbins, G4bool spline = false);
  ~G4PhysicsLinearVector() override = default;
};

#endif
