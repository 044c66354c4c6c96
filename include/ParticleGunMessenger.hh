// ParticleGunMessenger: the commands of the beam generator (PrimaryGeneratorAction). "/pileup/"
// switches pile-up on and sets the beam rate and the time window; "/beam/" chooses the correlated
// beam model, the beam particle and the two beam files; "/generator/select" chooses between the
// beam and the plain particle gun of the "/gun/" commands. Each command sets one setting of the
// generator, read at the next event; all are refused while a run is in progress.

#ifndef ParticleGunMessenger_hh
#define ParticleGunMessenger_hh

#include "G4UImessenger.hh"

class PrimaryGeneratorAction;
class G4UIcmdWithABool;
class G4UIcmdWithADouble;
class G4UIcmdWithALongInt;
class G4UIcmdWithAString;
class G4UIdirectory;

class ParticleGunMessenger : public G4UImessenger {
 public:
  explicit ParticleGunMessenger(PrimaryGeneratorAction* generator);
  ~ParticleGunMessenger() override;

  ParticleGunMessenger(const ParticleGunMessenger&) = delete;
  ParticleGunMessenger& operator=(const ParticleGunMessenger&) = delete;

  void SetNewValue(G4UIcommand* command, G4String value) override;

 private:
  // Refuses `command` with the reason given, unless the reason is empty.
  static void RefuseIf(G4UIcommand* command, const G4String& reason);

  PrimaryGeneratorAction* fGenerator;
  G4UIdirectory* fPileupDirectory;
  G4UIdirectory* fBeamDirectory;
  G4UIcmdWithABool* fPileupActiveCmd;
  G4UIcmdWithADouble* fPileupRateCmd;
  G4UIcmdWithADouble* fPileupTminCmd;
  G4UIcmdWithADouble* fPileupTmaxCmd;
  G4UIcmdWithABool* fFromDataCmd;
  G4UIcmdWithAString* fParticleCmd;
  G4UIcmdWithAString* fRaysFileCmd;
  G4UIcmdWithAString* fDataFileCmd;
  G4UIcmdWithALongInt* fSkipRaysCmd;
  G4UIdirectory* fGeneratorDirectory;
  G4UIcmdWithAString* fSelectCmd;
};

#endif
