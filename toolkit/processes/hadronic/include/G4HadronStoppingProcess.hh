// G4HadronStoppingProcess: base of the processes that act on a negative particle at rest: it
// is captured into an atomic orbit of an element of the material (Z law), cascades down to 1s
// (the EM-cascade model: X-ray and local deposit), and then either decays in orbit (the
// bound-decay model, where one is set) or is absorbed by the nucleus (the registered model).
// Acting at once (zero time), it takes over from the decay at rest.
#ifndef G4HadronStoppingProcess_hh
#define G4HadronStoppingProcess_hh

#include <array>

#include "G4HadronicProcess.hh"

class G4HadronStoppingProcess : public G4HadronicProcess {
 public:
  explicit G4HadronStoppingProcess(const G4String& name = "hadronCaptureAtRest");
  ~G4HadronStoppingProcess() override = default;

  G4bool IsApplicable(const G4ParticleDefinition&) override;
  void BuildPhysicsTable(const G4ParticleDefinition&) override;

  G4double AtRestGetPhysicalInteractionLength(const G4Track&, G4ForceCondition*) override;
  G4VParticleChange* AtRestDoIt(const G4Track&, const G4Step&) override;

  // The models of the atomic cascade and of the decay in orbit; owned by the model registry.
  void SetEmCascade(G4HadronicInteraction* ptr) { fEmCascade = ptr; }
  void SetBoundDecay(G4HadronicInteraction* ptr) { fBoundDecay = ptr; }

  void ProcessDescription(std::ostream& outFile) const override;

 private:
  G4double BindingEnergy(const G4ParticleDefinition* particle, G4int Z, G4int A);

  G4HadronicInteraction* fEmCascade = nullptr;
  G4HadronicInteraction* fBoundDecay = nullptr;
  // 1s binding energy per Z of the particle of mass fBindingMass (negative: not computed yet).
  std::array<G4double, 121> fBinding;
  G4double fBindingMass = -1.0;
};

#endif
