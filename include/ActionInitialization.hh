// ActionInitialization: hands the run manager detsim's user actions: for now the particle-gun
// primary generator and the stacking action.

#ifndef ActionInitialization_hh
#define ActionInitialization_hh

#include "G4VUserActionInitialization.hh"

class ActionInitialization : public G4VUserActionInitialization {
 public:
  ActionInitialization() = default;
  ~ActionInitialization() override = default;

  void Build() const override;
};

#endif
