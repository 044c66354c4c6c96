// G4PhysicsFreeVector: a physics vector on arbitrary ascending nodes, for tabulated data
// (measured cross sections, edges). Nodes are set one by one with PutValues, or all at once.
#ifndef G4PhysicsFreeVector_hh
#define G4PhysicsFreeVector_hh

#include <vector>

#include "G4PhysicsVector.hh"

class G4PhysicsFreeVector : public G4PhysicsVector {
 public:
  explicit G4PhysicsFreeVector(G4bool spline = false);
  explicit G4PhysicsFreeVector(G4int length);
  explicit G4PhysicsFreeVector(std::size_t length, G4bool spline = false);
  // emin and emax are ignored: the nodes come with PutValues.
  G4PhysicsFreeVector(std::size_t length, G4double emin, G4double emax, G4bool spline = false);
  G4PhysicsFreeVector(const std::vector<G4double>& energies, const std::vector<G4double>& values,
                      G4bool spline = false);
  G4PhysicsFreeVector(const G4double* energies, const G4double* values, std::size_t length,
                      G4bool spline = false);
  ~G4PhysicsFreeVector() override = default;

  // Sets node index; energies must end up ascending.
  void PutValues(std::size_t index, G4double energy, G4double value);
  // Adds a node in energy order.
  void InsertValues(G4double energy, G4double value);
  // Kept for interface compatibility: bisection with a hint is already logarithmic.
  void EnableLogBinSearch(G4int = 1) {}

 private:
  void CheckAscending() const;
};

#endif
