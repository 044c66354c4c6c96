/*
 * Records a track's path as a list of TrajectoryPoint objects that the trajectory owns. The
 * constructor stores the starting point and the track's identity, AppendStep adds the end point of
 * each step, and MergeTrajectory joins a continuation onto the end. GetAttDefs and CreateAttValues
 * describe the track through Geant4's attribute store, so their keys must match. Instances come
 * from a per-thread allocator.
 */
#include "Trajectory.hh"

#include <string>

#include "G4AttDef.hh"
#include "G4AttDefStore.hh"
#include "G4AttValue.hh"
#include "G4ParticleDefinition.hh"
#include "G4Step.hh"
#include "G4Track.hh"
#include "G4UnitsTable.hh"
#include "TrajectoryPoint.hh"

// Each thread has its own allocator pointer, which starts as null.
G4ThreadLocal G4Allocator<Trajectory>* TrajectoryAllocator = nullptr;

// The first point is the track's position when the trajectory is created.
Trajectory::Trajectory(const G4Track* track)
    : fPoints{new TrajectoryPoint(track)},
      fTrackID(track->GetTrackID()),
      fParentID(track->GetParentID()),
      fParticle(track->GetDefinition()),
      fInitialMomentum(track->GetMomentum()) {}

// The trajectory owns its points, so it deletes each one.
Trajectory::~Trajectory() {
  for (TrajectoryPoint* point : fPoints) {
    delete point;
  }
}

G4String Trajectory::GetParticleName() const {
  return fParticle->GetParticleName();
}

G4double Trajectory::GetCharge() const {
  return fParticle->GetPDGCharge();
}

G4int Trajectory::GetPDGEncoding() const {
  return fParticle->GetPDGEncoding();
}

// There is no bounds check: i must lie in [0, number of points).
G4VTrajectoryPoint* Trajectory::GetPoint(G4int i) const {
  return fPoints[static_cast<std::size_t>(i)];
}

void Trajectory::AppendStep(const G4Step* step) {
  fPoints.push_back(new TrajectoryPoint(step));
}

void Trajectory::MergeTrajectory(G4VTrajectory* secondTrajectory) {
  // The cast assumes the argument is a Trajectory; a null or empty one is ignored.
  auto* second = static_cast<Trajectory*>(secondTrajectory);
  if (second == nullptr || second->fPoints.empty()) {
    return;
  }
  // The second trajectory's first point is deleted rather than copied. For example, a continuation
  // with 4 points adds 3.
  delete second->fPoints.front();
  fPoints.insert(fPoints.end(), second->fPoints.begin() + 1, second->fPoints.end());
  // Clearing the list keeps the second trajectory's destructor from deleting the points that now
  // belong to this one.
  second->fPoints.clear();
}

const std::map<G4String, G4AttDef>* Trajectory::GetAttDefs() const {
  G4bool isNew = false;
  std::map<G4String, G4AttDef>* store = G4AttDefStore::GetInstance("Trajectory", isNew);
  // The definitions are filled only the first time the named store is created; later calls return
  // the same shared map.
  if (isNew) {
    (*store)["ID"] = G4AttDef("ID", "Track ID", "Physics", "", "G4int");
    (*store)["PID"] = G4AttDef("PID", "Parent ID", "Physics", "", "G4int");
    (*store)["PN"] = G4AttDef("PN", "Particle Name", "Physics", "", "G4String");
    (*store)["PDG"] = G4AttDef("PDG", "PDG Encoding", "Physics", "", "G4int");
    (*store)["IMom"] =
        G4AttDef("IMom", "Initial momentum", "Physics", "G4BestUnit", "G4ThreeVector");
    (*store)["NTP"] = G4AttDef("NTP", "No. of points", "Physics", "", "G4int");
  }
  return store;
}

std::vector<G4AttValue>* Trajectory::CreateAttValues() const {
  // NTP counts every stored point, including the starting one.
  return new std::vector<G4AttValue>{
      G4AttValue("ID", std::to_string(fTrackID), ""),
      G4AttValue("PID", std::to_string(fParentID), ""),
      G4AttValue("PN", GetParticleName(), ""),
      G4AttValue("PDG", std::to_string(GetPDGEncoding()), ""),
      G4AttValue("IMom", G4BestUnit(fInitialMomentum, "Momentum"), ""),
      G4AttValue("NTP", std::to_string(fPoints.size()), "")};
}
