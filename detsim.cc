// detsim: the TARVO detector simulation.
//   detsim MACRO   runs the macro in batch; the exit status is 0 only when every command of it
//                  was accepted and ran.
//   detsim         opens an interactive terminal session.

#include <sys/stat.h>

#include <fstream>

#include "ActionInitialization.hh"
#include "DetectorConstruction.hh"
#include "G4GDMLParser.hh"
#include "G4RunManager.hh"
#include "G4RunManagerFactory.hh"
#include "G4UIExecutive.hh"
#include "G4UImanager.hh"
#include "G4VisExecutive.hh"
#include "G4ios.hh"
#include "PhysicsList.hh"

int main(int argc, char** argv) {
  if (argc > 2) {
    G4cerr << "Usage: detsim [MACRO]" << G4endl;
    return 2;
  }
  const bool batch = argc == 2;
  struct stat macro {};
  if (batch &&
      (stat(argv[1], &macro) != 0 || !S_ISREG(macro.st_mode) || !std::ifstream(argv[1]).good())) {
    G4cerr << "detsim: cannot read the macro file " << argv[1] << G4endl;
    return 1;
  }
  G4UIExecutive* session = batch ? nullptr : new G4UIExecutive(argc, argv);

  G4RunManager* runManager = G4RunManagerFactory::CreateRunManager(G4RunManagerType::Serial);
  runManager->SetUserInitialization(new DetectorConstruction);
  runManager->SetUserInitialization(new PhysicsList);
  runManager->SetUserInitialization(new ActionInitialization);

  G4VisManager* visManager = new G4VisExecutive("Quiet");
  visManager->Initialize();
  // Its messenger provides /persistency/gdml/write for the geometry; a second write of the same
  // file name replaces the file. Sensitive volumes carry their detector's name (auxiliary
  // "SensDet"), which readers that do not know it ignore.
  G4GDMLParser gdmlParser;
  gdmlParser.SetOutputFileOverwrite(true);
  gdmlParser.SetSDExport(true);

  G4UImanager* uiManager = G4UImanager::GetUIpointer();
  int status = 0;
  if (batch) {
    // The batch session stops at the first refused command and leaves its code as the last one.
    const G4int executed = uiManager->ApplyCommand(G4String("/control/execute ") + argv[1]);
    const G4int last = uiManager->GetLastReturnCode();
    if (executed != 0 || last != 0) {
      G4cerr << "detsim: the macro " << argv[1] << " stopped on a refused command (code "
             << (executed != 0 ? executed : last) << ")" << G4endl;
      status = 1;
    }
  } else {
    session->SessionStart();
    delete session;
  }

  delete visManager;
  delete runManager;
  return status;
}
