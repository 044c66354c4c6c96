// G4Triton: the triton (PDG code 1000010030), CODATA 2018 mass and magnetic moment; its beta decay
// (half-life 12.3 y) is not modelled, so it is stable here. Definition() and its two aliases return
// the single instance, creating it on first use.
#ifndef G4Triton_hh
#define G4Triton_hh

#include "G4Ions.hh"
#include "globals.hh"

class G4Triton : public G4Ions {
 public:
  static G4Triton* Definition();
  static G4Triton* TritonDefinition() { return Definition(); }
  static G4Triton* Triton() { return Definition(); }

 private:
  G4Triton();
  ~G4Triton() override = default;

  static G4Triton* theInstance;
};

#endif
