// A command set written only against the public command headers, as the application's
// messengers are: each command stores what SetNewValue received, converted the way the
// application converts it.

#ifndef tests_toolkit_intercoms_TestMessenger_hh
#define tests_toolkit_intercoms_TestMessenger_hh

#include <vector>

#include "G4SystemOfUnits.hh"
#include "G4UIcmdWith3VectorAndUnit.hh"
#include "G4UIcmdWithABool.hh"
#include "G4UIcmdWithADouble.hh"
#include "G4UIcmdWithADoubleAndUnit.hh"
#include "G4UIcmdWithAString.hh"
#include "G4UIcmdWithAnInteger.hh"
#include "G4UIcmdWithoutParameter.hh"
#include "G4UIdirectory.hh"
#include "G4UImessenger.hh"

// Owns one directory and twelve commands, all created in the constructor with this messenger as
// receiver. The UI manager therefore routes their values back to SetNewValue, and tests read the
// public fields to see what arrived.
class TestMessenger : public G4UImessenger {
 public:
  TestMessenger() {
    directory = new G4UIdirectory("/test/");
    directory->SetGuidance("Commands of the test messenger.");

    visibleCmd = new G4UIcmdWithABool("/test/visible", this);
    visibleCmd->SetGuidance("The object is drawn if this is true.");
    visibleCmd->SetParameterName("Visibility", false);

    drawCmd = new G4UIcmdWithAString("/test/drawTracks", this);
    drawCmd->SetGuidance("Draw the tracks in the event");
    // The parameter can be omitted, defaulting to 'all', and only the listed candidate words are
    // accepted.
    drawCmd->SetParameterName("choice", true);
    drawCmd->SetDefaultValue("all");
    drawCmd->SetCandidates("none neutral charged charged+n all");
    // Usable only in the PreInit and Idle states.
    drawCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

    labelCmd = new G4UIcmdWithAString("/test/label", this);
    labelCmd->SetGuidance("A free text.");
    labelCmd->SetParameterName("label", false);

    moduloCmd = new G4UIcmdWithAnInteger("/test/printModulo", this);
    moduloCmd->SetGuidance("Print events modulo n");
    moduloCmd->SetParameterName("EventNb", false);
    // EventNb>0 makes '/test/printModulo 0' a range error, which the macro and terminal tests rely
    // on.
    moduloCmd->SetRange("EventNb>0");
    moduloCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

    debugCmd = new G4UIcmdWithAnInteger("/test/debugEvent", this);
    debugCmd->SetGuidance("D event to debug");
    debugCmd->SetParameterName("fNb", false);
    // fNb>=0 accepts 0 but refuses -1, which ends the counting-down loop in the macro test.
    debugCmd->SetRange("fNb>=0");

    rateCmd = new G4UIcmdWithADouble("/test/Rate", this);
    rateCmd->SetGuidance("Sets the beam rate in 1/seconds, default is 80000");
    // The default matches the initial value of the rate field.
    rateCmd->SetDefaultValue(80000.);
    rateCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

    widthCmd = new G4UIcmdWithADoubleAndUnit("/test/width", this);
    widthCmd->SetGuidance("Set the width.");
    widthCmd->SetParameterName("Width", false);
    // The unit given with the value, such as cm, selects the conversion, and GetNewDoubleValue
    // returns the value in internal units.
    widthCmd->SetUnitCategory("Length");

    gapCmd = new G4UIcmdWithADoubleAndUnit("/test/gap", this);
    gapCmd->SetGuidance("Set the gap, below 10 cm.");
    gapCmd->SetParameterName("gap", false);
    // A value given with no unit is read in mm.
    gapCmd->SetDefaultUnit("mm");
    gapCmd->SetRange("gap>=0 && gap<100");

    positionCmd = new G4UIcmdWith3VectorAndUnit("/test/position", this);
    positionCmd->SetGuidance("Set the position.");
    // All three components can be omitted. The last flag takes omitted components from the current
    // value, which GetCurrentValue supplies.
    positionCmd->SetParameterName("X", "Y", "Z", true, true);
    positionCmd->SetDefaultUnit("cm");
    positionCmd->AvailableForStates(G4State_PreInit, G4State_Idle);

    sensitiveCmd = new G4UIcommand("/test/sensitive", this);
    sensitiveCmd->SetGuidance("Set the name of the sensitive detector");
    // Two required string parameters, which SetNewValue stores together as one raw string.
    sensitiveCmd->SetParameter(new G4UIparameter("Name", 's', false));
    sensitiveCmd->SetParameter(new G4UIparameter("Type", 's', false));

    windowCmd = new G4UIcommand("/test/window", this);
    windowCmd->SetGuidance("Time window: tmin tmax [ns].");
    auto* tmin = new G4UIparameter("tmin", 'd', false);
    // tmin must be zero or negative. tmax is optional with default 500, and the command-level
    // range tmin<tmax relates the two.
    tmin->SetParameterRange("tmin<=0");
    windowCmd->SetParameter(tmin);
    auto* tmax = new G4UIparameter("tmax", 'd', true);
    tmax->SetDefaultValue(500.);
    windowCmd->SetParameter(tmax);
    windowCmd->SetRange("tmin<tmax");

    resetCmd = new G4UIcmdWithoutParameter("/test/reset", this);
    resetCmd->SetGuidance("Counts resets.");
  }

  // Commands are deleted before their directory. The command tree test shows that destroying a
  // command removes it from the UI tree.
  ~TestMessenger() override {
    delete visibleCmd;
    delete drawCmd;
    delete labelCmd;
    delete moduloCmd;
    delete debugCmd;
    delete rateCmd;
    delete widthCmd;
    delete gapCmd;
    delete positionCmd;
    delete sensitiveCmd;
    delete windowCmd;
    delete resetCmd;
    delete directory;
  }

  // Compares the command pointer with each member, and received keeps the raw string of whichever
  // command arrived last. debugEvents appends instead of overwriting, so tests can check the order
  // of values.
  void SetNewValue(G4UIcommand* command, G4String value) override {
    received = value;
    if (command == visibleCmd) visible = G4UIcmdWithABool::GetNewBoolValue(value);
    if (command == drawCmd) drawFlag = value;
    if (command == labelCmd) label = value;
    if (command == moduloCmd) printModulo = G4UIcmdWithAnInteger::GetNewIntValue(value);
    if (command == debugCmd) debugEvents.push_back(G4UIcmdWithAnInteger::GetNewIntValue(value));
    if (command == rateCmd) rate = G4UIcmdWithADouble::GetNewDoubleValue(value);
    if (command == widthCmd) width = G4UIcmdWithADoubleAndUnit::GetNewDoubleValue(value);
    if (command == gapCmd) gap = G4UIcmdWithADoubleAndUnit::GetNewDoubleValue(value);
    if (command == positionCmd) position = G4UIcmdWith3VectorAndUnit::GetNew3VectorValue(value);
    if (command == sensitiveCmd) sensitive = value;
    if (command == windowCmd) window = value;
    if (command == resetCmd) ++resets;
  }

  G4String GetCurrentValue(G4UIcommand* command) override {
    // Only position reports a current value, in cm, so '?/test/position' prints '1 2 3 cm' for the
    // initial position. Every other command falls back to the base class.
    if (command == positionCmd) return positionCmd->ConvertToString(position, "cm");
    return G4UImessenger::GetCurrentValue(command);
  }

  G4String received;
  G4bool visible = false;
  G4String drawFlag = "none";
  G4String label;
  G4int printModulo = 1;
  std::vector<G4int> debugEvents;
  G4double rate = 80000.;
  G4double width = 0.;
  G4double gap = 0.;
  // The terminal test reads this value back as 1 2 3 cm.
  G4ThreeVector position{1 * cm, 2 * cm, 3 * cm};
  G4String sensitive;
  G4String window;
  // Incremented once per /test/reset, so the self-executing macro test expects 64.
  G4int resets = 0;

  G4UIdirectory* directory;
  G4UIcmdWithABool* visibleCmd;
  G4UIcmdWithAString* drawCmd;
  G4UIcmdWithAString* labelCmd;
  G4UIcmdWithAnInteger* moduloCmd;
  G4UIcmdWithAnInteger* debugCmd;
  G4UIcmdWithADouble* rateCmd;
  G4UIcmdWithADoubleAndUnit* widthCmd;
  G4UIcmdWithADoubleAndUnit* gapCmd;
  G4UIcmdWith3VectorAndUnit* positionCmd;
  G4UIcommand* sensitiveCmd;
  G4UIcommand* windowCmd;
  G4UIcmdWithoutParameter* resetCmd;
};

#endif
