// G4ChargedGeantino: the charged geantino: a massless test particle of charge +1 that only
// transports, to check tracking in a field (PDG code 0). Definition() and its two aliases return
// the single instance, creating it on first use.

#ifndef G4ChargedGeantino_hh
#define G4ChargedGeantino_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4ChargedGeantino : public G4ParticleDefinition {
 public:
  static G4ChargedGeantino* Definition();
  static G4ChargedGeantino* ChargedGeantinoDefinition() { return Definition(); }
  static G4ChargedGeantino* ChargedGeantino() { return Definition(); }

 private:
  G4ChargedGeantino();
  ~G4ChargedGeantino() override = default;

  static G4ChargedGeantino* theInstance;
};

#endif
