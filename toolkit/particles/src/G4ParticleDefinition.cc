/*
 * Holds the fixed properties of one particle species, checks them, and registers the definition by
 * name in the shared particle table when it is constructed. The destructor unregisters it and
 * deletes its decay table. Doubled quantum numbers are stored both as given and halved. The
 * anti-particle code is derived when none is given.
 */
#include "G4ParticleDefinition.hh"

#include <cmath>

#include "G4DecayTable.hh"
#include "G4ParticleTable.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"

namespace {
// A nonzero anti_encoding is used as given. Otherwise a species with nonzero iConjugation keeps
// its own code, and any other gets the negated code. For example, -211 with iConjugation 0 gives
// 211, while 111 with iConjugation +1 gives 111.
G4int AntiEncodingOf(G4int encoding, G4int iConjugation, G4int anti_encoding) {
  if (anti_encoding != 0) return anti_encoding;
  return iConjugation != 0 ? encoding : -encoding;
}
}  // namespace

// iSpin, iIsospin and iIsospinZ are twice the physical value, so iSpin 1 stores spin 0.5.
// isGeneralIon is true for nucleus/generic definitions other than the one named GenericIon.
G4ParticleDefinition::G4ParticleDefinition(const G4String& aName, G4double mass, G4double width,
                                           G4double charge, G4int iSpin, G4int iParity,
                                           G4int iConjugation, G4int iIsospin, G4int iIsospinZ,
                                           G4int gParity, const G4String& pType, G4int lepton,
                                           G4int baryon, G4int encoding, G4bool stable,
                                           G4double lifetime, G4DecayTable* decaytable,
                                           G4bool shortlived, const G4String& subType,
                                           G4int anti_encoding, G4double magneticMoment)
    : theParticleTable(G4ParticleTable::GetParticleTable()),
      theDecayTable(decaytable),
      theParticleName(aName),
      thePDGMass(mass),
      thePDGWidth(width),
      thePDGCharge(charge),
      thePDGiSpin(iSpin),
      thePDGSpin(iSpin * 0.5),
      thePDGiParity(iParity),
      thePDGiConjugation(iConjugation),
      thePDGiGParity(gParity),
      thePDGiIsospin(iIsospin),
      thePDGiIsospin3(iIsospinZ),
      thePDGIsospin(iIsospin * 0.5),
      thePDGIsospin3(iIsospinZ * 0.5),
      thePDGMagneticMoment(magneticMoment),
      theLeptonNumber(lepton),
      theBaryonNumber(baryon),
      theParticleType(pType),
      theParticleSubType(subType),
      thePDGEncoding(encoding),
      theAntiPDGEncoding(AntiEncodingOf(encoding, iConjugation, anti_encoding)),
      fShortLivedFlag(shortlived),
      thePDGStable(stable),
      thePDGLifeTime(lifetime),
      isGeneralIon(pType == "nucleus" && subType == "generic" && aName != "GenericIon") {
  // The negated comparisons also reject a NaN mass or width, which plain "< 0" tests would accept.
  if (aName.empty() || !(mass >= 0.0) || !(width >= 0.0)) {
    G4ExceptionDescription message;
    message << "particle \"" << aName << "\" has an empty name, a negative mass (" << mass / MeV
            << " MeV) or a negative width (" << width / MeV << " MeV)";
    G4Exception("G4ParticleDefinition::G4ParticleDefinition()", "PART101", FatalErrorInArgument,
                message);
  }
  // A second definition with an existing name is reported and not inserted. Its later Remove then
  // finds nothing, because the table matches the pointer as well as the name.
  if (theParticleTable->contains(aName)) {
    G4ExceptionDescription message;
    message << "a particle named \"" << aName << "\" is already defined";
    G4Exception("G4ParticleDefinition::G4ParticleDefinition()", "PART102", FatalErrorInArgument,
                message);
    return;
  }
  theParticleTable->Insert(this);
}

G4ParticleDefinition::G4ParticleDefinition() = default;

G4ParticleDefinition::~G4ParticleDefinition() {
  // Remove touches the table only if this exact object is registered. The decay table belongs to
  // the definition and goes with it.
  if (theParticleTable != nullptr) theParticleTable->Remove(this);
  delete theDecayTable;
}

G4double G4ParticleDefinition::CalculateAnomaly() const {
  // Neutral, spinless or massless definitions report zero instead of dividing by zero.
  if (thePDGCharge == 0.0 || thePDGiSpin == 0 || thePDGMass <= 0.0) return 0.0;
  // mu = g (q/e) (e hbar / 2m) S, so g/2 = mu / (2 S (q/e) e hbar / 2m).
  const G4double magneton = 0.5 * eplus * hbar_Planck * c_squared / thePDGMass;
  // Mass is stored as energy, so the magneton carries c squared. Example: spin 1/2, charge +e and
  // a moment of 1.0012 magnetons give a denominator factor of 0.5*2*1 = 1 and an anomaly of
  // 0.0012.
  return thePDGMagneticMoment / (thePDGSpin * 2.0 * (thePDGCharge / eplus) * magneton) - 1.0;
}

void G4ParticleDefinition::DumpTable() const {
  G4cout << G4endl << "--- G4ParticleDefinition ---" << G4endl;
  G4cout << " Particle Name : " << theParticleName << G4endl;
  G4cout << " PDG particle code : " << thePDGEncoding
         << " [PDG anti-particle code: " << theAntiPDGEncoding << "]" << G4endl;
  // Each value is divided by its unit, so the printed number is in the unit named in its label.
  G4cout << " Mass [GeV/c2] : " << thePDGMass / GeV << "     Width : " << thePDGWidth / GeV
         << G4endl;
  G4cout << " Lifetime [nsec] : " << thePDGLifeTime / ns << G4endl;
  G4cout << " Charge [e]: " << thePDGCharge / eplus << G4endl;
  G4cout << " Spin : " << thePDGiSpin << "/2" << G4endl;
  G4cout << " Parity : " << thePDGiParity << G4endl;
  G4cout << " Charge conjugation : " << thePDGiConjugation << G4endl;
  G4cout << " Isospin : (I,Iz): (" << thePDGiIsospin << "/2, " << thePDGiIsospin3 << "/2 ) "
         << G4endl;
  G4cout << " GParity : " << thePDGiGParity << G4endl;
  if (thePDGMagneticMoment != 0.0) {
    G4cout << " MagneticMoment [MeV/T] : " << thePDGMagneticMoment / (MeV / tesla) << G4endl;
  }
  G4cout << " Lepton number : " << theLeptonNumber << " Baryon number : " << theBaryonNumber
         << G4endl;
  G4cout << " Particle type : " << theParticleType << " [" << theParticleSubType << "]" << G4endl;
  G4cout << " Stable : " << (thePDGStable ? "stable" : "unstable") << G4endl;
  G4cout << " Short lived : " << (fShortLivedFlag ? "ON" : "OFF") << G4endl;
  if (theDecayTable != nullptr) {
    theDecayTable->DumpInfo();
  } else {
    G4cout << "Decay Table is not defined !!" << G4endl;
  }
}
