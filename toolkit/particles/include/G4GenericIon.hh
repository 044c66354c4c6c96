// G4GenericIon: the template of every nucleus that G4IonTable makes at run time. Physics
// constructors give their ion processes to GenericIon; the ions made on demand share its
// process manager. Its mass and charge are the proton's (PDG code 0: it is no real particle).
#ifndef G4GenericIon_hh
#define G4GenericIon_hh

#include "G4Ions.hh"
#include "globals.hh"

class G4GenericIon : public G4Ions {
 public:
  static G4GenericIon* Definition();
  static G4GenericIon* GenericIonDefinition() { return Definition(); }
  static G4GenericIon* GenericIon() { return Definition(); }

 private:
  G4GenericIon();
  ~G4GenericIon() override = default;

  static G4GenericIon* theInstance;
};

#endif
