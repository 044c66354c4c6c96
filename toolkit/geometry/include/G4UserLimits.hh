// Limits a user sets on a logical volume or region: maximum step length, track length and
// time, minimum kinetic energy and range. The tracking's step-limiter processes read them; the
// track argument lets derived classes make the limits depend on the particle.

#ifndef G4UserLimits_hh
#define G4UserLimits_hh

#include "globals.hh"

class G4Track;

class G4UserLimits {
 public:
  G4UserLimits(G4double ustepMax = DBL_MAX, G4double utrakMax = DBL_MAX,
               G4double utimeMax = DBL_MAX, G4double uekinMin = 0., G4double urangMin = 0.);
  G4UserLimits(const G4String& type, G4double ustepMax = DBL_MAX, G4double utrakMax = DBL_MAX,
               G4double utimeMax = DBL_MAX, G4double uekinMin = 0., G4double urangMin = 0.);
  virtual ~G4UserLimits() = default;

  virtual G4double GetMaxAllowedStep(const G4Track&) { return fMaxStep; }
  virtual G4double GetUserMaxTrackLength(const G4Track&) { return fMaxTrack; }
  virtual G4double GetUserMaxTime(const G4Track&) { return fMaxTime; }
  virtual G4double GetUserMinEkine(const G4Track&) { return fMinEkine; }
  virtual G4double GetUserMinRange(const G4Track&) { return fMinRange; }

  virtual void SetMaxAllowedStep(G4double ustepMax) { fMaxStep = ustepMax; }
  virtual void SetUserMaxTrackLength(G4double utrakMax) { fMaxTrack = utrakMax; }
  virtual void SetUserMaxTime(G4double utimeMax) { fMaxTime = utimeMax; }
  virtual void SetUserMinEkine(G4double uekinMin) { fMinEkine = uekinMin; }
  virtual void SetUserMinRange(G4double urangMin) { fMinRange = urangMin; }

  const G4String& GetType() const { return fType; }
  void SetType(const G4String& type) { fType = type; }

 private:
  G4double fMaxStep;
  G4double fMaxTrack;
  G4double fMaxTime;
  G4double fMinEkine;
  G4double fMinRange;
  G4String fType = "G4UserLimits";
};

#endif
