/*
 * Records one track's path as a heap-allocated list of points, together with the particle data
 * taken at its start. The track constructor stores the starting position as the first point,
 * AppendStep adds each step's end position, and MergeTrajectory splices another trajectory's
 * points onto the end. A trajectory owns its points and their container and deletes both when
 * destroyed. GetAttDefs and CreateAttValues describe it as named attributes, which the base
 * class's ShowTrajectory prints.
 */
#include "G4Trajectory.hh"

#include "G4AttDefStore.hh"
#include "G4AttValue.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4Step.hh"
#include "G4Track.hh"
#include "G4TrajectoryPoint.hh"
#include "G4UnitsTable.hh"

// Returns a reference to one process-wide allocator pointer that starts null, so every caller that
// sets it shares the same allocator.
G4Allocator<G4Trajectory>*& aTrajectoryAllocator() {
  static G4Allocator<G4Trajectory>* allocator = nullptr;
  return allocator;
}

// Creates only an empty point list, so a trajectory made this way starts with no points.
G4Trajectory::G4Trajectory() : positionRecord(new G4TrajectoryPointContainer) {}

G4Trajectory::G4Trajectory(const G4Track* aTrack)
    : positionRecord(new G4TrajectoryPointContainer),
      fTrackID(aTrack->GetTrackID()),
      fParentID(aTrack->GetParentID()),
      PDGEncoding(aTrack->GetDefinition()->GetPDGEncoding()),
      PDGCharge(aTrack->GetDefinition()->GetPDGCharge()),
      ParticleName(aTrack->GetDefinition()->GetParticleName()),
      initialKineticEnergy(aTrack->GetKineticEnergy()),
      initialMomentum(aTrack->GetMomentum()) {
  // The first point is the track's position at construction, so a trajectory built from a track
  // has at least one point.
  positionRecord->push_back(new G4TrajectoryPoint(aTrack->GetPosition()));
}

// Makes a deep copy in which each point is duplicated, so the two trajectories never share points
// or delete the same point twice. The cast requires every point in right to be a
// G4TrajectoryPoint.
G4Trajectory::G4Trajectory(G4Trajectory& right)
    : positionRecord(new G4TrajectoryPointContainer),
      fTrackID(right.fTrackID),
      fParentID(right.fParentID),
      PDGEncoding(right.PDGEncoding),
      PDGCharge(right.PDGCharge),
      ParticleName(right.ParticleName),
      initialKineticEnergy(right.initialKineticEnergy),
      initialMomentum(right.initialMomentum) {
  for (const G4VTrajectoryPoint* point : *right.positionRecord) {
    positionRecord->push_back(new G4TrajectoryPoint(*static_cast<const G4TrajectoryPoint*>(point)));
  }
}

G4Trajectory::~G4Trajectory() {
  for (G4VTrajectoryPoint* point : *positionRecord) delete point;
  delete positionRecord;
}

void G4Trajectory::ShowTrajectory(std::ostream& os) const {
  G4VTrajectory::ShowTrajectory(os);
}

// Only the post-step position is added, because each step starts where the previous point lies. A
// track with three steps therefore gives four points.
void G4Trajectory::AppendStep(const G4Step* aStep) {
  positionRecord->push_back(new G4TrajectoryPoint(aStep->GetPostStepPoint()->GetPosition()));
}

void G4Trajectory::MergeTrajectory(G4VTrajectory* secondTrajectory) {
  auto* second = static_cast<G4Trajectory*>(secondTrajectory);
  // A null or empty second trajectory leaves this one unchanged.
  if (second == nullptr || second->positionRecord->empty()) return;
  // The second trajectory's first point repeats this one's last.
  delete second->positionRecord->front();
  // The pointers are moved, not copied, and this trajectory now owns them. For example, with 3
  // points here and 4 in second, this ends with 6 and second with none.
  positionRecord->insert(positionRecord->end(), second->positionRecord->begin() + 1,
                         second->positionRecord->end());
  // Clearing second's list keeps its destructor from deleting points now owned here, or the front
  // point already deleted.
  second->positionRecord->clear();
}

G4ParticleDefinition* G4Trajectory::GetParticleDefinition() {
  // Looks the particle up by its stored name on each call.
  return G4ParticleTable::GetParticleTable()->FindParticle(ParticleName);
}

const std::map<G4String, G4AttDef>* G4Trajectory::GetAttDefs() const {
  G4bool isNew = false;
  // The definitions live in a store shared by every G4Trajectory. isNew is true only when the
  // store is first created, so the entries are filled once.
  std::map<G4String, G4AttDef>* store = G4AttDefStore::GetInstance("G4Trajectory", isNew);
  if (isNew) {
    (*store)["ID"] = G4AttDef("ID", "Track ID", "Physics", "", "G4int");
    (*store)["PID"] = G4AttDef("PID", "Parent ID", "Physics", "", "G4int");
    (*store)["PN"] = G4AttDef("PN", "Particle Name", "Physics", "", "G4String");
    (*store)["Ch"] = G4AttDef("Ch", "Charge", "Physics", "e+", "G4double");
    (*store)["PDG"] = G4AttDef("PDG", "PDG Encoding", "Physics", "", "G4int");
    (*store)["IKE"] =
        G4AttDef("IKE", "Initial kinetic energy", "Physics", "G4BestUnit", "G4double");
    (*store)["IMom"] =
        G4AttDef("IMom", "Initial momentum", "Physics", "G4BestUnit", "G4ThreeVector");
    (*store)["IMag"] =
        G4AttDef("IMag", "Magnitude of initial momentum", "Physics", "G4BestUnit", "G4double");
    (*store)["NTP"] = G4AttDef("NTP", "No. of points", "Physics", "", "G4int");
  }
  return store;
}

std::vector<G4AttValue>* G4Trajectory::CreateAttValues() const {
  // The caller owns the returned vector. Energy, momentum and its magnitude are formatted with
  // G4BestUnit in the Energy category, and NTP is the number of points at the time of the call.
  return new std::vector<G4AttValue>{
      G4AttValue("ID", std::to_string(fTrackID), ""),
      G4AttValue("PID", std::to_string(fParentID), ""),
      G4AttValue("PN", ParticleName, ""),
      G4AttValue("Ch", std::to_string(PDGCharge), ""),
      G4AttValue("PDG", std::to_string(PDGEncoding), ""),
      G4AttValue("IKE", G4BestUnit(initialKineticEnergy, "Energy"), ""),
      G4AttValue("IMom", G4BestUnit(initialMomentum, "Energy"), ""),
      G4AttValue("IMag", G4BestUnit(initialMomentum.mag(), "Energy"), ""),
      G4AttValue("NTP", std::to_string(GetPointEntries()), "")};
}
