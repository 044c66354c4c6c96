// G4HadSecondary: one particle that a hadronic model emits, with its statistical weight and the
// time after the interaction at which it appears (a de-excitation photon may come later).
#ifndef G4HadSecondary_hh
#define G4HadSecondary_hh

#include "globals.hh"

class G4DynamicParticle;

class G4HadSecondary {
 public:
  explicit G4HadSecondary(G4DynamicParticle* sec, G4double weight = 1.0, G4int mod = -1)
      : theP(sec), theWeight(weight), theModelID(mod) {}

  G4DynamicParticle* GetParticle() { return theP; }
  const G4DynamicParticle* GetParticle() const { return theP; }
  G4double GetWeight() const { return theWeight; }
  void SetWeight(G4double weight) { theWeight = weight; }
  G4double GetTime() const { return theTime; }
  void SetTime(G4double time) { theTime = time; }
  G4int GetCreatorModelID() const { return theModelID; }
  void SetCreatorModelID(G4int id) { theModelID = id; }

 private:
  G4DynamicParticle* theP;
  G4double theWeight;
  G4double theTime = -1.0;
  G4int theModelID;
};

#endif
