// The /persistency/gdml/ commands of a G4GDMLParser: write FILE writes the tracking world,
// append_pointers chooses whether names carry the objects' addresses.

#ifndef G4GDMLMessenger_hh
#define G4GDMLMessenger_hh

#include <memory>

#include "G4UImessenger.hh"

class G4GDMLParser;
class G4UIdirectory;
class G4UIcmdWithAString;
class G4UIcmdWithABool;

class G4GDMLMessenger : public G4UImessenger {
 public:
  explicit G4GDMLMessenger(G4GDMLParser* myPars);
  ~G4GDMLMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String newValue) override;

 private:
  G4GDMLParser* myParser;
  std::unique_ptr<G4UIdirectory> persistencyDir, gdmlDir;
  std::unique_ptr<G4UIcmdWithAString> writerCmd;
  std::unique_ptr<G4UIcmdWithABool> appendCmd;
};

#endif
