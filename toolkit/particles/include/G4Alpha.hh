// G4Alpha: the alpha particle (PDG code 1000020040), CODATA 2018 mass.
// Definition() and its two aliases return the single instance, creating it on first use.
#ifndef G4Alpha_hh
#define G4Alpha_hh

#include "G4Ions.hh"
#include "globals.hh"

class G4Alpha : public G4Ions {
 public:
  static G4Alpha* Definition();
  static G4Alpha* AlphaDefinition() { return Definition(); }
  static G4Alpha* Alpha() { return Definition(); }

 private:
  G4Alpha();
  ~G4Alpha() override = default;

  static G4Alpha* theInstance;
};

#endif
