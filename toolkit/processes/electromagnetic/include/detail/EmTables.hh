// Table helpers shared by the electromagnetic processes: log-energy vectors with the parameters'
// binning, ranges integrated from stopping powers, their inverse, and the maximum of a cross
// section that the integral method of discrete interactions needs.
#ifndef detail_EmTables_hh
#define detail_EmTables_hh

#include <cfloat>
#include <memory>
#include <vector>

#include "G4PhysicsFreeVector.hh"
#include "G4PhysicsLogVector.hh"
#include "G4PhysicsTable.hh"
#include "globals.hh"

namespace detail {

// Physics tables own their vectors here: deleting the table deletes them.
struct PhysicsTableDeleter {
  void operator()(G4PhysicsTable* table) const {
    if (table == nullptr) return;
    table->clearAndDestroy();
    delete table;
  }
};
using PhysicsTablePtr = std::unique_ptr<G4PhysicsTable, PhysicsTableDeleter>;

// A log vector from emin to emax with binsPerDecade bins per decade (at least three bins).
std::unique_ptr<G4PhysicsLogVector> MakeLogVector(G4double emin, G4double emax,
                                                  G4int binsPerDecade);

// R(E) = R(E0) + integral from E0 to E of dE' / S(E'), S the tabulated stopping power; below the
// first node S is taken to grow as sqrt(E), so R(E0) = 2 E0 / S(E0). Sixteen Simpson panels in
// ln E per bin on the spline of S.
void FillRangeVector(const G4PhysicsVector& dedx, G4PhysicsVector& range);

// The energy as a function of the range: a free vector on the range nodes.
std::unique_ptr<G4PhysicsFreeVector> MakeInverseRangeVector(const G4PhysicsVector& range);

// The energy at which the cross section peaks: 0 when it only falls with energy, DBL_MAX when it
// only rises (within the table).
G4double EnergyOfCrossSectionMax(const G4PhysicsVector& lambda);

// The largest cross section a particle of energy E meets while it slows down to
// lambdaFactor * E, for a cross section with one peak at epeak: sampling the step with it and
// accepting the interaction with probability lambda(E_post) / this is exact.
inline G4double MaxCrossSectionAlongStep(const G4PhysicsVector& lambda, G4double energy,
                                         G4double epeak, G4double lambdaFactor) {
  if (energy <= epeak) return lambda.Value(energy);
  const G4double lowest = lambdaFactor * energy;
  return lambda.Value(lowest < epeak ? epeak : lowest);
}

// The step to the next discrete interaction for the cross section lambda of this step: the
// count of mean free paths left (-1 after an interaction or at a track's start) is drawn afresh
// by reset or reduced by the previous step through subtract; no interaction where lambda is 0.
template <class Reset, class Subtract>
G4double StepToInteraction(G4double lambda, G4double& lengthsLeft,
                           G4double& currentInteractionLength, Reset reset, Subtract subtract) {
  if (lambda <= 0.0) {
    lengthsLeft = -1.0;
    currentInteractionLength = DBL_MAX;
    return DBL_MAX;
  }
  if (lengthsLeft < 0.0) {
    reset();
  } else if (currentInteractionLength < DBL_MAX) {
    subtract();
  }
  currentInteractionLength = 1.0 / lambda;
  return lengthsLeft * currentInteractionLength;
}

// Puts the model at index in the list, growing it with empty places.
template <class Model>
void PutModel(std::vector<Model*>& models, Model* model, G4int index) {
  if (index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  if (models.size() <= i) models.resize(i + 1, nullptr);
  models[i] = model;
}

}  // namespace detail

#endif
