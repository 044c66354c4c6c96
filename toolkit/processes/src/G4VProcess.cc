/*
 * Common state for every process: each registers itself with the process table when built or
 * copied and deregisters when destroyed, and it keeps the counter of interaction lengths left that
 * the step-length queries use. A step draws a fresh exponential count and subtracts each step's
 * share of the interaction length. StartTracking and EndTracking set all three counters to -1, so
 * each track starts unsampled. It also builds physics-table file names and prints type names.
 */
#include "G4VProcess.hh"

#include <array>
#include <cmath>
#include <ostream>

#include "G4Log.hh"
#include "G4ParticleDefinition.hh"
#include "G4ProcessTable.hh"
#include "G4SystemOfUnits.hh"
#include "G4ios.hh"
#include "Randomize.hh"

G4VProcess::G4VProcess(const G4String& aName, G4ProcessType aType)
    : pParticleChange(&aParticleChange), theProcessName(aName), theProcessType(aType) {
  fProcessTable = G4ProcessTable::GetProcessTable();
  fProcessTable->RegisterProcess(this);
}

// The counters and the process manager are not taken from right, and the copy registers itself as
// a separate process.
G4VProcess::G4VProcess(const G4VProcess& right)
    : pParticleChange(&aParticleChange),
      theProcessName(right.theProcessName),
      theProcessType(right.theProcessType),
      theProcessSubType(right.theProcessSubType),
      thePILfactor(right.thePILfactor),
      verboseLevel(right.verboseLevel),
      enableAtRestDoIt(right.enableAtRestDoIt),
      enableAlongStepDoIt(right.enableAlongStepDoIt),
      enablePostStepDoIt(right.enablePostStepDoIt) {
  fProcessTable = G4ProcessTable::GetProcessTable();
  fProcessTable->RegisterProcess(this);
}

G4VProcess::~G4VProcess() {
  // Deregisters only when a table is returned; a null result skips it.
  if (G4ProcessTable* table = G4ProcessTable::GetProcessTableIfExist()) {
    table->DeRegisterProcess(this);
  }
}

void G4VProcess::ResetNumberOfInteractionLengthLeft() {
  // Minus the log of a uniform draw gives an exponentially distributed count with mean 1; a draw
  // of 0.5 gives about 0.693 interaction lengths.
  theNumberOfInteractionLengthLeft = -G4Log(G4UniformRand());
  theInitialNumberOfInteractionLength = theNumberOfInteractionLengthLeft;
}

void G4VProcess::SubtractNumberOfInteractionLengthLeft(G4double prevStepSize) {
  // A non-positive length, such as the -1 set at track start, leaves the counter unchanged.
  // Example: 1.5 left, a 2 mm step and a 4 mm length leave 1.0.
  if (currentInteractionLength > 0.) {
    theNumberOfInteractionLengthLeft -= prevStepSize / currentInteractionLength;
    // Rounding must not let a step overshoot the interaction: keep a tiny positive remainder.
    if (theNumberOfInteractionLengthLeft < 0.) theNumberOfInteractionLengthLeft = perMillion;
  }
}

// Between tracks both values are -1, so the result is 0.
G4double G4VProcess::GetTotalNumberOfInteractionLengthTraversed() const {
  return theInitialNumberOfInteractionLength - theNumberOfInteractionLengthLeft;
}

void G4VProcess::StartTracking(G4Track*) {
  currentInteractionLength = -1.0;
  theNumberOfInteractionLengthLeft = -1.0;
  theInitialNumberOfInteractionLength = -1.0;
}

void G4VProcess::EndTracking() {
  theNumberOfInteractionLengthLeft = -1.0;
  currentInteractionLength = -1.0;
  theInitialNumberOfInteractionLength = -1.0;
}

void G4VProcess::SetProcessManager(const G4ProcessManager* procMan) {
  aProcessManager = procMan;
}

const G4ProcessManager* G4VProcess::GetProcessManager() {
  return aProcessManager;
}

const G4String& G4VProcess::GetPhysicsTableFileName(const G4ParticleDefinition* particle,
                                                    const G4String& directory,
                                                    const G4String& tableName, G4bool ascii) {
  // Example: directory "tables", table "Lambda", process "eIoni", particle "e-" and ascii give
  // "tables/Lambda.eIoni.e-.asc"; the returned reference is to a member overwritten by the next
  // call.
  thePhysicsTableFileName = directory + "/" + tableName + "." + theProcessName + "." +
                            particle->GetParticleName() + (ascii ? ".asc" : ".dat");
  return thePhysicsTableFileName;
}

const G4String& G4VProcess::GetProcessTypeName(G4ProcessType aType) {
  static const std::array<G4String, 14> names = {"NotDefined",
                                                 "Transportation",
                                                 "Electromagnetic",
                                                 "Optical",
                                                 "Hadronic",
                                                 "Photolepton_hadron",
                                                 "Decay",
                                                 "General",
                                                 "Parameterisation",
                                                 "UserDefined",
                                                 "Parallel",
                                                 "Phonon",
                                                 "UCN",
                                                 "---"};
  const auto index = static_cast<std::size_t>(aType);
  // The last entry is the fallback: any index at or beyond it maps to "---".
  return index < names.size() - 1 ? names[index] : names.back();
}

void G4VProcess::DumpInfo() const {
  G4cout << "Process Name " << theProcessName << " :" << GetProcessTypeName(theProcessType)
         << " : SubType[" << theProcessSubType << "]" << G4endl;
  if (verboseLevel > 0) {
    G4cout << "  Enabled at rest: " << enableAtRestDoIt << ", along step: " << enableAlongStepDoIt
           << ", post step: " << enablePostStepDoIt << G4endl;
  }
}

void G4VProcess::ProcessDescription(std::ostream& outfile) const {
  outfile << "This process has not yet been described\n";
}
