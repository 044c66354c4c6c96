// G4EmSaturation: Birks' law for the light yield of scintillators, dL/dx ~ (dE/dx)/(1 + kB dE/dx)
// (J.B. Birks, Proc. Phys. Soc. A64 (1951) 874), with kB the Birks constant of the material
// (G4IonisParamMat::GetBirksConstant, in mm/MeV). A step's ionising deposit is quenched with
// the step's own mean dE/dx = deposit / step length; deposits of neutral particles and the
// non-ionising part are returned unquenched until energy-loss ranges exist in this kernel. A
// material without a Birks constant is not saturated.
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
