// Ionisation parameters of one element: its mean excitation energy (NIST/ICRU 37 value of the
// element, from G4NistManager) and the powers of Z that energy-loss models use.

#ifndef G4IonisParamElm_hh
#define G4IonisParamElm_hh

#include "globals.hh"

class G4IonisParamElm {
 public:
  explicit G4IonisParamElm(G4double Z);
  ~G4IonisParamElm() = default;

  G4IonisParamElm(const G4IonisParamElm&) = delete;
  G4IonisParamElm& operator=(const G4IonisParamElm&) = delete;

  G4double GetZ() const { return fZ; }
  G4double GetZ3() const { return fZ3; }
  G4double GetZZ3() const { return fZZ3; }
  G4double GetlogZ3() const { return flogZ3; }
  G4double GetMeanExcitationEnergy() const { return fMeanExcitationEnergy; }

 private:
  G4double fZ;
  G4double fZ3;
  G4double fZZ3;
  G4double flogZ3;
  G4double fMeanExcitationEnergy;
};

#endif
