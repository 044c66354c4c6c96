// The /geometry/ commands: the overlap test of the tracking world (/geometry/test/run with
// its tolerance, resolution, verbosity, recursion_start, recursion_depth and maximum_errors
// settings) and the tracking navigator's controls under /geometry/navigator/.

#ifndef G4GeometryMessenger_hh
#define G4GeometryMessenger_hh

#include <memory>

#include "G4UImessenger.hh"
#include "globals.hh"

class G4TransportationManager;
class G4UIdirectory;
class G4UIcmdWithADoubleAndUnit;
class G4UIcmdWithAnInteger;
class G4UIcmdWithABool;
class G4UIcmdWithoutParameter;

class G4GeometryMessenger : public G4UImessenger {
 public:
  explicit G4GeometryMessenger(G4TransportationManager* tman);
  ~G4GeometryMessenger() override;

  void SetNewValue(G4UIcommand* command, G4String newValues) override;
  G4String GetCurrentValue(G4UIcommand* command) override;

 private:
  void RecursiveOverlapTest();

  G4TransportationManager* tmanager;
  std::unique_ptr<G4UIdirectory> geodir, navdir, testdir;
  std::unique_ptr<G4UIcmdWithoutParameter> resCmd, runCmd;
  std::unique_ptr<G4UIcmdWithAnInteger> verbCmd, resolCmd, rslCmd, rsdCmd, errCmd;
  std::unique_ptr<G4UIcmdWithABool> chkCmd, pchkCmd, testVerbCmd;
  std::unique_ptr<G4UIcmdWithADoubleAndUnit> tolCmd;

  G4double tol = 0.;
  G4int resolution = 10000;
  G4bool verbosity = true;
  G4int recStartLevel = 0;
  G4int recDepth = -1;
  G4int maxErr = 1;
};

#endif
