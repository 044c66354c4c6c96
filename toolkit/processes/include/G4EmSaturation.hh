// G4EmSaturation: Birks' law, dL/dx ~ (dE/dx) / (1 + kB dE/dx) (J.B. Birks, Proc. Phys. Soc.
// A64 (1951) 874), kB the material's Birks constant; a step's ionising deposit is quenched with
// the step's mean dE/dx = deposit / length. Neutral particles' deposits and the non-ionising part
// are returned unquenched until energy-loss ranges exist here; kB = 0 means no saturation.
#ifndef G4EmSaturation_hh
#define G4EmSaturation_hh

#include "G4Step.hh"
#include "G4Track.hh"
#include "globals.hh"

class G4MaterialCutsCouple;
class G4ParticleDefinition;

class G4EmSaturation {
 public:
  explicit G4EmSaturation(G4int verb);
  virtual ~G4EmSaturation() = default;
  G4EmSaturation(const G4EmSaturation&) = delete;
  G4EmSaturation& operator=(const G4EmSaturation&) = delete;

  // The visible energy of a deposit of edepTotal (of which edepNIEL non-ionising) over a step
  // of the given true length.
  virtual G4double VisibleEnergyDeposition(const G4ParticleDefinition*, const G4MaterialCutsCouple*,
                                           G4double length, G4double edepTotal,
                                           G4double edepNIEL = 0.0) const;
  G4double VisibleEnergyDepositionAtAStep(const G4Step* step) const {
    return VisibleEnergyDeposition(
        step->GetTrack()->GetParticleDefinition(), step->GetPreStepPoint()->GetMaterialCutsCouple(),
        step->GetStepLength(), step->GetTotalEnergyDeposit(), step->GetNonIonizingEnergyDeposit());
  }

  void InitialiseG4Saturation() {}
  void DumpBirksCoefficients();
  void SetVerbose(G4int value) { verbose = value; }

 private:
  G4int verbose;
};

#endif
