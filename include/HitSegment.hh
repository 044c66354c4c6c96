// HitSegment: what one track does in one volume instance over a run of consecutive steps: the
// deposited and the visible (Birks-saturated, from the toolkit's G4EmSaturation) energy, the
// deposit-weighted mean position, where and when the run begins and ends, the particle, the
// creator process and the placement of the volume instance. The only hit type of detsim; the
// detector kinds derive one segment kind each, differing only in CheckMergeCondition.

#ifndef HitSegment_hh
#define HitSegment_hh

#include "G4Allocator.hh"
#include "G4RotationMatrix.hh"
#include "G4String.hh"
#include "G4ThreeVector.hh"
#include "G4VHit.hh"
#include "VolumeID.hh"

class G4Step;

class HitSegment : public G4VHit {
 public:
  HitSegment() = default;
  HitSegment(const HitSegment&) = default;
  HitSegment& operator=(const HitSegment&) = default;
  ~HitSegment() override = default;

  // Every segment kind comes from the one pool HitSegmentAllocator (the kinds add no fields).
  inline void* operator new(std::size_t size);
  inline void operator delete(void* segment);

  // Draws the volume instance of the segment in red when a visualisation manager exists.
  void Draw() override;
  // One line: the deposited and the visible energy.
  void Print() override;

  // Whether this segment may be merged with `other`; the plain segment never merges.
  virtual G4bool CheckMergeCondition(HitSegment* other);
  // Adds a step of this segment's track in this segment's volume instance.
  virtual void AddStep(G4Step* step);
  // True when the step is of this segment's track and in its volume instance.
  virtual G4bool SameHit(G4Step* step);

  // Merges `other` into this segment: deposits, lengths and visible energies add, the position
  // becomes their deposit-weighted mean, the stop time the later one; the identity, start and
  // stop point stay this segment's. Two segments without deposit keep this position.
  HitSegment& operator+=(const HitSegment& other);

  // Zeroes the deposits and times and resets the track and particle numbers; the volume, the
  // points, the names and the placement stay.
  void Clear();

  const VolumeID& GetVolumeID() const { return fVolumeID; }
  G4int GetTrackID() const { return fTrackID; }
  G4int GetParentID() const { return fParentID; }
  G4double GetEnergyDeposit() const { return fEnergyDeposit; }
  const G4ThreeVector& GetPosition() const { return fPosition; }
  G4double GetTrackLength() const { return fTrackLength; }
  const G4ThreeVector& GetStartPoint() const { return fStartPoint; }
  G4double GetStartTime() const { return fStartTime; }
  const G4ThreeVector& GetStopPoint() const { return fStopPoint; }
  G4double GetStopTime() const { return fStopTime; }
  G4int GetPID() const { return fPID; }
  const G4String& GetParticleName() const { return fParticleName; }
  G4int GetCreatorProcess() const { return fCreatorProcess; }
  const G4String& GetCreatorProcessName() const { return fCreatorProcessName; }
  G4double GetVisibleEnergy() const { return fVisibleEnergy; }
  G4bool IsMarked() const { return fMarked; }
  void SetMarked(G4bool marked) { fMarked = marked; }
  // global = rotation * local + translation for the segment's volume instance.
  const G4RotationMatrix& GetRotation() const { return fRotation; }
  const G4ThreeVector& GetTranslation() const { return fTranslation; }

  // For the merge rule of the scintillator kind and for tests; AddStep fills them otherwise.
  void SetTrackID(G4int trackID) { fTrackID = trackID; }
  void SetParentID(G4int parentID) { fParentID = parentID; }
  void SetStartTime(G4double time) { fStartTime = time; }
  void SetStopTime(G4double time) { fStopTime = time; }

 private:
  VolumeID fVolumeID;
  G4int fTrackID = -1;
  G4int fParentID = -1;
  G4double fEnergyDeposit = 0.;
  G4ThreeVector fPosition;
  G4double fTrackLength = 0.;
  G4ThreeVector fStartPoint;
  G4double fStartTime = 0.;
  G4ThreeVector fStopPoint;
  G4double fStopTime = 0.;
  G4int fPID = -1;
  G4String fParticleName;
  // 0 for a primary track, else the creator's process type + 1.
  G4int fCreatorProcess = 0;
  G4String fCreatorProcessName;
  G4double fVisibleEnergy = 0.;
  G4bool fMarked = false;
  G4RotationMatrix fRotation;
  G4ThreeVector fTranslation;
};

extern G4ThreadLocal G4Allocator<HitSegment>* HitSegmentAllocator;

inline void* HitSegment::operator new(std::size_t) {
  if (HitSegmentAllocator == nullptr) {
    HitSegmentAllocator = new G4Allocator<HitSegment>;
  }
  return static_cast<void*>(HitSegmentAllocator->MallocSingle());
}

inline void HitSegment::operator delete(void* segment) {
  HitSegmentAllocator->FreeSingle(static_cast<HitSegment*>(segment));
}

#endif
