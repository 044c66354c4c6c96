// G4EmSaturation: Birks' law, dL/dx ~ (dE/dx) / (1 + kB dE/dx) (J.B. Birks, Proc. Phys. Soc.
// A64 (1951) 874), kB the material's Birks constant; kB = 0 means no saturation. A charged
// particle's ionising deposit is quenched with the step's mean dE/dx = deposit / length. Where
// the energy-loss tables exist, a photon's local deposit (an electron absorbed on the spot) is
// quenched with the mean dE/dx E / R_e(E) of an electron of that energy, and the non-ionising
// part with E / R_p(E) of a proton (recoils); without tables they stay unquenched.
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
  // The deposit quenched as that of a particle that stops within it.
  static G4double QuenchedStopping(const G4ParticleDefinition* particle,
                                   const G4MaterialCutsCouple* couple, G4double birks,
                                   G4double energy);

  G4int verbose;
};

#endif
