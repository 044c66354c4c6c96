// The visualisation manager an application creates and initialises. This toolkit's graphics
// systems (TSG_OFFSCREEN, VRML2FILE and the ASCII tree) are built into G4VisManager, so there
// is nothing further to register.

#ifndef G4VisExecutive_hh
#define G4VisExecutive_hh

#include "G4VisManager.hh"

class G4VisExecutive : public G4VisManager {
 public:
  explicit G4VisExecutive(const G4String& verbosityString = "warnings")
      : G4VisManager(verbosityString) {}
  ~G4VisExecutive() override = default;

 protected:
  void RegisterGraphicsSystems() override {}
};

#endif
