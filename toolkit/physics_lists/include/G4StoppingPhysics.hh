// G4StoppingPhysics: the negative particles at rest: "muMinusCaptureAtRest" for the mu-
// (decay in orbit or nuclear capture, which replaces the free decay at rest) and
// "hBertiniCaptureAtRest" for the pi-.
#ifndef G4StoppingPhysics_hh
#define G4StoppingPhysics_hh

#include "G4VPhysicsConstructor.hh"

class G4StoppingPhysics : public G4VPhysicsConstructor {
 public:
  explicit G4StoppingPhysics(G4int ver = 1);
  explicit G4StoppingPhysics(const G4String& name, G4int ver = 1,
                             G4bool UseMuonMinusCapture = true);
  ~G4StoppingPhysics() override = default;

  void ConstructParticle() override;
  void ConstructProcess() override;

  void SetMuonMinusCapture(const G4bool val) { useMuonMinusCapture = val; }

 private:
  G4bool useMuonMinusCapture = true;
};

#endif
