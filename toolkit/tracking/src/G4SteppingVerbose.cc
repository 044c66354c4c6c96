/*
 * Prints the step table for the stepping manager. There is a header and an initStep line when
 * tracking starts, and one line per step with the position, energies and lengths in best units,
 * the volume and the process that limited the step. At verbose level 2 and above the step's
 * secondaries are listed too. Each report first calls CopyState to refresh the track, step and
 * status from the manager. The static Silent and SilentStepInfo flags mute the output.
 */
#include "G4SteppingVerbose.hh"

#include <iomanip>

#include "G4ParticleDefinition.hh"
#include "G4Step.hh"
#include "G4SteppingManager.hh"
#include "G4Track.hh"
#include "G4UnitsTable.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VProcess.hh"
#include "G4ios.hh"

// Sets both the digits printed and the column widths. Example: at 4, each number column is 7
// characters wide.
G4int G4SteppingVerbose::bestUnitPrecision = 4;

namespace {

// A value printed with its best unit takes the number's width, a blank and the unit's symbol
// padded to the longest symbol of the category: the header is aligned on that.
G4int ColumnWidth(G4int numberWidth, const char* category) {
  // Finds the unit category by name and falls back to the bare number width if the category is not
  // there. Example: at precision 4, with a longest Length symbol of 2 characters, the width is
  // 7+1+2=10.
  for (const G4UnitsCategory* units : G4UnitDefinition::GetUnitsTable()) {
    if (units->GetName() == category) return numberWidth + 1 + units->GetSymbMxLen();
  }
  return numberWidth;
}

}  // namespace

void G4SteppingVerbose::PrintStepLine(const char* processName) const {
  // The stream precision is saved and restored at the end, so output after the line is not
  // affected.
  const G4int width = bestUnitPrecision + 3;
  const auto precision = G4cout.precision(bestUnitPrecision);
  const G4ThreeVector& position = fTrack->GetPosition();
  G4cout << std::setw(5) << fTrack->GetCurrentStepNumber() << " " << std::setw(width)
         << G4BestUnit(position.x(), "Length") << std::setw(width)
         << G4BestUnit(position.y(), "Length") << std::setw(width)
         << G4BestUnit(position.z(), "Length") << std::setw(width)
         << G4BestUnit(fTrack->GetKineticEnergy(), "Energy") << std::setw(width)
         << G4BestUnit(fStep->GetTotalEnergyDeposit(), "Energy") << std::setw(width)
         << G4BestUnit(fStep->GetStepLength(), "Length") << std::setw(width)
         << G4BestUnit(fTrack->GetTrackLength(), "Length") << "  ";
  const G4VPhysicalVolume* volume = fTrack->GetVolume();
  // A track with no volume is shown as OutOfWorld.
  G4cout << std::setw(10) << (volume != nullptr ? volume->GetName() : G4String("OutOfWorld"));
  G4cout << "  " << std::setw(10) << processName << G4endl;
  G4cout.precision(precision);
}

void G4SteppingVerbose::ShowStep() const {
  // The process name falls back to UserLimit when no process defined the step, and leaving the
  // world overrides it with OutOfWorld.
  G4String processName = "UserLimit";
  if (const G4VProcess* process = fStep->GetPostStepPoint()->GetProcessDefinedStep()) {
    processName = process->GetProcessName();
  }
  if (fStepStatus == fWorldBoundary) processName = "OutOfWorld";
  PrintStepLine(processName.c_str());
}

void G4SteppingVerbose::StepInfo() {
  // Either silence flag, or a level below 1, suppresses the step line.
  if (Silent == 1 || SilentStepInfo == 1 || verboseLevel < 1) return;
  CopyState();
  ShowStep();
  if (verboseLevel < 2) return;
  const std::size_t made = fStep->GetNumberOfSecondariesInCurrentStep();
  if (made == 0) return;
  // SpawnTotal is the size of the step's whole secondary vector, which can hold secondaries from
  // earlier steps of the track as well as from this one.
  G4cout << "    :----- List of 2ndaries - #SpawnInStep=" << std::setw(3) << made
         << "(Rest=" << std::setw(2) << fManager->GetfN2ndariesAtRestDoIt()
         << ",Along=" << std::setw(2) << fManager->GetfN2ndariesAlongStepDoIt()
         << ",Post=" << std::setw(2) << fManager->GetfN2ndariesPostStepDoIt()
         << "), #SpawnTotal=" << std::setw(3) << fStep->GetSecondary()->size() << " ---------------"
         << G4endl;
  for (const G4Track* secondary : *fStep->GetSecondaryInCurrentStep()) {
    G4cout << "    : " << std::setw(9) << G4BestUnit(secondary->GetPosition(), "Length")
           << std::setw(9) << G4BestUnit(secondary->GetKineticEnergy(), "Energy") << " "
           << std::setw(18) << secondary->GetDefinition()->GetParticleName() << G4endl;
  }
  G4cout << "    :---------------------------------------------------------------" << G4endl;
}

void G4SteppingVerbose::TrackingStarted() {
  // The header ignores SilentStepInfo and is muted only by Silent or the level.
  if (Silent == 1 || verboseLevel < 1) return;
  CopyState();
  const G4int length = ColumnWidth(bestUnitPrecision + 3, "Length");
  const G4int energy = ColumnWidth(bestUnitPrecision + 3, "Energy");
  G4cout << std::setw(5) << "Step#"
         << " " << std::setw(length) << "X" << std::setw(length) << "Y" << std::setw(length) << "Z"
         << std::setw(energy) << "KineE" << std::setw(energy) << "dEStep" << std::setw(length)
         << "StepLeng" << std::setw(length) << "TrakLeng"
         << "  " << std::setw(10) << "Volume"
         << "  " << std::setw(10) << "Process" << G4endl;
  PrintStepLine("initStep");
}

void G4SteppingVerbose::VerboseTrack() {
  // Prints regardless of the silence flags and the verbose level.
  CopyState();
  G4cout << G4endl << "    G4Track Information  " << std::setw(20) << G4endl
         << "    -----------------------------------------------" << G4endl
         << "        Step number         : " << fTrack->GetCurrentStepNumber() << G4endl
         << "        Position - x        : " << G4BestUnit(fTrack->GetPosition().x(), "Length")
         << G4endl
         << "        Position - y        : " << G4BestUnit(fTrack->GetPosition().y(), "Length")
         << G4endl
         << "        Position - z        : " << G4BestUnit(fTrack->GetPosition().z(), "Length")
         << G4endl
         << "        Global Time         : " << G4BestUnit(fTrack->GetGlobalTime(), "Time")
         << G4endl
         << "        Kinetic Energy      : " << G4BestUnit(fTrack->GetKineticEnergy(), "Energy")
         << G4endl
         << "        Track Length        : " << G4BestUnit(fTrack->GetTrackLength(), "Length")
         << G4endl;
}
