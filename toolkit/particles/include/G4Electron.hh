// G4Electron: the electron, e- (PDG code 11): PDG 2024 mass and magnetic moment
// -(1 + a_e) e hbar / 2m_e; stable.
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4Electron_hh
#define G4Electron_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4Electron : public G4ParticleDefinition {
 public:
  static G4Electron* Definition();
  static G4Electron* ElectronDefinition() { return Definition(); }
  static G4Electron* Electron() { return Definition(); }

 private:
  G4Electron();
  ~G4Electron() override = default;

  static G4Electron* theInstance;
};

#endif
