// MesicAtomCascade: the atomic cascade of a negative muon or pion down to the 1s orbit, as seen
// from outside: the 2p -> 1s X-ray (the K line, the difference of the 1s and 2p bindings of
// MesicAtom) and the rest of the 1s binding (the upper transitions, mostly Auger electrons)
// deposited locally. The atom takes the X-ray's recoil (below 100 eV).
#ifndef detail_MesicAtomCascade_hh
#define detail_MesicAtomCascade_hh

#include "G4HadronicInteraction.hh"

namespace detail {

class MesicAtomCascade : public G4HadronicInteraction {
 public:
  MesicAtomCascade();

  // Uses the projectile's bound energy (the 1s binding).
  G4HadFinalState* ApplyYourself(const G4HadProjectile& aTrack, G4Nucleus& targetNucleus) override;
  void ModelDescription(std::ostream& outFile) const override;
};

}  // namespace detail

#endif
