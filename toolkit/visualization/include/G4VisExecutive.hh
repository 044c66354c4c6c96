// The visualisation manager an application creates and initialises. With no graphics
// drivers in this toolkit it registers none; the geometry tree printer is always available.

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
