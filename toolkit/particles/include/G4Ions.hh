// G4Ions: the base of every nucleus: the light ions with classes of their own (deuteron,
// triton, He3, alpha), the template GenericIon and the nuclei that G4IonTable makes on demand.
// Besides a particle definition it knows its atomic number and mass, its excitation energy and
// its isomer level (0 for the ground state, 9 for an excited state of no tabulated level).
#ifndef G4Ions_hh
#define G4Ions_hh

#include "G4ParticleDefinition.hh"
#include "globals.hh"

class G4Ions : public G4ParticleDefinition {
 public:
  G4Ions(const G4String& aName, G4double mass, G4double width, G4double charge, G4int iSpin,
         G4int iParity, G4int iConjugation, G4int iIsospin, G4int iIsospin3, G4int gParity,
         const G4String& pType, G4int lepton, G4int baryon, G4int encoding, G4bool stable,
         G4double lifetime, G4DecayTable* decaytable, G4bool shortlived,
         const G4String& subType = "", G4int anti_encoding = 0, G4double excitation = 0.0,
         G4int isomer = 0);
  ~G4Ions() override = default;

  G4Ions* IonsDefinition() { return this; }
  G4Ions* Ions() { return this; }

  G4double GetExcitationEnergy() const { return theExcitationEnergy; }
  G4int GetIsomerLevel() const { return theIsomerLevel; }

 private:
  G4double theExcitationEnergy = 0.0;
  G4int theIsomerLevel = 0;
};

#endif
