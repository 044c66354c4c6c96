/*
 * Exposes navigator and overlap-check settings as UI commands under /geometry/. The constructor
 * creates the directories and commands, each owned by a unique_ptr and bound to this messenger,
 * and SetNewValue then dispatches on the command pointer. Navigator commands act at once on the
 * tracking navigator from the transportation manager. The test commands only store tolerance,
 * verbosity, resolution, recursion limits and error limit in members. The run command passes those
 * stored values to the tree overlap check, so they must be set before it, and GetCurrentValue
 * reports them back.
 */
#include "G4GeometryMessenger.hh"

#include "G4Navigator.hh"
#include "G4TransportationManager.hh"
#include "G4UIcmdWithABool.hh"
#include "G4UIcmdWithADoubleAndUnit.hh"
#include "G4UIcmdWithAnInteger.hh"
#include "G4UIcmdWithoutParameter.hh"
#include "G4UIdirectory.hh"
#include "G4VPhysicalVolume.hh"
#include "detail/OverlapCheck.hh"

// Binding each command to this object makes the UI manager route that command to SetNewValue and
// GetCurrentValue. The unique_ptr members keep the directories and commands alive for the
// messenger's lifetime.
G4GeometryMessenger::G4GeometryMessenger(G4TransportationManager* tman) : tmanager(tman) {
  geodir = std::make_unique<G4UIdirectory>("/geometry/");
  geodir->SetGuidance("Geometry control commands.");
  navdir = std::make_unique<G4UIdirectory>("/geometry/navigator/");
  navdir->SetGuidance("Geometry navigator control setup.");
  testdir = std::make_unique<G4UIdirectory>("/geometry/test/");
  testdir->SetGuidance("Geometry verification control setup.");

  resCmd = std::make_unique<G4UIcmdWithoutParameter>("/geometry/navigator/reset", this);
  resCmd->SetGuidance("Reset navigator and navigation history.");
  // Limited to Idle, the state between runs, so the history is not cleared while a run is in
  // progress.
  resCmd->AvailableForStates(G4State_Idle);

  verbCmd = std::make_unique<G4UIcmdWithAnInteger>("/geometry/navigator/verbose", this);
  verbCmd->SetGuidance("Set run-time verbosity for the navigator (0 to 4).");
  verbCmd->SetParameterName("level", true);
  verbCmd->SetDefaultValue(0);
  // The UI framework checks this range before SetNewValue sees the value, so the navigator only
  // ever receives 0 to 4.
  verbCmd->SetRange("level >=0 && level <=4");

  chkCmd = std::make_unique<G4UIcmdWithABool>("/geometry/navigator/check_mode", this);
  chkCmd->SetGuidance("Set navigator in 'check_mode' state.");
  chkCmd->SetParameterName("checkFlag", true);
  chkCmd->SetDefaultValue(false);

  pchkCmd = std::make_unique<G4UIcmdWithABool>("/geometry/navigator/push_notify", this);
  pchkCmd->SetGuidance("Set navigator verbosity push notifications.");
  pchkCmd->SetGuidance("Warn when the navigator pushes a track stuck on a boundary.");
  pchkCmd->SetParameterName("pushFlag", true);
  pchkCmd->SetDefaultValue(true);

  tolCmd = std::make_unique<G4UIcmdWithADoubleAndUnit>("/geometry/test/tolerance", this);
  tolCmd->SetGuidance("Define tolerance (in mm by default) by which overlaps reports");
  tolCmd->SetGuidance("should be reported. By default, all overlaps are reported,");
  tolCmd->SetGuidance("i.e. tolerance is set to: 0*mm.");
  tolCmd->SetParameterName("Tolerance", true);
  tolCmd->SetDefaultValue(0.);
  // A value typed without a unit is read in mm. SetNewValue stores the converted result of
  // GetNewDoubleValue, and GetCurrentValue converts it back to mm for display.
  tolCmd->SetDefaultUnit("mm");
  tolCmd->SetRange("Tolerance >= 0");
  tolCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  testVerbCmd = std::make_unique<G4UIcmdWithABool>("/geometry/test/verbosity", this);
  testVerbCmd->SetGuidance("Specify if running in verbosity mode or not.");
  testVerbCmd->SetGuidance("By default verbosity is set to ON (TRUE).");
  testVerbCmd->SetParameterName("verbosity", true);
  testVerbCmd->SetDefaultValue(true);
  testVerbCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  resolCmd = std::make_unique<G4UIcmdWithAnInteger>("/geometry/test/resolution", this);
  resolCmd->SetGuidance("Set the number of points on surface to be generated for");
  resolCmd->SetGuidance("checking overlaps.");
  resolCmd->SetParameterName("resolution", true);
  resolCmd->SetDefaultValue(10000);
  resolCmd->SetGuidance("At most one million: the points are held in memory.");
  resolCmd->SetRange("resolution > 0 && resolution <= 1000000");
  resolCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  rslCmd = std::make_unique<G4UIcmdWithAnInteger>("/geometry/test/recursion_start", this);
  rslCmd->SetGuidance("Set the initial level in the geometry tree for recursion.");
  rslCmd->SetGuidance("recursive_test will then start from the specified level.");
  rslCmd->SetParameterName("initial_level", true);
  rslCmd->SetDefaultValue(0);
  rslCmd->SetRange("initial_level >= 0");
  rslCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  rsdCmd = std::make_unique<G4UIcmdWithAnInteger>("/geometry/test/recursion_depth", this);
  rsdCmd->SetGuidance("Set the depth in the geometry tree for recursion.");
  rsdCmd->SetGuidance("recursive_test will then stop after reached the specified depth.");
  rsdCmd->SetGuidance("By default, recursion will proceed for the whole depth.");
  rsdCmd->SetParameterName("recursion_depth", true);
  rsdCmd->SetDefaultValue(-1);
  // -1 is the only negative value accepted, and it is also the default.
  rsdCmd->SetRange("recursion_depth >= -1");
  rsdCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  errCmd = std::make_unique<G4UIcmdWithAnInteger>("/geometry/test/maximum_errors", this);
  errCmd->SetGuidance("Set the maximum number of overlap errors to report");
  errCmd->SetGuidance("for each single volume being checked.");
  errCmd->SetGuidance("Once reached the maximum number specified, overlaps");
  errCmd->SetGuidance("affecting that volume will not be reported.");
  errCmd->SetParameterName("maximum_errors", true);
  errCmd->SetDefaultValue(1);
  errCmd->SetRange("maximum_errors > 0");
  errCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

  runCmd = std::make_unique<G4UIcmdWithoutParameter>("/geometry/test/run", this);
  runCmd->SetGuidance("Start running the recursive overlap check.");
  runCmd->SetGuidance("Volumes are recursively asked to verify for overlaps");
  runCmd->SetGuidance("for points generated on the surface against their");
  runCmd->SetGuidance("respective mother volume and sisters-volumes positioned");
  runCmd->SetGuidance("at the same level.");
  runCmd->AvailableForStates(G4State_Idle);
}

G4GeometryMessenger::~G4GeometryMessenger() = default;

// Commands are told apart by pointer identity with the owned command objects. Navigator commands
// change the tracking navigator immediately. Test commands only update members that
// RecursiveOverlapTest reads when /geometry/test/run arrives. The navigator is fetched on every
// call, including for commands that never use it.
void G4GeometryMessenger::SetNewValue(G4UIcommand* command, G4String newValues) {
  G4Navigator* navigator = tmanager->GetNavigatorForTracking();
  if (command == resCmd.get()) {
    navigator->ResetStackAndState();
  } else if (command == verbCmd.get()) {
    navigator->SetVerboseLevel(G4UIcmdWithAnInteger::GetNewIntValue(newValues));
  } else if (command == chkCmd.get()) {
    navigator->CheckMode(G4UIcmdWithABool::GetNewBoolValue(newValues));
  } else if (command == pchkCmd.get()) {
    navigator->SetPushVerbosity(G4UIcmdWithABool::GetNewBoolValue(newValues));
  } else if (command == tolCmd.get()) {
    tol = G4UIcmdWithADoubleAndUnit::GetNewDoubleValue(newValues);
  } else if (command == testVerbCmd.get()) {
    verbosity = G4UIcmdWithABool::GetNewBoolValue(newValues);
  } else if (command == resolCmd.get()) {
    resolution = G4UIcmdWithAnInteger::GetNewIntValue(newValues);
  } else if (command == rslCmd.get()) {
    recStartLevel = G4UIcmdWithAnInteger::GetNewIntValue(newValues);
  } else if (command == rsdCmd.get()) {
    recDepth = G4UIcmdWithAnInteger::GetNewIntValue(newValues);
  } else if (command == errCmd.get()) {
    maxErr = G4UIcmdWithAnInteger::GetNewIntValue(newValues);
  } else if (command == runCmd.get()) {
    RecursiveOverlapTest();
  }
}

// Only the six stored test settings report a current value. Every other command, the navigator
// ones and run included, gets an empty string.
G4String G4GeometryMessenger::GetCurrentValue(G4UIcommand* command) {
  if (command == tolCmd.get()) return tolCmd->ConvertToString(tol, "mm");
  if (command == testVerbCmd.get()) return testVerbCmd->ConvertToString(verbosity);
  if (command == resolCmd.get()) return resolCmd->ConvertToString(resolution);
  if (command == rslCmd.get()) return rslCmd->ConvertToString(recStartLevel);
  if (command == rsdCmd.get()) return rsdCmd->ConvertToString(recDepth);
  if (command == errCmd.get()) return errCmd->ConvertToString(maxErr);
  return "";
}

// Takes the world from the tracking navigator, so the check walks the same tree that tracking
// uses. It needs a world to have been set on that navigator.
void G4GeometryMessenger::RecursiveOverlapTest() {
  G4VPhysicalVolume* world = tmanager->GetNavigatorForTracking()->GetWorldVolume();
  if (world == nullptr) {
    G4Exception("G4GeometryMessenger::RecursiveOverlapTest()", "GeomNav0002", JustWarning,
                "No world volume is set for tracking: initialise the run first.");
    // A missing world only warns and returns. The stored settings stay as they are for a later
    // run.
    return;
  }
  G4cout << "Running geometry overlaps check..." << G4endl;
  // The tree check itself, rather than G4GeomTestVolume's, for the count in the summary.
  const G4int overlapping = detail::CheckTreeOverlaps(*world->GetLogicalVolume(), recStartLevel,
                                                      recDepth, resolution, tol, verbosity, maxErr);
  G4cout << "Geometry overlaps check completed: " << overlapping
         << " overlapping placement(s) found." << G4endl;
}
