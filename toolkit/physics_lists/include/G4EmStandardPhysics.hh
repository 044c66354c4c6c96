// G4EmStandardPhysics: the standard electromagnetic physics constructor. It resets
// G4EmParameters to their defaults (with the given verbosity) and registers, through
// G4PhysicsListHelper, the standard electromagnetic processes of each particle family, one
// method per family: e+ and e-, photons, muons, charged hadrons, ions. Each particle gets its
// own process instances.
#ifndef G4EmStandardPhysics_hh
#define G4EmStandardPhysics_hh

#include "G4VPhysicsConstructor.hh"

class G4PhysicsListHelper;

class G4EmStandardPhysics : public G4VPhysicsConstructor {
 public:
  explicit G4EmStandardPhysics(G4int ver = 1, const G4String& name = "");
  ~G4EmStandardPhysics() override = default;

  void ConstructParticle() override;
  void ConstructProcess() override;

 private:
  void ConstructElectronProcesses(G4PhysicsListHelper* helper);
  void ConstructGammaProcesses(G4PhysicsListHelper* helper);
  void ConstructMuonProcesses(G4PhysicsListHelper* helper);
  void ConstructHadronProcesses(G4PhysicsListHelper* helper);
  void ConstructIonProcesses(G4PhysicsListHelper* helper);
};

#endif
