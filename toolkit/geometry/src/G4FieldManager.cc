/*
 * Holds a detector region's field together with its chord finder and accuracy settings. Whether
 * the field changes energy is taken from the field whenever one is set. The accuracy setters take
 * only values in range and otherwise keep the current ones.
 */
#include "G4FieldManager.hh"

#include "G4Exception.hh"
#include "G4MagneticField.hh"

G4FieldManager::G4FieldManager(G4Field* detectorField, G4ChordFinder* pChordFinder,
                               G4bool fieldChangesEnergy)
    : fDetectorField(detectorField),
      fChordFinder(pChordFinder),
      fFieldChangesEnergy(detectorField != nullptr ? detectorField->DoesFieldChangeEnergy()
                                                   : fieldChangesEnergy) {}

G4FieldManager::G4FieldManager(G4MagneticField* detectorMagneticField)
    : fDetectorField(detectorMagneticField) {}

G4bool G4FieldManager::SetDetectorField(G4Field* detectorField, G4int failMode) {
  fDetectorField = detectorField;
  if (detectorField != nullptr) {
    fFieldChangesEnergy = detectorField->DoesFieldChangeEnergy();
    return true;
  }
  // The null field has already been stored; failMode > 0 makes this fatal, otherwise it is a
  // warning and the call returns false.
  G4Exception("G4FieldManager::SetDetectorField()", "Geometry001",
              failMode > 0 ? FatalException : JustWarning, "The field given is null.");
  return false;
}

void G4FieldManager::ProposeDetectorField(G4Field* detectorField) {
  // Fills only an empty slot; a field already set is kept.
  if (fDetectorField == nullptr) SetDetectorField(detectorField);
}

void G4FieldManager::ChangeDetectorField(G4Field* detectorField) {
  SetDetectorField(detectorField);
}

void G4FieldManager::SetAccuraciesWithDeltaOneStep(G4double valDeltaOneStep) {
  if (valDeltaOneStep > 0.0) {
    fDelta_One_Step_Value = valDeltaOneStep;
    // The intersection accuracy follows as 0.4 of the one-step value, so 0.01 gives 0.004;
    // non-positive values are ignored.
    fDelta_Intersection_Val = 0.4 * valDeltaOneStep;
  }
}

G4bool G4FieldManager::SetMinimumEpsilonStep(G4double newEpsMin) {
  const G4bool accepted = newEpsMin > 0.0 && newEpsMin <= fEpsilonMax;
  if (accepted) fEpsilonMin = newEpsMin;
  return accepted;
}

G4bool G4FieldManager::SetMaximumEpsilonStep(G4double newEpsMax) {
  // Must lie between the current minimum and 0.05; for example, 0.1 is refused.
  const G4bool accepted = newEpsMax > 0.0 && newEpsMax >= fEpsilonMin && newEpsMax <= 0.05;
  if (accepted) fEpsilonMax = newEpsMax;
  return accepted;
}
