// G4RadiativeMuonCaptureProcess: radiative capture of a muon in flight in the zirconium foil, as
// the experiment models it. Between 20 and 50 MeV/c the mean free path is 10 / (sigma(p) n),
// sigma(p) the polynomial of RadiativeMuCapCrossSection (in m2) and n = 4.125833114092783e28
// (atoms per m3), which gives mm: a hundredth of 1 / (sigma n), so the capture is a hundred
// times more frequent than its cross section (30 MeV/c: 1.7651 mm); elsewhere it is 100 m. At
// the interaction the muon is killed; in the volume "Zr" a photon of the muon's kinetic energy
// plus 3.643 MeV leaves along the muon's direction, in any other volume a new mu- of the same
// kinetic energy and direction replaces it. Every mean free path between 20 and 50 MeV/c and
// every interaction prints a line, so a run with the process prints for every step of a muon.
//
// A G4HadronicProcess, with the data set registered and the base's target nucleus, for the
// hadronic framework; GetMicroscopicCrossSection keeps its Geant4 9 form (with a temperature).

#ifndef G4RadiativeMuonCaptureProcess_hh
#define G4RadiativeMuonCaptureProcess_hh

#include "G4HadronicProcess.hh"
#include "globals.hh"

class G4DynamicParticle;
class G4Element;
class RadiativeMuCapCrossSection;

class G4RadiativeMuonCaptureProcess : public G4HadronicProcess {
 public:
  explicit G4RadiativeMuonCaptureProcess(const G4String& processName = "RadiativeMuonCapture");
  ~G4RadiativeMuonCaptureProcess() override = default;

  // The process expects a muon but is applicable to every particle; the physics list chooses.
  G4bool IsApplicable(const G4ParticleDefinition& particle) override;

  // 10 / (sigma(p) * 4.125833114092783e28) for 20 < p < 50 MeV/c (strictly), with a printed
  // line; otherwise 100000 mm.
  G4double GetMeanFreePath(const G4Track& track, G4double previousStepSize,
                           G4ForceCondition* condition) override;

  // Kills the track and emits one photon (in "Zr") or one mu-, as described above.
  G4VParticleChange* PostStepDoIt(const G4Track& track, const G4Step& step) override;

  // The data set's cross section where it declares itself applicable to the element, else 0:
  // 0 for every element.
  G4double GetMicroscopicCrossSection(const G4DynamicParticle* particle, const G4Element* element,
                                      G4double temperature);

 private:
  RadiativeMuCapCrossSection* fCrossSection;  // owned by the data-set registry
};

#endif
