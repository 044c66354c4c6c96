// G4ParticleGunMessenger: the /gun/ commands of G4ParticleGun: particle (by name), direction,
// kinetic energy or momentum, position, time, polarisation, number of particles, and a list of
// the particles known.
#ifndef G4ParticleGunMessenger_hh
#define G4ParticleGunMessenger_hh

#include "G4UImessenger.hh"

class G4ParticleGun;
class G4ParticleTable;
class G4UIcmdWith3Vector;
class G4UIcmdWith3VectorAndUnit;
class G4UIcmdWithADoubleAndUnit;
class G4UIcmdWithAString;
class G4UIcmdWithAnInteger;
class G4UIcmdWithoutParameter;
class G4UIdirectory;

class G4ParticleGunMessenger : public G4UImessenger {
 public:
  explicit G4ParticleGunMessenger(G4ParticleGun* fPtclGun);
  ~G4ParticleGunMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String newValues) override;
  G4String GetCurrentValue(G4UIcommand* command) override;

 private:
  G4ParticleGun* fParticleGun;
  G4ParticleTable* particleTable;
  G4UIdirectory* gunDirectory;
  G4UIcmdWithoutParameter* listCmd;
  G4UIcmdWithAString* particleCmd;
  G4UIcmdWith3Vector* directionCmd;
  G4UIcmdWithADoubleAndUnit* energyCmd;
  G4UIcmdWithADoubleAndUnit* momAmpCmd;
  G4UIcmdWith3VectorAndUnit* momCmd;
  G4UIcmdWith3VectorAndUnit* positionCmd;
  G4UIcmdWithADoubleAndUnit* timeCmd;
  G4UIcmdWith3Vector* polCmd;
  G4UIcmdWithAnInteger* numberCmd;
};

#endif
