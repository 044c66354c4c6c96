// HadronicProcessStoreMessenger: the /process/had/ commands: "verbose" sets the hadronic
// verbose level, "printInfo" lists a particle's hadronic processes with models and data sets.
#ifndef detail_HadronicProcessStoreMessenger_hh
#define detail_HadronicProcessStoreMessenger_hh

#include <memory>

#include "G4UImessenger.hh"

class G4HadronicProcessStore;
class G4UIcmdWithAnInteger;
class G4UIcmdWithAString;
class G4UIdirectory;

namespace detail {

class HadronicProcessStoreMessenger : public G4UImessenger {
 public:
  explicit HadronicProcessStoreMessenger(G4HadronicProcessStore* store);
  ~HadronicProcessStoreMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String newValue) override;

 private:
  G4HadronicProcessStore* fStore;
  std::unique_ptr<G4UIdirectory> fDirectory;
  std::unique_ptr<G4UIcmdWithAnInteger> fVerboseCmd;
  std::unique_ptr<G4UIcmdWithAString> fPrintCmd;
};

}  // namespace detail

#endif
