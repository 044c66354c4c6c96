// ActionInitialization: hands the run manager detsim's user actions: the primary generator, the
// stacking action, the run action (the output file), the stepping action that records the truth,
// the event action that writes each event, and the tracking action that stores trajectories.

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
