/*
 * Extends Geant4's trajectory point with time, momentum, step status and volume name. These are
 * taken from a step's post-step point, or from a track's current state for the first point.
 * GetAttDefs and CreateAttValues publish them as attributes, and StepStatusName turns the status
 * enum into text.
 */
#include "TrajectoryPoint.hh"

#include "G4AttDef.hh"
#include "G4AttDefStore.hh"
#include "G4AttValue.hh"
#include "G4Step.hh"
#include "G4StepPoint.hh"
#include "G4Track.hh"
#include "G4UnitsTable.hh"
#include "G4VPhysicalVolume.hh"

// Each thread has its own allocator pointer, which starts as null.
G4ThreadLocal G4Allocator<TrajectoryPoint>* aTrajPointAllocator = nullptr;

namespace {

// A point outside every volume, where the volume is null, gets an empty name.
G4String NameOf(const G4VPhysicalVolume* volume) {
  return volume != nullptr ? volume->GetName() : G4String();
}

// The status's name, as the attribute "StepStatus" shows it.
G4String StepStatusName(G4StepStatus status) {
  // Every listed enumerator returns its own name; fUndefined, and any value not listed, falls
  // through to "fUndefined".
  switch (status) {
    case fWorldBoundary:
      return "fWorldBoundary";
    case fGeomBoundary:
      return "fGeomBoundary";
    case fAtRestDoItProc:
      return "fAtRestDoItProc";
    case fAlongStepDoItProc:
      return "fAlongStepDoItProc";
    case fPostStepDoItProc:
      return "fPostStepDoItProc";
    case fUserDefinedLimit:
      return "fUserDefinedLimit";
    case fExclusivelyForcedProc:
      return "fExclusivelyForcedProc";
    case fUndefined:
      break;
  }
  return "fUndefined";
}

}  // namespace

// Every field comes from the post-step point, so the point records where the step ended.
TrajectoryPoint::TrajectoryPoint(const G4Step* step)
    : G4TrajectoryPoint(step->GetPostStepPoint()->GetPosition()),
      fTime(step->GetPostStepPoint()->GetGlobalTime()),
      fMomentum(step->GetPostStepPoint()->GetMomentum()),
      fStepStatus(step->GetPostStepPoint()->GetStepStatus()),
      fVolumeName(NameOf(step->GetPostStepPoint()->GetPhysicalVolume())) {}

// This constructor sets no step status; fStepStatus keeps whatever initial value the class
// declares.
TrajectoryPoint::TrajectoryPoint(const G4Track* track)
    : G4TrajectoryPoint(track->GetPosition()),
      fTime(track->GetGlobalTime()),
      fMomentum(track->GetMomentum()),
      fVolumeName(NameOf(track->GetVolume())) {}

const std::map<G4String, G4AttDef>* TrajectoryPoint::GetAttDefs() const {
  G4bool isNew = false;
  std::map<G4String, G4AttDef>* store = G4AttDefStore::GetInstance("TrajectoryPoint", isNew);
  // The definitions are filled only when the "TrajectoryPoint" store is first created.
  if (isNew) {
    (*store)["Pos"] = G4AttDef("Pos", "Position", "Physics", "G4BestUnit", "G4ThreeVector");
    (*store)["Time"] = G4AttDef("Time", "Time", "Physics", "G4BestUnit", "G4double");
    (*store)["Momentum"] =
        G4AttDef("Momentum", "Momentum", "Physics", "G4BestUnit", "G4ThreeVector");
    (*store)["StepStatus"] = G4AttDef("StepStatus", "StepStatus", "Physics", "", "G4StepStatus");
    (*store)["VolumeName"] = G4AttDef("VolumeName", "VolumeName", "Physics", "", "G4String");
  }
  return store;
}

std::vector<G4AttValue>* TrajectoryPoint::CreateAttValues() const {
  // G4BestUnit formats time and momentum in a unit suited to the size of each value.
  return new std::vector<G4AttValue>{G4AttValue("Time", G4BestUnit(fTime, "Time"), ""),
                                     G4AttValue("Momentum", G4BestUnit(fMomentum, "Momentum"), ""),
                                     G4AttValue("StepStatus", StepStatusName(fStepStatus), ""),
                                     G4AttValue("VolumeName", fVolumeName, "")};
}
