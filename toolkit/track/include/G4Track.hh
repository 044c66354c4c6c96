// G4Track: one particle being tracked: its dynamic particle (owned), position and times, the
// volume it is in and the one it moves into, its status, length so far, step count, the vertex
// where it was made and by which process, weight and user information. Velocities follow from
// relativistic kinematics (v = c·p/E). Tracks come from a G4Allocator pool.
#ifndef G4Track_hh
#define G4Track_hh

#include "G4Allocator.hh"
#include "G4DynamicParticle.hh"
#include "G4ThreeVector.hh"
#include "G4TouchableHandle.hh"
#include "G4TrackStatus.hh"
#include "globals.hh"

class G4LogicalVolume;
class G4Material;
class G4MaterialCutsCouple;
class G4ParticleDefinition;
class G4Step;
class G4VPhysicalVolume;
class G4VProcess;
class G4VTouchable;
class G4VUserTrackInformation;

// Identity (== and !=) compares addresses only, so two tracks with equal contents still compare
// unequal. The kinematic getters that forward to the dynamic particle need fpDynamicParticle to be
// set, and the default constructor leaves it null.
class G4Track {
 public:
  // Leaves every field at its in-class default: no particle, status fAlive, weight 1 and creator
  // model ID -1.
  G4Track() = default;
  // The track takes ownership of the dynamic particle.
  G4Track(G4DynamicParticle* apValueDynamicParticle, G4double aValueTime,
          const G4ThreeVector& aValuePosition);
  // Copies the particle and the kinematics, not the identity (IDs), the step or user data.
  G4Track(const G4Track&);
  G4Track& operator=(const G4Track&);
  ~G4Track();

  // The class-level new and delete route every G4Track through one shared G4Allocator pool instead
  // of the global heap.
  inline void* operator new(std::size_t);
  inline void operator delete(void* aTrack);

  G4bool operator==(const G4Track& t) const { return this == &t; }
  G4bool operator!=(const G4Track& t) const { return this != &t; }

  // Copies everything, the identity included, but the user information.
  void CopyTrackInfo(const G4Track&);

  G4int GetTrackID() const { return fTrackID; }
  void SetTrackID(const G4int aValue) { fTrackID = aValue; }
  G4int GetParentID() const { return fParentID; }
  void SetParentID(const G4int aValue) { fParentID = aValue; }

  const G4DynamicParticle* GetDynamicParticle() const { return fpDynamicParticle; }
  // Both definition getters forward to the dynamic particle, so they need a track that was built
  // with one.
  const G4ParticleDefinition* GetParticleDefinition() const {
    return fpDynamicParticle->GetParticleDefinition();
  }
  G4ParticleDefinition* GetDefinition() const { return fpDynamicParticle->GetDefinition(); }

  const G4ThreeVector& GetPosition() const { return fPosition; }
  void SetPosition(const G4ThreeVector& aValue) { fPosition = aValue; }
  G4double GetGlobalTime() const { return fGlobalTime; }
  void SetGlobalTime(const G4double aValue) { fGlobalTime = aValue; }
  G4double GetLocalTime() const { return fLocalTime; }
  void SetLocalTime(const G4double aValue) { fLocalTime = aValue; }
  // Proper time is stored on the dynamic particle, not in a track field as the global and local
  // times are.
  G4double GetProperTime() const { return fpDynamicParticle->GetProperTime(); }
  void SetProperTime(const G4double aValue) { fpDynamicParticle->SetProperTime(aValue); }

  G4VPhysicalVolume* GetVolume() const;
  G4VPhysicalVolume* GetNextVolume() const;
  G4Material* GetMaterial() const;
  G4Material* GetNextMaterial() const;
  const G4MaterialCutsCouple* GetMaterialCutsCouple() const;
  const G4MaterialCutsCouple* GetNextMaterialCutsCouple() const;

  // There are three handles: where the track is (current), where the step leads (next) and where
  // it started (origin). The plain getters unwrap each handle with its call operator.
  const G4VTouchable* GetTouchable() const { return fpTouchable(); }
  const G4TouchableHandle& GetTouchableHandle() const { return fpTouchable; }
  void SetTouchableHandle(const G4TouchableHandle& apValue) { fpTouchable = apValue; }
  const G4VTouchable* GetNextTouchable() const { return fpNextTouchable(); }
  const G4TouchableHandle& GetNextTouchableHandle() const { return fpNextTouchable; }
  void SetNextTouchableHandle(const G4TouchableHandle& apValue) { fpNextTouchable = apValue; }
  const G4VTouchable* GetOriginTouchable() const { return fpOriginTouchable(); }
  const G4TouchableHandle& GetOriginTouchableHandle() const { return fpOriginTouchable; }
  void SetOriginTouchableHandle(const G4TouchableHandle& apValue) { fpOriginTouchable = apValue; }

  G4double GetKineticEnergy() const { return fpDynamicParticle->GetKineticEnergy(); }
  void SetKineticEnergy(const G4double aValue) { fpDynamicParticle->SetKineticEnergy(aValue); }
  G4double GetTotalEnergy() const { return fpDynamicParticle->GetTotalEnergy(); }
  const G4ThreeVector& GetMomentumDirection() const {
    return fpDynamicParticle->GetMomentumDirection();
  }
  void SetMomentumDirection(const G4ThreeVector& aValue) {
    fpDynamicParticle->SetMomentumDirection(aValue);
  }
  G4ThreeVector GetMomentum() const { return fpDynamicParticle->GetMomentum(); }

  // The stored velocity is set from outside and is not recomputed from the energy.
  // CalculateVelocity derives v = c·p/E on demand. For an electron whose kinetic energy equals its
  // mass (0.511 MeV), p·c = √3·0.511 MeV and E = 1.022 MeV, so v ≈ 0.866c.
  G4double GetVelocity() const { return fVelocity; }
  void SetVelocity(G4double val) { fVelocity = val; }
  // c·p/E from the dynamic particle; c for a massless particle.
  G4double CalculateVelocity() const;
  // Optical photons get the same formula as any other particle.
  G4double CalculateVelocityForOpticalPhoton() const { return CalculateVelocity(); }
  // This is an overloaded pair: the version with an argument sets the flag, and the version
  // without one reads it.
  G4bool UseGivenVelocity() const { return useGivenVelocity; }
  void UseGivenVelocity(G4bool val) { useGivenVelocity = val; }

  const G4ThreeVector& GetPolarization() const { return fpDynamicParticle->GetPolarization(); }
  void SetPolarization(const G4ThreeVector& aValue) { fpDynamicParticle->SetPolarization(aValue); }

  G4TrackStatus GetTrackStatus() const { return fTrackStatus; }
  void SetTrackStatus(const G4TrackStatus aTrackStatus) { fTrackStatus = aTrackStatus; }
  // Both flags start false and their setters default to true, so SetBelowThresholdFlag() with no
  // argument marks the track.
  G4bool IsBelowThreshold() const { return fBelowThreshold; }
  void SetBelowThresholdFlag(G4bool value = true) { fBelowThreshold = value; }
  G4bool IsGoodForTracking() const { return fGoodForTracking; }
  void SetGoodForTrackingFlag(G4bool value = true) { fGoodForTracking = value; }

  G4double GetTrackLength() const { return fTrackLength; }
  // Only accumulates; nothing here resets it, so the length grows over the whole track.
  void AddTrackLength(const G4double aValue) { fTrackLength += aValue; }

  const G4Step* GetStep() const { return fpStep; }
  void SetStep(const G4Step* aValue) { fpStep = aValue; }
  G4int GetCurrentStepNumber() const { return fCurrentStepNumber; }
  // Starts at 0, so the first increment makes the first step number 1.
  void IncrementCurrentStepNumber() { ++fCurrentStepNumber; }
  G4double GetStepLength() const { return fStepLength; }
  void SetStepLength(G4double value) { fStepLength = value; }

  const G4ThreeVector& GetVertexPosition() const { return fVtxPosition; }
  void SetVertexPosition(const G4ThreeVector& aValue) { fVtxPosition = aValue; }
  const G4ThreeVector& GetVertexMomentumDirection() const { return fVtxMomentumDirection; }
  void SetVertexMomentumDirection(const G4ThreeVector& aValue) { fVtxMomentumDirection = aValue; }
  G4double GetVertexKineticEnergy() const { return fVtxKineticEnergy; }
  void SetVertexKineticEnergy(const G4double aValue) { fVtxKineticEnergy = aValue; }
  const G4LogicalVolume* GetLogicalVolumeAtVertex() const { return fpLVAtVertex; }
  void SetLogicalVolumeAtVertex(const G4LogicalVolume* aValue) { fpLVAtVertex = aValue; }
  // Null for a primary track.
  const G4VProcess* GetCreatorProcess() const { return fpCreatorProcess; }
  void SetCreatorProcess(const G4VProcess* aValue) { fpCreatorProcess = aValue; }
  // The creator model ID stays -1 until a creator sets one.
  G4int GetCreatorModelID() const { return fCreatorModelID; }
  void SetCreatorModelID(const G4int id) { fCreatorModelID = id; }
  G4int GetParentResonanceID() const { return fParentResonanceID; }
  void SetParentResonanceID(const G4int id) { fParentResonanceID = id; }

  G4double GetWeight() const { return fWeight; }
  void SetWeight(G4double aValue) { fWeight = aValue; }

  // The track owns the information and deletes it.
  G4VUserTrackInformation* GetUserInformation() const { return fpUserInformation; }
  // Declared const but writes the mutable field, so information can be attached through a const
  // reference to the track. Any previous pointer is overwritten here, not deleted.
  void SetUserInformation(G4VUserTrackInformation* aValue) const { fpUserInformation = aValue; }

 private:
  G4ThreeVector fPosition;
  G4double fGlobalTime = 0.;
  G4double fLocalTime = 0.;
  G4double fTrackLength = 0.;
  G4int fParentID = 0;
  G4int fTrackID = 0;
  G4double fVelocity = 0.;
  G4TouchableHandle fpTouchable;
  G4TouchableHandle fpNextTouchable;
  G4TouchableHandle fpOriginTouchable;
  // Owned by the track, since the constructor takes ownership of the particle passed in.
  G4DynamicParticle* fpDynamicParticle = nullptr;
  G4TrackStatus fTrackStatus = fAlive;
  G4bool fBelowThreshold = false;
  G4bool fGoodForTracking = false;
  G4double fStepLength = 0.;
  G4double fWeight = 1.;
  const G4Step* fpStep = nullptr;
  G4ThreeVector fVtxPosition;
  G4ThreeVector fVtxMomentumDirection;
  G4double fVtxKineticEnergy = 0.;
  const G4LogicalVolume* fpLVAtVertex = nullptr;
  const G4VProcess* fpCreatorProcess = nullptr;
  G4int fCreatorModelID = -1;
  G4int fParentResonanceID = 0;
  mutable G4VUserTrackInformation* fpUserInformation = nullptr;
  G4int fCurrentStepNumber = 0;
  G4bool useGivenVelocity = false;
};

// Returns a reference to the pool pointer, so operator new can install a pool on first use through
// the same call.
G4Allocator<G4Track>*& aTrackAllocator();

inline void* G4Track::operator new(std::size_t) {
  // The pool is created lazily on the first allocation; until then the pointer is null.
  if (aTrackAllocator() == nullptr) aTrackAllocator() = new G4Allocator<G4Track>;
  // The size argument is ignored, because the pool hands out slots sized for G4Track.
  return aTrackAllocator()->MallocSingle();
}

inline void G4Track::operator delete(void* aTrack) {
  // Frees into the same pool that operator new allocated from. This assumes the track came from
  // operator new, so the pool already exists.
  aTrackAllocator()->FreeSingle(static_cast<G4Track*>(aTrack));
}

#endif
