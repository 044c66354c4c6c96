/*
 * Implements the track: construction from a dynamic particle, the copy rules, volume and material
 * lookups through the current or next touchable, and the velocity. The destructor deletes the
 * dynamic particle and the user information, so the track owns both. A copy gets its own particle
 * and zeroed identity numbers, while CopyTrackInfo also keeps the IDs and the step number.
 */
#include "G4Track.hh"

#include <cmath>

#include "G4LogicalVolume.hh"
#include "G4PhysicalConstants.hh"
#include "G4VPhysicalVolume.hh"
#include "G4VTouchable.hh"
#include "G4VUserTrackInformation.hh"

// Returns a reference to a single function-static pointer shared by all callers. It is null until
// some caller assigns it.
G4Allocator<G4Track>*& aTrackAllocator() {
  static G4Allocator<G4Track>* allocator = nullptr;
  return allocator;
}

namespace {

// Each link of the chain may be missing. A null handle or a touchable without a volume gives null
// instead of failing.
G4LogicalVolume* LogicalVolumeOf(const G4TouchableHandle& touchable) {
  if (!touchable) return nullptr;
  G4VPhysicalVolume* volume = touchable->GetVolume();
  return volume != nullptr ? volume->GetLogicalVolume() : nullptr;
}

G4Material* MaterialOf(const G4TouchableHandle& touchable) {
  const G4LogicalVolume* volume = LogicalVolumeOf(touchable);
  return volume != nullptr ? volume->GetMaterial() : nullptr;
}

const G4MaterialCutsCouple* CoupleOf(const G4TouchableHandle& touchable) {
  const G4LogicalVolume* volume = LogicalVolumeOf(touchable);
  return volume != nullptr ? volume->GetMaterialCutsCouple() : nullptr;
}

}  // namespace

G4Track::G4Track(G4DynamicParticle* apValueDynamicParticle, G4double aValueTime,
                 const G4ThreeVector& aValuePosition)
    : fPosition(aValuePosition),
      fGlobalTime(aValueTime),
      fpDynamicParticle(apValueDynamicParticle) {
  // Computed in the body because CalculateVelocity reads the particle stored in the initialiser
  // list.
  fVelocity = CalculateVelocity();
}

// Built through assignment, so a copy follows exactly the rules of operator=.
G4Track::G4Track(const G4Track& right) {
  *this = right;
}

G4Track& G4Track::operator=(const G4Track& right) {
  if (this == &right) return *this;
  fPosition = right.fPosition;
  fGlobalTime = right.fGlobalTime;
  fLocalTime = right.fLocalTime;
  fTrackLength = right.fTrackLength;
  // A copy starts as a new track: its IDs, step number, step pointer and user information are not
  // carried over.
  fParentID = 0;
  fTrackID = 0;
  fVelocity = right.fVelocity;
  fpTouchable = right.fpTouchable;
  fpNextTouchable = right.fpNextTouchable;
  fpOriginTouchable = right.fpOriginTouchable;
  // The particle is copied deeply, so each track deletes only its own.
  delete fpDynamicParticle;
  fpDynamicParticle = new G4DynamicParticle(*right.fpDynamicParticle);
  fTrackStatus = right.fTrackStatus;
  fBelowThreshold = right.fBelowThreshold;
  fGoodForTracking = right.fGoodForTracking;
  fStepLength = right.fStepLength;
  fWeight = right.fWeight;
  fpStep = nullptr;
  fVtxPosition = right.fVtxPosition;
  fVtxMomentumDirection = right.fVtxMomentumDirection;
  fVtxKineticEnergy = right.fVtxKineticEnergy;
  fpLVAtVertex = right.fpLVAtVertex;
  fpCreatorProcess = right.fpCreatorProcess;
  fCreatorModelID = right.fCreatorModelID;
  fParentResonanceID = right.fParentResonanceID;
  // The user information is dropped rather than shared, because each destructor deletes its own.
  delete fpUserInformation;
  fpUserInformation = nullptr;
  fCurrentStepNumber = 0;
  useGivenVelocity = right.useGivenVelocity;
  return *this;
}

G4Track::~G4Track() {
  delete fpDynamicParticle;
  delete fpUserInformation;
}

void G4Track::CopyTrackInfo(const G4Track& right) {
  *this = right;
  // Restores the parent ID, track ID and step number that operator= resets.
  fParentID = right.fParentID;
  fTrackID = right.fTrackID;
  fCurrentStepNumber = right.fCurrentStepNumber;
}

G4VPhysicalVolume* G4Track::GetVolume() const {
  return fpTouchable ? fpTouchable->GetVolume() : nullptr;
}

G4VPhysicalVolume* G4Track::GetNextVolume() const {
  return fpNextTouchable ? fpNextTouchable->GetVolume() : nullptr;
}

G4Material* G4Track::GetMaterial() const {
  return MaterialOf(fpTouchable);
}

G4Material* G4Track::GetNextMaterial() const {
  return MaterialOf(fpNextTouchable);
}

const G4MaterialCutsCouple* G4Track::GetMaterialCutsCouple() const {
  return CoupleOf(fpTouchable);
}

const G4MaterialCutsCouple* G4Track::GetNextMaterialCutsCouple() const {
  return CoupleOf(fpNextTouchable);
}

G4double G4Track::CalculateVelocity() const {
  // A velocity that was given explicitly wins over the kinematic one.
  if (useGivenVelocity) return fVelocity;
  const G4double mass = fpDynamicParticle->GetMass();
  // A massless particle moves at c, and a massive one with no kinetic energy has a velocity of 0.
  if (mass <= 0.) return CLHEP::c_light;
  const G4double kinetic = fpDynamicParticle->GetKineticEnergy();
  if (kinetic <= 0.) return 0.;
  const G4double total = kinetic + mass;
  // Computes v = c * pc / E, where pc = sqrt(T(T + 2m)). For an electron with m = 0.511 MeV and T
  // = 0.511 MeV, pc is about 0.885 MeV and E is 1.022 MeV, so v is about 0.866c.
  return CLHEP::c_light * std::sqrt(kinetic * (kinetic + 2. * mass)) / total;
}
