// The kernel's test program as a user would run it: the detector, physics list and actions of
// KernelTestProgram under a run manager, driven by the macro given on the command line.
// Exits 0 only when every command of the macro was accepted and ran.

#include <fstream>

#include "G4RunManagerFactory.hh"
#include "G4UImanager.hh"
#include "G4ios.hh"
#include "KernelTestProgram.hh"

int main(int argc, char** argv) {
  if (argc != 2 || !std::ifstream(argv[1]).good()) {
    G4cerr << "Usage: kernel_program MACRO (a readable macro file)" << G4endl;
    return 2;
  }
  G4RunManager* runManager = G4RunManagerFactory::CreateRunManager(G4RunManagerType::Serial);
  runManager->SetUserInitialization(new kerneltest::SlabDetector);
  runManager->SetUserInitialization(new kerneltest::DecayPhysicsList(true));
  runManager->SetUserInitialization(new kerneltest::RecordingActions);

  G4UImanager* ui = G4UImanager::GetUIpointer();
  const G4int status = ui->ApplyCommand(G4String("/control/execute ") + argv[1]);
  const G4int last = ui->GetLastReturnCode();
  G4cout << "kernel_program: the last run had " << kerneltest::Record().events << " events"
         << G4endl;
  delete runManager;
  if (status != 0 || last != 0) {
    G4cerr << "kernel_program: the macro stopped on a refused command (code "
           << (status != 0 ? status : last) << ")" << G4endl;
    return 1;
  }
  return 0;
}
