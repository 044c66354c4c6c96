// G4UserPhysicsListMessenger: the cut and particle commands of the physics list: /run/setCut,
// /run/setCutForAGivenParticle, /run/getCutForAGivenParticle, /run/setCutForRegion and the
// /run/particle/ commands (verbose, dumpList, dumpCutValues, applyCuts).
#ifndef G4UserPhysicsListMessenger_hh
#define G4UserPhysicsListMessenger_hh

#include "G4UImessenger.hh"

class G4UIcmdWithADoubleAndUnit;
class G4UIcmdWithAString;
class G4UIcmdWithAnInteger;
class G4UIcmdWithoutParameter;
class G4UIcommand;
class G4UIdirectory;
class G4VUserPhysicsList;

// Both overrides receive one of the command objects held below and act on the physics list given
// to the constructor.
class G4UserPhysicsListMessenger : public G4UImessenger {
 public:
  explicit G4UserPhysicsListMessenger(G4VUserPhysicsList* pParticleList);
  ~G4UserPhysicsListMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String newValues) override;
  G4String GetCurrentValue(G4UIcommand* command) override;

 private:
  // The physics list handed to the constructor; the cut and particle commands act on it.
  G4VUserPhysicsList* thePhysicsList;
  G4UIdirectory* theDirectory;
  // Takes a length with its unit, which the UI converts before SetNewValue sees it.
  G4UIcmdWithADoubleAndUnit* setCutCmd;
  // A plain G4UIcommand rather than a single-parameter type, so it can take more than one
  // parameter.
  G4UIcommand* setCutForAGivenParticleCmd;
  G4UIcmdWithAString* getCutForAGivenParticleCmd;
  // A plain G4UIcommand, so the cut and the region name can travel together.
  G4UIcommand* setCutRCmd;
  G4UIcmdWithAnInteger* verboseCmd;
  G4UIcmdWithoutParameter* dumpListCmd;
  G4UIcmdWithoutParameter* dumpCutCmd;
  G4UIcommand* applyCutsCmd;
};

#endif
