// G4MscStepLimitType: how multiple scattering limits the step near volume boundaries (see
// G4VMscModel): not at all beyond the range factor (fMinimal), by the safety at the start of
// each volume (fUseSafety, fUseSafetyPlus), or by the distance to the next boundary as well
// (fUseDistanceToBoundary).
#ifndef G4MscStepLimitType_hh
#define G4MscStepLimitType_hh

enum G4MscStepLimitType { fMinimal = 0, fUseSafety, fUseSafetyPlus, fUseDistanceToBoundary };

#endif
