// G4FieldManager: holds the field of the whole detector or of one logical volume (and, with
// forceToAllDaughters, of its daughters) together with the accuracy parameters of propagation in
// it. The transportation asks the field propagator for the manager of the current volume; no
// manager has a field unless the user gives it one.
#ifndef G4FieldManager_hh
#define G4FieldManager_hh

#include "globals.hh"

class G4ChordFinder;
class G4Field;
class G4MagneticField;
class G4Track;

class G4FieldManager {
 public:
  G4FieldManager(G4Field* detectorField = nullptr, G4ChordFinder* pChordFinder = nullptr,
                 G4bool b = true);
  explicit G4FieldManager(G4MagneticField* detectorMagneticField);
  virtual ~G4FieldManager() = default;
  G4FieldManager(const G4FieldManager&) = delete;
  G4FieldManager& operator=(const G4FieldManager&) = delete;

  // Replaces the field; failMode > 0 makes a null field fatal, = 0 a warning.
  G4bool SetDetectorField(G4Field* detectorField, G4int failMode = 0);
  void ProposeDetectorField(G4Field* detectorField);
  void ChangeDetectorField(G4Field* detectorField);
  const G4Field* GetDetectorField() const { return fDetectorField; }
  G4bool DoesFieldExist() const { return fDetectorField != nullptr; }

  void SetChordFinder(G4ChordFinder* aChordFinder) { fChordFinder = aChordFinder; }
  G4ChordFinder* GetChordFinder() { return fChordFinder; }
  const G4ChordFinder* GetChordFinder() const { return fChordFinder; }

  // Hook for managers that tune themselves to each track; nothing by default.
  virtual void ConfigureForTrack(const G4Track*) {}

  G4bool DoesFieldChangeEnergy() const { return fFieldChangesEnergy; }
  void SetFieldChangesEnergy(G4bool value) { fFieldChangesEnergy = value; }

  // Accuracy of propagation: the position error allowed on one step and at a boundary, and
  // the relative error bounds of the integration (Geant4's defaults).
  G4double GetDeltaIntersection() const { return fDelta_Intersection_Val; }
  G4double GetDeltaOneStep() const { return fDelta_One_Step_Value; }
  void SetAccuraciesWithDeltaOneStep(G4double valDeltaOneStep);
  void SetDeltaOneStep(G4double valueD1step) { fDelta_One_Step_Value = valueD1step; }
  void SetDeltaIntersection(G4double valueDintersection) {
    fDelta_Intersection_Val = valueDintersection;
  }
  G4double GetMinimumEpsilonStep() const { return fEpsilonMin; }
  G4bool SetMinimumEpsilonStep(G4double newEpsMin);
  G4double GetMaximumEpsilonStep() const { return fEpsilonMax; }
  G4bool SetMaximumEpsilonStep(G4double newEpsMax);

 private:
  G4Field* fDetectorField = nullptr;
  G4ChordFinder* fChordFinder = nullptr;
  G4bool fFieldChangesEnergy = false;
  G4double fDelta_One_Step_Value = 0.01;     // mm
  G4double fDelta_Intersection_Val = 0.001;  // mm
  G4double fEpsilonMin = 5.0e-5;
  G4double fEpsilonMax = 1.0e-3;
};

#endif
