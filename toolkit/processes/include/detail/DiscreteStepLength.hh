// DiscreteStepLength: the post-step length of a discrete interaction as Geant4's process
// families compute it: the number of mean free paths left is drawn afresh at a track's start
// (previous step < 0) or after the interaction used it up, otherwise reduced by the previous
// step (lengthsLeft is the process's own count, which reset and subtract change); the length is
// that number times the mean free path (DBL_MAX for an infinite path).
#ifndef detail_DiscreteStepLength_hh
#define detail_DiscreteStepLength_hh

#include <cfloat>

#include "G4ForceCondition.hh"
#include "globals.hh"

namespace detail {

template <class Reset, class Subtract, class MeanFreePath>
G4double DiscreteStepLength(G4double previousStepSize, const G4double& lengthsLeft,
                            G4double& currentInteractionLength, G4ForceCondition* condition,
                            Reset reset, Subtract subtract, MeanFreePath meanFreePath) {
  if (previousStepSize < 0. || lengthsLeft <= 0.) {
    reset();
  } else if (previousStepSize > 0.) {
    subtract(previousStepSize);
  }
  *condition = NotForced;
  currentInteractionLength = meanFreePath();
  return currentInteractionLength < DBL_MAX ? lengthsLeft * currentInteractionLength : DBL_MAX;
}

}  // namespace detail

#endif
