/*
 * Builds a nucleus definition by forwarding the common particle properties to
 * G4ParticleDefinition. It then records the excitation energy and isomer level and fills in the
 * atomic number and mass.
 */
#include "G4Ions.hh"

#include "G4SystemOfUnits.hh"

G4Ions::G4Ions(const G4String& aName, G4double mass, G4double width, G4double charge, G4int iSpin,
               G4int iParity, G4int iConjugation, G4int iIsospin, G4int iIsospin3, G4int gParity,
               const G4String& pType, G4int lepton, G4int baryon, G4int encoding, G4bool stable,
               G4double lifetime, G4DecayTable* decaytable, G4bool shortlived,
               const G4String& subType, G4int anti_encoding, G4double excitation, G4int isomer)
    : G4ParticleDefinition(aName, mass, width, charge, iSpin, iParity, iConjugation, iIsospin,
                           iIsospin3, gParity, pType, lepton, baryon, encoding, stable, lifetime,
                           decaytable, shortlived, subType, anti_encoding),
      theExcitationEnergy(excitation),
      theIsomerLevel(isomer) {
  // The PDG code of a nucleus is 100ZZZAAAI; GenericIon (code 0) stands for any nucleus.
  if (encoding >= 1000000000) {
    // Example: 1000010020 gives Z = 100001 mod 1000 = 1 and A = 100001002 mod 1000 = 2.
    SetAtomicNumber((encoding / 10000) % 1000);
    SetAtomicMass((encoding / 10) % 1000);
  } else {
    // Other encodings take Z from the charge, rounded by adding 0.5 before truncating (+1 eplus
    // gives 1), and take A from the baryon number.
    SetAtomicNumber(static_cast<G4int>(charge / eplus + 0.5));
    SetAtomicMass(baryon);
  }
}
