// G4LossTableManager: the manager of the electromagnetic energy-loss services. For now it holds
// the Birks saturation service that sensitive detectors use; the energy-loss tables join it with
// the electromagnetic processes.
#ifndef G4LossTableManager_hh
#define G4LossTableManager_hh

#include <memory>

#include "globals.hh"

class G4EmSaturation;

class G4LossTableManager {
 public:
  static G4LossTableManager* Instance();
  ~G4LossTableManager();
  G4LossTableManager(const G4LossTableManager&) = delete;
  G4LossTableManager& operator=(const G4LossTableManager&) = delete;

  G4EmSaturation* EmSaturation();
  void SetVerbose(G4int val) { verbose = val; }
  G4int GetVerbose() const { return verbose; }

 private:
  G4LossTableManager();

  std::unique_ptr<G4EmSaturation> emSaturation;
  G4int verbose = 1;
};

#endif
