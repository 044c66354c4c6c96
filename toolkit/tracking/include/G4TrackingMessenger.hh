// G4TrackingMessenger: the /tracking/ commands: the stepping verbosity, trajectory storage and
// aborting the current track.
#ifndef G4TrackingMessenger_hh
#define G4TrackingMessenger_hh

#include "G4UImessenger.hh"

class G4TrackingManager;
class G4UIcmdWithAnInteger;
class G4UIcmdWithoutParameter;
class G4UIdirectory;

class G4TrackingMessenger : public G4UImessenger {
 public:
  // Takes the tracking manager the commands act on. It is explicit, so a manager pointer never
  // converts into a messenger on its own.
  explicit G4TrackingMessenger(G4TrackingManager* trMan);
  ~G4TrackingMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String newValues) override;
  G4String GetCurrentValue(G4UIcommand* command) override;

 private:
  G4TrackingManager* trackingManager;
  G4UIdirectory* TrackingDirectory;
  // The command types show the arguments: AbortCmd takes none, while VerboseCmd and
  // StoreTrajectoryCmd take one integer each.
  G4UIcmdWithoutParameter* AbortCmd;
  G4UIcmdWithAnInteger* VerboseCmd;
  G4UIcmdWithAnInteger* StoreTrajectoryCmd;
};

#endif
