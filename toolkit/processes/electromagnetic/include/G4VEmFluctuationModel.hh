// G4VEmFluctuationModel: base of the models of energy-loss fluctuations. An energy-loss
// process asks it, for each step, for the actual loss around the mean loss of the step (tcut:
// the production threshold of delta rays, tmax: the highest transfer below it), and for the
// variance of that loss (Dispersion).
#ifndef G4VEmFluctuationModel_hh
#define G4VEmFluctuationModel_hh

#include "globals.hh"

class G4DynamicParticle;
class G4Material;
class G4MaterialCutsCouple;
class G4ParticleDefinition;

class G4VEmFluctuationModel {
 public:
  explicit G4VEmFluctuationModel(const G4String& nam);
  virtual ~G4VEmFluctuationModel();
  G4VEmFluctuationModel(const G4VEmFluctuationModel&) = delete;
  G4VEmFluctuationModel& operator=(const G4VEmFluctuationModel&) = delete;

  // The sampled loss of a step of the given true length whose mean loss is meanLoss.
  virtual G4double SampleFluctuations(const G4MaterialCutsCouple*, const G4DynamicParticle*,
                                      const G4double tcut, const G4double tmax,
                                      const G4double length, const G4double meanLoss) = 0;
  // The variance of the loss over the length.
  virtual G4double Dispersion(const G4Material*, const G4DynamicParticle*, const G4double tcut,
                              const G4double tmax, const G4double length) = 0;

  // Called when tables are prepared for the particle.
  virtual void InitialiseMe(const G4ParticleDefinition*) {}
  // Called when the particle or its effective charge squared (q2, in eplus^2) changes.
  virtual void SetParticleAndCharge(const G4ParticleDefinition*, G4double) {}

  const G4String& GetName() const { return name; }

 private:
  G4String name;
};

#endif
