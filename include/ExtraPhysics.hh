// ExtraPhysics: the physics constructor "Extra": every charged particle gets the step limiter
// "Step Limit" (so that maximum steps set as user limits on volumes take effect) and the neutron
// gets the time cut "MaxTimeCuts".

#ifndef ExtraPhysics_hh
#define ExtraPhysics_hh

#include "G4VPhysicsConstructor.hh"

class ExtraPhysics : public G4VPhysicsConstructor {
 public:
  ExtraPhysics();
  ~ExtraPhysics() override = default;

  void ConstructParticle() override;
  // Every particle must already have its process manager; one without is fatal.
  void ConstructProcess() override;
};

#endif
