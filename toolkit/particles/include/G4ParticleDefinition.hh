// G4ParticleDefinition: the static properties of one particle species (mass, width, charge,
// spin, parities, isospin, quantum numbers, PDG encoding, lifetime, decay table), shared by
// every track of that species. Each definition registers itself in G4ParticleTable under its
// name when constructed and leaves it when destroyed. Spins and isospins are stored doubled,
// charges in units of eplus; the numbers of each species come from its definition class (PDG).

#ifndef G4ParticleDefinition_hh
#define G4ParticleDefinition_hh

#include "globals.hh"

class G4DecayTable;
class G4ParticleTable;
class G4ProcessManager;

class G4ParticleDefinition {
 public:
  // Spins and isospins are given doubled (iSpin = 2·spin), parities as +1, -1 or 0 (undefined).
  // A zero anti_encoding means: the particle is its own anti-particle when it has a C-parity
  // (iConjugation != 0), otherwise the anti-particle's encoding is -encoding.
  G4ParticleDefinition(const G4String& aName, G4double mass, G4double width, G4double charge,
                       G4int iSpin, G4int iParity, G4int iConjugation, G4int iIsospin,
                       G4int iIsospinZ, G4int gParity, const G4String& pType, G4int lepton,
                       G4int baryon, G4int encoding, G4bool stable, G4double lifetime,
                       G4DecayTable* decaytable, G4bool shortlived = false,
                       const G4String& subType = "", G4int anti_encoding = 0,
                       G4double magneticMoment = 0.0);
  virtual ~G4ParticleDefinition();

  G4ParticleDefinition(const G4ParticleDefinition&) = delete;
  G4ParticleDefinition& operator=(const G4ParticleDefinition&) = delete;

  G4bool operator==(const G4ParticleDefinition& right) const { return this == &right; }
  G4bool operator!=(const G4ParticleDefinition& right) const { return this != &right; }

  const G4String& GetParticleName() const { return theParticleName; }
  G4double GetPDGMass() const { return thePDGMass; }
  G4double GetPDGWidth() const { return thePDGWidth; }
  G4double GetPDGCharge() const { return thePDGCharge; }
  G4double GetPDGSpin() const { return thePDGSpin; }
  G4int GetPDGiSpin() const { return thePDGiSpin; }
  G4int GetPDGiParity() const { return thePDGiParity; }
  G4int GetPDGiConjugation() const { return thePDGiConjugation; }
  G4double GetPDGIsospin() const { return thePDGIsospin; }
  G4double GetPDGIsospin3() const { return thePDGIsospin3; }
  G4int GetPDGiIsospin() const { return thePDGiIsospin; }
  G4int GetPDGiIsospin3() const { return thePDGiIsospin3; }
  G4int GetPDGiGParity() const { return thePDGiGParity; }

  G4double GetPDGMagneticMoment() const { return thePDGMagneticMoment; }
  void SetPDGMagneticMoment(G4double magneticMoment) { thePDGMagneticMoment = magneticMoment; }
  // (g - 2) / 2 from the magnetic moment, mass and spin; zero for a neutral or spinless
  // particle.
  G4double CalculateAnomaly() const;

  const G4String& GetParticleType() const { return theParticleType; }
  const G4String& GetParticleSubType() const { return theParticleSubType; }
  G4int GetLeptonNumber() const { return theLeptonNumber; }
  G4int GetBaryonNumber() const { return theBaryonNumber; }

  G4int GetPDGEncoding() const { return thePDGEncoding; }
  G4int GetAntiPDGEncoding() const { return theAntiPDGEncoding; }
  void SetAntiPDGEncoding(G4int aEncoding) { theAntiPDGEncoding = aEncoding; }

  G4bool IsShortLived() const { return fShortLivedFlag; }
  G4bool GetPDGStable() const { return thePDGStable; }
  void SetPDGStable(const G4bool aFlag) { thePDGStable = aFlag; }
  // Mean life in ns; -1 for a particle that never decays.
  G4double GetPDGLifeTime() const { return thePDGLifeTime; }
  void SetPDGLifeTime(G4double aLifeTime) { thePDGLifeTime = aLifeTime; }

  // The particle owns its decay table and deletes it when destroyed; setting a new table does
  // not delete the previous one.
  G4DecayTable* GetDecayTable() const { return theDecayTable; }
  void SetDecayTable(G4DecayTable* aDecayTable) { theDecayTable = aDecayTable; }

  G4ProcessManager* GetProcessManager() const { return theProcessManager; }
  void SetProcessManager(G4ProcessManager* aProcessManager) { theProcessManager = aProcessManager; }

  G4ParticleTable* GetParticleTable() const { return theParticleTable; }

  G4bool GetApplyCutsFlag() const { return fApplyCutsFlag; }
  void SetApplyCutsFlag(G4bool flag) { fApplyCutsFlag = flag; }

  // Ions made at run time by G4IonTable (type "nucleus", sub-type "generic") are general ions;
  // the atomic number and mass are those of a nucleus, zero for other particles.
  G4bool IsGeneralIon() const { return isGeneralIon; }
  G4int GetAtomicNumber() const { return theAtomicNumber; }
  G4int GetAtomicMass() const { return theAtomicMass; }

  void DumpTable() const;

  void SetVerboseLevel(G4int value) { verboseLevel = value; }
  G4int GetVerboseLevel() const { return verboseLevel; }

 protected:
  // An unnamed, unregistered definition, for derived classes that fill it themselves.
  G4ParticleDefinition();

  void SetAtomicNumber(G4int value) { theAtomicNumber = value; }
  void SetAtomicMass(G4int value) { theAtomicMass = value; }

  G4ParticleTable* theParticleTable = nullptr;
  G4DecayTable* theDecayTable = nullptr;
  G4int verboseLevel = 1;

 private:
  G4String theParticleName;
  G4double thePDGMass = 0.0;
  G4double thePDGWidth = 0.0;
  G4double thePDGCharge = 0.0;
  G4int thePDGiSpin = 0;
  G4double thePDGSpin = 0.0;
  G4int thePDGiParity = 0;
  G4int thePDGiConjugation = 0;
  G4int thePDGiGParity = 0;
  G4int thePDGiIsospin = 0;
  G4int thePDGiIsospin3 = 0;
  G4double thePDGIsospin = 0.0;
  G4double thePDGIsospin3 = 0.0;
  G4double thePDGMagneticMoment = 0.0;
  G4int theLeptonNumber = 0;
  G4int theBaryonNumber = 0;
  G4String theParticleType;
  G4String theParticleSubType;
  G4int thePDGEncoding = 0;
  G4int theAntiPDGEncoding = 0;
  G4bool fShortLivedFlag = false;
  G4bool thePDGStable = true;
  G4double thePDGLifeTime = -1.0;
  G4bool fApplyCutsFlag = false;
  G4ProcessManager* theProcessManager = nullptr;
  G4int theAtomicNumber = 0;
  G4int theAtomicMass = 0;
  G4bool isGeneralIon = false;
};

#endif
