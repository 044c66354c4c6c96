// G4Deuteron: the deuteron (PDG code 1000010020), CODATA 2018 mass and magnetic moment.
// Definition() and its two aliases return the single instance, creating it on first use.
#ifndef G4Deuteron_hh
#define G4Deuteron_hh

#include "G4Ions.hh"
#include "globals.hh"

class G4Deuteron : public G4Ions {
 public:
  static G4Deuteron* Definition();
  static G4Deuteron* DeuteronDefinition() { return Definition(); }
  static G4Deuteron* Deuteron() { return Definition(); }

 private:
  G4Deuteron();
  ~G4Deuteron() override = default;

  static G4Deuteron* theInstance;
};

#endif
