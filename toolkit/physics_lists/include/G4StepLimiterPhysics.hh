// G4StepLimiterPhysics: gives charged particles (or all particles, with SetApplyToAll) the
// step limiter and the user special cuts, so that the user limits of volumes take effect.
#ifndef G4StepLimiterPhysics_hh
#define G4StepLimiterPhysics_hh

#include "G4VPhysicsConstructor.hh"

class G4StepLimiterPhysics : public G4VPhysicsConstructor {
 public:
  explicit G4StepLimiterPhysics(const G4String& name = "stepLimiter");
  ~G4StepLimiterPhysics() override = default;

  void ConstructParticle() override {}
  void ConstructProcess() override;

  void SetApplyToAll(G4bool val) { fApplyToAll = val; }
  G4bool GetApplyToAll() const { return fApplyToAll; }

 private:
  G4bool fApplyToAll = false;
};

#endif
