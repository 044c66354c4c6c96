// G4Geantino: the geantino: a massless, neutral test particle that only transports, to check
// geometry and navigation (PDG code 0).
// Definition() and its two aliases return the single instance, creating it on first use.

#ifndef G4Geantino_hh
#define G4Geantino_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4Geantino : public G4ParticleDefinition {
 public:
  static G4Geantino* Definition();
  static G4Geantino* GeantinoDefinition() { return Definition(); }
  static G4Geantino* Geantino() { return Definition(); }

 private:
  G4Geantino();
  ~G4Geantino() override = default;

  static G4Geantino* theInstance;
};

#endif
