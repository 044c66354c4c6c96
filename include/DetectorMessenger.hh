// DetectorMessenger: the detector-level commands "/detector/": update, which rebuilds the whole
// geometry from the current "/tarvo/" settings, and verbose.

#ifndef DetectorMessenger_hh
#define DetectorMessenger_hh

#include "G4UImessenger.hh"

class DetectorConstruction;
class G4UIcmdWithAnInteger;
class G4UIcmdWithoutParameter;
class G4UIdirectory;

class DetectorMessenger : public G4UImessenger {
 public:
  explicit DetectorMessenger(DetectorConstruction* detector);
  ~DetectorMessenger() override;

  DetectorMessenger(const DetectorMessenger&) = delete;
  DetectorMessenger& operator=(const DetectorMessenger&) = delete;

  void SetNewValue(G4UIcommand* command, G4String value) override;
  G4String GetCurrentValue(G4UIcommand* command) override;

 private:
  DetectorConstruction* fDetector;
  G4UIdirectory* fDirectory;
  G4UIcmdWithoutParameter* fUpdateCmd;
  G4UIcmdWithAnInteger* fVerboseCmd;
};

#endif
