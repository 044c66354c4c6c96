// G4He3: the helium-3 nucleus (PDG code 1000020030), CODATA 2018 mass and magnetic moment.
// Definition() and its two aliases return the single instance, creating it on first use.
#ifndef G4He3_hh
#define G4He3_hh

#include "G4Ions.hh"
#include "globals.hh"

class G4He3 : public G4Ions {
 public:
  static G4He3* Definition();
  static G4He3* He3Definition() { return Definition(); }
  static G4He3* He3() { return Definition(); }

 private:
  G4He3();
  ~G4He3() override = default;

  static G4He3* theInstance;
};

#endif
