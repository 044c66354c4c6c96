/*
 * Turns the /persistency/gdml/ UI commands into calls on the parser it was built for. The write
 * command hands the tracking world to the parser's TryWrite and reports any returned reason as a
 * command failure. The append_pointers command sets the parser flag that later writes consult.
 */
#include "G4GDMLMessenger.hh"

#include "G4GDMLParser.hh"
#include "G4UIcmdWithABool.hh"
#include "G4UIcmdWithAString.hh"
#include "G4UIdirectory.hh"

// The parser owns this messenger, so the raw parser pointer is valid for as long as any command
// can reach it. The directories are created before the commands that live under them.
G4GDMLMessenger::G4GDMLMessenger(G4GDMLParser* myPars) : myParser(myPars) {
  persistencyDir = std::make_unique<G4UIdirectory>("/persistency/");
  persistencyDir->SetGuidance("UI commands specific to persistency.");
  gdmlDir = std::make_unique<G4UIdirectory>("/persistency/gdml/");
  gdmlDir->SetGuidance("GDML parser and writer.");

  writerCmd = std::make_unique<G4UIcmdWithAString>("/persistency/gdml/write", this);
  writerCmd->SetGuidance("Write GDML file from the world volume of the geometry.");
  writerCmd->SetGuidance("An existing file is replaced only if the program allows overwriting;");
  writerCmd->SetGuidance("anything at the path that is not a regular file is never replaced.");
  writerCmd->SetParameterName("filename", false);
  // A tracking world exists to be written only after initialisation, hence Idle only.
  writerCmd->AvailableForStates(G4State_Idle);

  appendCmd = std::make_unique<G4UIcmdWithABool>("/persistency/gdml/append_pointers", this);
  appendCmd->SetGuidance("Append pointers to names when writing GDML (default true).");
  // The value may be omitted, in which case the default true is used.
  appendCmd->SetParameterName("append_pointers", true);
  appendCmd->SetDefaultValue(true);
  appendCmd->AvailableForStates(G4State_PreInit, G4State_Idle);
}

G4GDMLMessenger::~G4GDMLMessenger() = default;

void G4GDMLMessenger::SetNewValue(G4UIcommand* command, G4String newValue) {
  if (command == writerCmd.get()) {
    // storeReferences is passed as true, so whether names carry addresses is decided by the flag
    // that append_pointers sets.
    const G4String failure = myParser->TryWrite(newValue, G4GDMLParser::TrackingWorld(), true,
                                                G4GDML_DEFAULT_SCHEMALOCATION);
    if (!failure.empty()) {
      G4ExceptionDescription ed;
      ed << "GDML file " << newValue << " not written: " << failure;
      // Marks the command as failed so a macro sees the error, where a direct Write only warns.
      command->CommandFailed(ed);
    }
  } else if (command == appendCmd.get()) {
    myParser->SetAddPointerToName(G4UIcmdWithABool::GetNewBoolValue(newValue));
  }
}
