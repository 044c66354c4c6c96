/*
 * Stores limits on step length, track length, time, minimum kinetic energy and minimum range, plus
 * an optional type label.
 */
#include "G4UserLimits.hh"

G4UserLimits::G4UserLimits(G4double ustepMax, G4double utrakMax, G4double utimeMax,
                           G4double uekinMin, G4double urangMin)
    : fMaxStep(ustepMax),
      fMaxTrack(utrakMax),
      fMaxTime(utimeMax),
      fMinEkine(uekinMin),
      fMinRange(urangMin) {}

G4UserLimits::G4UserLimits(const G4String& type, G4double ustepMax, G4double utrakMax,
                           G4double utimeMax, G4double uekinMin, G4double urangMin)
    : G4UserLimits(ustepMax, utrakMax, utimeMax, uekinMin, urangMin) {
  fType = type;
}
