// G4DecayWithSpin: the decay of polarised particles (muons): the parent's polarisation, or a
// random direction when it has none, is handed to every channel of its decay table and kept
// on the particle change. A particle decaying at rest in a magnetic field first has its spin
// turned about the field for the time it waited: omega = (1 + a) q B c^2 / m (Larmor
// precession with the anomalous moment a from the particle's magnetic moment).
#ifndef G4DecayWithSpin_hh
#define G4DecayWithSpin_hh

#include "G4Decay.hh"
#include "G4ThreeVector.hh"

class G4DecayWithSpin : public G4Decay {
 public:
  explicit G4DecayWithSpin(const G4String& processName = "DecayWithSpin");
  ~G4DecayWithSpin() override = default;

  void ProcessDescription(std::ostream& outFile) const override;

 protected:
  G4VParticleChange* DecayIt(const G4Track& aTrack, const G4Step& aStep) override;

 private:
  // The spin turned about the field B for the time deltaTime.
  G4ThreeVector Spin_Precession(const G4Step& aStep, G4ThreeVector B, G4double deltatime);
};

#endif
