// The visualisation manager of a program without graphics drivers: Initialise() creates the
// /vis/ commands this toolkit supports (/vis/drawTree with the ATree system and
// /vis/ASCIITree/verbose). It never becomes the concrete G4VVisManager instance, so kernel
// code draws nothing.

#ifndef G4VisManager_hh
#define G4VisManager_hh

#include <memory>

#include "G4VVisManager.hh"
#include "globals.hh"

namespace detail {
class TreeCommands;
}

class G4VisManager : public G4VVisManager {
 public:
  enum Verbosity { quiet, startup, errors, warnings, confirmations, parameters, all };

  explicit G4VisManager(const G4String& verbosityString = "warnings");
  ~G4VisManager() override;

  G4VisManager(const G4VisManager&) = delete;
  G4VisManager& operator=(const G4VisManager&) = delete;

  void Initialise();
  void Initialize() { Initialise(); }
  G4bool IsInitialised() const { return fInitialised; }

  void GeometryHasChanged() override {}
  // No graphics system can draw here, and this manager never becomes the concrete instance that
  // kernel code draws through, so drawing requests have nowhere to go.
  void Draw(const G4LogicalVolume&, const G4VisAttributes&, const G4Transform3D&) override {}
  void Draw(const G4VPhysicalVolume&, const G4VisAttributes&, const G4Transform3D&) override {}
  void Draw(const G4VSolid&, const G4VisAttributes&, const G4Transform3D&) override {}

  static Verbosity GetVerbosityValue(const G4String& verbosityString);
  static Verbosity GetVerbosity() { return fVerbosity; }
  void SetVerboseLevel(G4int level);
  void SetVerboseLevel(const G4String& level) { fVerbosity = GetVerbosityValue(level); }

 protected:
  virtual void RegisterGraphicsSystems() = 0;
  virtual void RegisterModelFactories() {}

 private:
  static inline Verbosity fVerbosity = warnings;
  G4bool fInitialised = false;
  std::unique_ptr<detail::TreeCommands> fTreeCommands;
};

#endif
