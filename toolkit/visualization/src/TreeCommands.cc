/*
 * Provides /vis/drawTree and /vis/ASCIITree/verbose, which print the geometry hierarchy as text.
 * The verbosity set by the second command is kept in the object and used by every later drawTree.
 * drawTree looks up the top volume by name, or takes the tracking world for "world". It checks
 * that the requested system is ATree and hands the top to AsciiTree.
 */
#include "detail/TreeCommands.hh"

#include "G4Navigator.hh"
#include "G4PhysicalVolumeStore.hh"
#include "G4Tokenizer.hh"
#include "G4TransportationManager.hh"
#include "G4UIcmdWithAnInteger.hh"
#include "G4UIcommand.hh"
#include "G4UIdirectory.hh"
#include "G4UIparameter.hh"
#include "G4VPhysicalVolume.hh"
#include "detail/AsciiTree.hh"

namespace detail {

TreeCommands::TreeCommands() {
  fTreeDirectory = std::make_unique<G4UIdirectory>("/vis/ASCIITree/");
  fTreeDirectory->SetGuidance("Commands for ASCIITree control.");

  fDrawTree = std::make_unique<G4UIcommand>("/vis/drawTree", this);
  fDrawTree->SetGuidance("Produces a representation of the geometry hierarchy.");
  fDrawTree->SetGuidance("Look at the guidance of \"/vis/ASCIITree/verbose\" for the levels.");
  auto* name = new G4UIparameter("PV-name", 's', true);
  // Defaulting to "world" lets a bare /vis/drawTree print the whole tracking geometry.
  name->SetDefaultValue("world");
  name->SetGuidance("Physical volume at the top of the tree; \"world\" for the tracking world.");
  fDrawTree->SetParameter(name);
  auto* system = new G4UIparameter("system", 's', true);
  system->SetDefaultValue("ATree");
  system->SetParameterCandidates("ATree");
  fDrawTree->SetParameter(system);

  fVerbose = std::make_unique<G4UIcmdWithAnInteger>("/vis/ASCIITree/verbose", this);
  fVerbose->SetGuidance("  <  10: notifies but does not print details of repeated volumes.");
  fVerbose->SetGuidance("  >= 10: prints all physical volumes.");
  fVerbose->SetGuidance("The level of detail is given by verbosity%10:");
  fVerbose->SetGuidance("  >=  0: physical volume name.");
  fVerbose->SetGuidance("  >=  1: logical volume name (and sensitive detector, if any).");
  fVerbose->SetGuidance("  >=  2: solid name and type.");
  fVerbose->SetGuidance("  >=  3: volume and density.");
  fVerbose->SetGuidance("  >=  5: daughter-subtracted volume and mass.");
  fVerbose->SetGuidance("  >=  6: physical volume dump.");
  fVerbose->SetGuidance("and in the summary at the end of printing:");
  fVerbose->SetGuidance("  >=  4: daughter-included mass of top physical volume(s).");
  // For example, verbosity 15 prints every physical volume at detail level 5.
  fVerbose->SetParameterName("verbosity", true);
  fVerbose->SetDefaultValue(1);
  // Negative values are refused by the UI before SetNewValue sees them.
  fVerbose->SetRange("verbosity >= 0");
}

TreeCommands::~TreeCommands() = default;

void TreeCommands::SetNewValue(G4UIcommand* command, G4String newValue) {
  if (command == fVerbose.get()) {
    fVerbosity = G4UIcmdWithAnInteger::GetNewIntValue(newValue);
  } else if (command == fDrawTree.get()) {
    G4Tokenizer next(newValue);
    // Omitted parameters arrive filled in with their defaults, "world" and "ATree".
    const G4String volumeName = next();
    const G4String system = next();
    DrawTree(volumeName, system);
  }
}

G4String TreeCommands::GetCurrentValue(G4UIcommand* command) {
  // Only verbose reports a current value; any other command gets an empty string.
  return (command == fVerbose.get()) ? fVerbose->ConvertToString(fVerbosity) : G4String();
}

void TreeCommands::DrawTree(const G4String& volumeName, const G4String& system) {
  G4VPhysicalVolume* top = nullptr;
  if (volumeName == "world") {
    // The tracking navigator's world is null until the geometry is built, which the error below
    // reports.
    top = G4TransportationManager::GetTransportationManager()
              ->GetNavigatorForTracking()
              ->GetWorldVolume();
  } else {
    // false asks the store not to warn on its own about an unknown name, leaving the message to
    // this command.
    top = G4PhysicalVolumeStore::GetInstance()->GetVolume(volumeName, false);
  }
  if (top == nullptr) {
    G4ExceptionDescription ed;
    ed << "/vis/drawTree: no physical volume \"" << volumeName << "\""
       << (volumeName == "world" ? " (the geometry is not built yet)" : "") << ".";
    // CommandFailed hands this description to the UI as the reason the command failed.
    fDrawTree->CommandFailed(ed);
    return;
  }
  if (system != "ATree") {
    G4ExceptionDescription ed;
    ed << "/vis/drawTree: graphics system \"" << system << "\" is not available; use ATree.";
    fDrawTree->CommandFailed(ed);
    return;
  }
  // A temporary AsciiTree built with the current verbosity prints to G4cout, starting from the
  // chosen top.
  AsciiTree(fVerbosity).Print(G4cout, *top);
}

}  // namespace detail
