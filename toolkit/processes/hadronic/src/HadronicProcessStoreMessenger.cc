/*
 * Registers two UI commands under /process/had/ that forward to the G4HadronicProcessStore given
 * at construction. verbose sets the store's verbosity. printInfo looks a particle up by name and
 * asks the store to list its processes. The directory and commands are owned by unique_ptr
 * members, and SetNewValue chooses the action by comparing the command pointer with each member.
 */
#include "detail/HadronicProcessStoreMessenger.hh"

#include "G4HadronicProcessStore.hh"
#include "G4ParticleTable.hh"
#include "G4UIcmdWithAString.hh"
#include "G4UIcmdWithAnInteger.hh"
#include "G4UIdirectory.hh"
#include "G4ios.hh"

namespace detail {

HadronicProcessStoreMessenger::HadronicProcessStoreMessenger(G4HadronicProcessStore* store)
    : fStore(store) {
  fDirectory = std::make_unique<G4UIdirectory>("/process/had/");
  fDirectory->SetGuidance("Hadronic processes: verbosity and listings.");

  fVerboseCmd = std::make_unique<G4UIcmdWithAnInteger>("/process/had/verbose", this);
  fVerboseCmd->SetGuidance("Verbose level of the hadronic processes (0: silent, 1: warnings,");
  fVerboseCmd->SetGuidance("2: the processes at initialisation, 3 and more: each interaction).");
  // The parameter can be omitted, so a bare /process/had/verbose applies the default level 1.
  fVerboseCmd->SetParameterName("level", true);
  fVerboseCmd->SetDefaultValue(1);
  fVerboseCmd->SetRange("level >= 0");
  fVerboseCmd->AvailableForStates(G4State_PreInit, G4State_Init, G4State_Idle);

  fPrintCmd = std::make_unique<G4UIcmdWithAString>("/process/had/printInfo", this);
  fPrintCmd->SetGuidance("List the hadronic processes of a particle, with models and data sets.");
  fPrintCmd->SetParameterName("particle", false);
  // Listing is allowed only in the Idle state, whereas verbosity can also be set in PreInit and
  // Init.
  fPrintCmd->AvailableForStates(G4State_Idle);
}

HadronicProcessStoreMessenger::~HadronicProcessStoreMessenger() = default;

void HadronicProcessStoreMessenger::SetNewValue(G4UIcommand* command, G4String newValue) {
  if (command == fVerboseCmd.get()) {
    fStore->SetVerbose(G4UIcmdWithAnInteger::GetNewIntValue(newValue));
  } else if (command == fPrintCmd.get()) {
    const G4ParticleDefinition* particle =
        G4ParticleTable::GetParticleTable()->FindParticle(newValue);
    // An unknown name prints an error and returns without touching the store.
    if (particle == nullptr) {
      G4cerr << "/process/had/printInfo: there is no particle \"" << newValue << "\"" << G4endl;
      return;
    }
    fStore->PrintInfo(particle);
  }
}

}  // namespace detail
