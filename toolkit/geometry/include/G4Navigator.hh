// Locates a global point in the volume tree (its history from the world down) and finds how
// far a straight step goes before a boundary: LocateGlobalPointAndSetup, ComputeStep, then
// for a geometry-limited step SetGeometricallyLimitedStep and a relative locate. Points on
// shared surfaces are resolved by the direction of motion (tolerance kCarTolerance); many
// daughters are searched through the slab voxels of the closed geometry, replicas by index.

#ifndef G4Navigator_hh
#define G4Navigator_hh

#include <iosfwd>
#include <vector>

#include "G4AffineTransform.hh"
#include "G4NavigationHistory.hh"
#include "G4TouchableHandle.hh"
#include "G4TouchableHistory.hh"
#include "globals.hh"

class G4VPhysicalVolume;
class G4LogicalVolume;

class G4Navigator {
 public:
  G4Navigator();
  virtual ~G4Navigator() = default;

  G4Navigator(const G4Navigator&) = delete;
  G4Navigator& operator=(const G4Navigator&) = delete;

  // Distance along the unit vector pDirection to the next boundary, or kInfinity when it lies
  // beyond pCurrentProposedStepLength; pNewSafety receives the isotropic safety.
  virtual G4double ComputeStep(const G4ThreeVector& pGlobalPoint, const G4ThreeVector& pDirection,
                               const G4double pCurrentProposedStepLength, G4double& pNewSafety);

  // The deepest volume holding the point, or nullptr outside the world. With relative search
  // the search starts from the last location (and the boundary crossed by a geometrically
  // limited step); the direction decides on surfaces unless ignoreDirection.
  virtual G4VPhysicalVolume* LocateGlobalPointAndSetup(const G4ThreeVector& point,
                                                       const G4ThreeVector* direction = nullptr,
                                                       const G4bool pRelativeSearch = true,
                                                       const G4bool ignoreDirection = true);
  virtual G4VPhysicalVolume* ResetHierarchyAndLocate(const G4ThreeVector& point,
                                                     const G4ThreeVector& direction,
                                                     const G4TouchableHistory& h);
  // The point moved without crossing a boundary: no search needed.
  virtual void LocateGlobalPointWithinVolume(const G4ThreeVector& position);
  // Locates with the direction deciding on surfaces; the handle gets a new touchable when the
  // volume changed, one without volume (depth 0) when the point has left the world.
  void LocateGlobalPointAndUpdateTouchableHandle(const G4ThreeVector& position,
                                                 const G4ThreeVector& direction,
                                                 G4TouchableHandle& oldTouchableToUpdate,
                                                 const G4bool RelativeSearch = true);
  void LocateGlobalPointAndUpdateTouchable(const G4ThreeVector& position,
                                           const G4ThreeVector& direction,
                                           G4VTouchable* touchableToUpdate,
                                           const G4bool RelativeSearch = true);
  void LocateGlobalPointAndUpdateTouchable(const G4ThreeVector& position,
                                           G4VTouchable* touchableToUpdate,
                                           const G4bool RelativeSearch = true);
  // Tells the navigator that the last step ended on the boundary ComputeStep found.
  void SetGeometricallyLimitedStep() { fWasLimitedByGeometry = true; }

  virtual G4double ComputeSafety(const G4ThreeVector& globalpoint,
                                 const G4double pProposedMaxLength = DBL_MAX,
                                 const G4bool keepState = true);

  G4VPhysicalVolume* GetWorldVolume() const { return fTopPhysical; }
  void SetWorldVolume(G4VPhysicalVolume* pWorld);

  G4TouchableHistory* CreateTouchableHistory() const;
  G4TouchableHistory* CreateTouchableHistory(const G4NavigationHistory* history) const;
  G4TouchableHandle CreateTouchableHistoryHandle() const;

  // Normal of the boundary crossed by the last (geometrically limited) step, pointing out of
  // the volume left and into the volume entered; local: in the frame of the volume entered.
  virtual G4ThreeVector GetLocalExitNormal(G4bool* valid);
  virtual G4ThreeVector GetLocalExitNormalAndCheck(const G4ThreeVector& point, G4bool* valid);
  virtual G4ThreeVector GetGlobalExitNormal(const G4ThreeVector& point, G4bool* valid);

  G4bool EnteredDaughterVolume() const { return fEnteredDaughter; }
  G4bool ExitedMotherVolume() const { return fExitedMother; }

  const G4AffineTransform& GetGlobalToLocalTransform() const { return fHistory.GetTopTransform(); }
  const G4AffineTransform GetLocalToGlobalTransform() const {
    return fHistory.GetTopTransform().Inverse();
  }
  G4ThreeVector GetCurrentLocalCoordinate() const { return fLastLocatedPointLocal; }
  G4ThreeVector NetTranslation() const { return GetLocalToGlobalTransform().NetTranslation(); }
  G4RotationMatrix NetRotation() const { return GetLocalToGlobalTransform().NetRotation(); }

  void ResetStackAndState();

  G4int GetVerboseLevel() const { return fVerbose; }
  void SetVerboseLevel(G4int level) { fVerbose = level; }
  G4bool IsActive() const { return fActive; }
  void Activate(G4bool flag) { fActive = flag; }
  void CheckMode(G4bool mode) { fCheck = mode; }
  G4bool IsCheckModeActive() const { return fCheck; }
  void SetPushVerbosity(G4bool mode) { fWarnPush = mode; }
  // Number of consecutive zero steps: 0 normal, 1 pushed, 2 stuck.
  G4int SeverityOfZeroStepping(G4int* noZeroSteps) const;
  void PrintState() const;

 private:
  struct Candidate {
    G4VPhysicalVolume* volume = nullptr;
    G4int replicaNo = -1;
  };
  struct DaughterStep {
    G4double step;
    G4double safety;
  };

  G4bool InsideTop(const G4ThreeVector& point, const G4ThreeVector* direction,
                   G4bool considerDirection) const;
  void ExitTop();
  void EnterCandidate(const Candidate& candidate);
  G4bool DescendOnce(const G4ThreeVector& point, const G4ThreeVector* direction,
                     G4bool considerDirection);
  // Nearest daughter entry along the local ray, no farther than limit; records the candidate.
  DaughterStep ComputeDaughterStep(const G4LogicalVolume& mother, const G4ThreeVector& lp,
                                   const G4ThreeVector& lv, G4double limit, G4bool wantStep);
  G4double DaughterSafety(const G4VPhysicalVolume& daughter, const G4ThreeVector& lp) const;
  void RecordEntryNormal(const G4ThreeVector& lp, G4double step, const G4ThreeVector& lv);

  G4VPhysicalVolume* fTopPhysical = nullptr;
  G4NavigationHistory fHistory;
  G4double fHalfTolerance;

  G4bool fWasLimitedByGeometry = false;
  G4bool fEntering = false;
  G4bool fExiting = false;
  Candidate fCandidate;
  Candidate fBlocked;
  G4bool fEnteredDaughter = false;
  G4bool fExitedMother = false;
  G4bool fLocatedOutsideWorld = false;
  G4ThreeVector fLastLocatedPointLocal;

  G4ThreeVector fStepExitNormal;  // global, out of the volume being left
  G4bool fStepExitNormalValid = false;
  G4ThreeVector fCrossedNormal;  // global normal of the last boundary crossed
  G4bool fCrossedNormalValid = false;

  G4int fNumberZeroSteps = 0;
  G4int fVerbose = 0;
  G4bool fActive = false;
  G4bool fCheck = false;
  G4bool fWarnPush = true;

  std::vector<unsigned> fTested;  // per-daughter stamps of the voxel walk
  unsigned fStamp = 0;
};

#endif
