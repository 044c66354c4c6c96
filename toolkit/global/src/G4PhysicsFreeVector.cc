/*
 * Builds physics vectors whose energy nodes are arbitrary rather than evenly spaced. Some
 * constructors allocate zeroed nodes to be filled later with PutValues. Others copy arrays of
 * energies and values, require the energies in ascending order, and call Initialise to set the
 * edges. InsertValues adds one node in sorted position. Both filling methods end with Initialise,
 * so the edges and node count follow binVector.
 */
#include "G4PhysicsFreeVector.hh"

#include <algorithm>

#include "G4Exception.hh"

G4PhysicsFreeVector::G4PhysicsFreeVector(G4bool spline) : G4PhysicsVector(spline) {}

// A negative length is clamped to zero nodes.
G4PhysicsFreeVector::G4PhysicsFreeVector(G4int length)
    : G4PhysicsFreeVector(static_cast<std::size_t>(std::max(length, 0)), false) {}

G4PhysicsFreeVector::G4PhysicsFreeVector(std::size_t length, G4bool spline)
    : G4PhysicsVector(spline) {
  binVector.assign(length, 0.0);
  dataVector.assign(length, 0.0);
  // Initialise is not called here, so the edges are only set once PutValues runs.
  numberOfNodes = length;
}

// The two energy bounds are ignored; only the length and the spline flag are used.
G4PhysicsFreeVector::G4PhysicsFreeVector(std::size_t length, G4double, G4double, G4bool spline)
    : G4PhysicsFreeVector(length, spline) {}

G4PhysicsFreeVector::G4PhysicsFreeVector(const std::vector<G4double>& energies,
                                         const std::vector<G4double>& values, G4bool spline)
    : G4PhysicsVector(spline) {
  if (energies.size() != values.size()) {
    G4ExceptionDescription message;
    message << energies.size() << " energies but " << values.size() << " values.";
    G4Exception("G4PhysicsFreeVector::G4PhysicsFreeVector()", "glob02", FatalException, message);
    // If the sizes differ and the exception does not abort, the vector is left empty.
    return;
  }
  binVector = energies;
  dataVector = values;
  CheckAscending();
  Initialise();
}

G4PhysicsFreeVector::G4PhysicsFreeVector(const G4double* energies, const G4double* values,
                                         std::size_t length, G4bool spline)
    : G4PhysicsVector(spline) {
  binVector.assign(energies, energies + length);
  dataVector.assign(values, values + length);
  CheckAscending();
  Initialise();
}

void G4PhysicsFreeVector::PutValues(std::size_t index, G4double energy, G4double value) {
  if (index >= numberOfNodes) {
    G4ExceptionDescription message;
    message << "Index " << index << " is outside the vector of " << numberOfNodes << " nodes.";
    G4Exception("G4PhysicsFreeVector::PutValues()", "gl0005", FatalException, message);
    return;
  }
  binVector[index] = energy;
  dataVector[index] = value;
  // The edges and bin constants follow the nodes as they are filled.
  Initialise();
}

void G4PhysicsFreeVector::InsertValues(G4double energy, G4double value) {
  // upper_bound places an equal energy after the existing ones. For example, inserting 2 into
  // {1,2,3} puts it at index 2, and the value goes to the same index in dataVector.
  const auto it = std::upper_bound(binVector.begin(), binVector.end(), energy);
  const auto at = it - binVector.begin();
  binVector.insert(it, energy);
  dataVector.insert(dataVector.begin() + at, value);
  // The new node invalidates any spline coefficients, so they are dropped and spline use is turned
  // off. Call FillSecondDerivatives again to restore it.
  secDerivative.clear();
  useSpline = false;
  Initialise();
}

// std::is_sorted requires non-decreasing order, so equal neighbouring energies are accepted.
void G4PhysicsFreeVector::CheckAscending() const {
  if (!std::is_sorted(binVector.begin(), binVector.end())) {
    G4Exception("G4PhysicsFreeVector::G4PhysicsFreeVector()", "glob02", FatalException,
                "The energies of a free vector must be ascending.");
  }
}
