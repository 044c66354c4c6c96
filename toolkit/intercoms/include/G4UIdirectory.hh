// A command directory: a node of the command tree ("/tarvo/B1/") with guidance, listed by
// help and /control/manual. The path must end with '/'; one is added (with a warning) if not.

#ifndef G4UIdirectory_hh
#define G4UIdirectory_hh

#include "G4UIcommand.hh"

class G4UIdirectory : public G4UIcommand {
 public:
  explicit G4UIdirectory(const char* theCommandPath, G4bool commandsToBeBroadcasted = true);
  explicit G4UIdirectory(const G4String& theCommandPath, G4bool commandsToBeBroadcasted = true);

  G4int DoIt(G4String) override { return 0; }
};

#endif
