// G4ParticleChangeForTransport: the transportation's particle change. Along the step it moves
// the post-step point to the end of the flight (position, times, and in a field direction and
// polarisation); after a geometry-limited step it hands the post-step point the new touchable
// with its material, material-cuts couple and sensitive detector.
#ifndef G4ParticleChangeForTransport_hh
#define G4ParticleChangeForTransport_hh

#include <vector>

#include "G4ParticleChange.hh"
#include "G4TouchableHandle.hh"

class G4Material;
class G4MaterialCutsCouple;
class G4VSensitiveDetector;

class G4ParticleChangeForTransport final : public G4ParticleChange {
 public:
  G4ParticleChangeForTransport() = default;
  ~G4ParticleChangeForTransport() override = default;

  G4Step* UpdateStepForAlongStep(G4Step* Step) override;
  G4Step* UpdateStepForAtRest(G4Step* Step) override;
  G4Step* UpdateStepForPostStep(G4Step* Step) override;

  void Initialize(const G4Track&) override;

  const G4TouchableHandle& GetTouchableHandle() const { return theTouchableHandle; }
  void SetTouchableHandle(const G4TouchableHandle& fTouchable) { theTouchableHandle = fTouchable; }
  G4Material* GetMaterialInTouchable() const { return theMaterialChange; }
  void SetMaterialInTouchable(G4Material* fMaterial) { theMaterialChange = fMaterial; }
  const G4MaterialCutsCouple* GetMaterialCutsCoupleInTouchable() const {
    return theMaterialCutsCoupleChange;
  }
  void SetMaterialCutsCoupleInTouchable(const G4MaterialCutsCouple* fMaterialCutsCouple) {
    theMaterialCutsCoupleChange = fMaterialCutsCouple;
  }
  G4VSensitiveDetector* GetSensitiveDetectorInTouchable() const {
    return theSensitiveDetectorChange;
  }
  void SetSensitiveDetectorInTouchable(G4VSensitiveDetector* fSensitiveDetector) {
    theSensitiveDetectorChange = fSensitiveDetector;
  }
  G4bool GetMomentumChanged() const { return isMomentumChanged; }
  void SetMomentumChanged(G4bool b) { isMomentumChanged = b; }

  void SetPointerToVectorOfAuxiliaryPoints(std::vector<G4ThreeVector>* vec) {
    fpVectorOfAuxiliaryPointsPointer = vec;
  }
  std::vector<G4ThreeVector>* GetPointerToVectorOfAuxiliaryPoints() const {
    return fpVectorOfAuxiliaryPointsPointer;
  }

  void DumpInfo() const override;

 private:
  G4TouchableHandle theTouchableHandle;
  G4Material* theMaterialChange = nullptr;
  const G4MaterialCutsCouple* theMaterialCutsCoupleChange = nullptr;
  G4VSensitiveDetector* theSensitiveDetectorChange = nullptr;
  G4bool isMomentumChanged = false;
  std::vector<G4ThreeVector>* fpVectorOfAuxiliaryPointsPointer = nullptr;
};

#endif
