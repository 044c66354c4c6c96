// G4VDecayChannel: one decay mode of a parent particle: its kinematics name, branching ratio,
// parent and daughter names, and the parent's polarisation. Definitions are looked up by name
// in G4ParticleTable the first time they are needed, so a channel can be built before its
// daughters are defined. DecayIt() of a concrete channel returns the products in the parent's
// rest frame. DynamicalMass() samples a Breit-Wigner mass within rangeMass widths of the pole.

#ifndef G4VDecayChannel_hh
#define G4VDecayChannel_hh

#include "G4ThreeVector.hh"
#include "globals.hh"

class G4DecayProducts;
class G4ParticleDefinition;
class G4ParticleTable;

class G4VDecayChannel {
 public:
  G4VDecayChannel(const G4String& aName, G4int Verbose = 1);
  G4VDecayChannel(const G4String& aName, const G4String& theParentName, G4double theBR,
                  G4int theNumberOfDaughters, const G4String& theDaughterName1,
                  const G4String& theDaughterName2 = "", const G4String& theDaughterName3 = "",
                  const G4String& theDaughterName4 = "", const G4String& theDaughterName5 = "");
  virtual ~G4VDecayChannel();

  G4VDecayChannel(const G4VDecayChannel&) = delete;
  G4VDecayChannel& operator=(const G4VDecayChannel&) = delete;

  G4bool operator==(const G4VDecayChannel& right) const { return this == &right; }
  G4bool operator!=(const G4VDecayChannel& right) const { return this != &right; }
  // Orders channels by branching ratio.
  G4bool operator<(const G4VDecayChannel& right) const { return rbranch < right.rbranch; }

  // New products, owned by the caller, with the daughters in the parent's rest frame. A
  // positive parentMass replaces the parent's PDG mass where the channel uses it.
  virtual G4DecayProducts* DecayIt(G4double parentMass = -1.0) = 0;

  const G4String& GetKinematicsName() const { return kinematics_name; }
  G4double GetBR() const { return rbranch; }
  G4int GetNumberOfDaughters() const { return numberOfDaughters; }

  G4ParticleDefinition* GetParent();
  // nullptr, with a warning, for an index out of range.
  G4ParticleDefinition* GetDaughter(G4int anIndex);
  const G4String& GetParentName() const;
  const G4String& GetDaughterName(G4int anIndex) const;
  // PDG masses; 0 when the particle is unknown or the index out of range.
  G4double GetParentMass() const;
  G4double GetDaughterMass(G4int anIndex) const;

  void SetParent(const G4ParticleDefinition* particle_type);
  void SetParent(const G4String& particle_name);
  // The branching ratio must lie in [0, 1].
  void SetBR(G4double value);
  // Discards any daughters set before.
  void SetNumberOfDaughters(G4int value);
  void SetDaughter(G4int anIndex, const G4ParticleDefinition* particle_type);
  void SetDaughter(G4int anIndex, const G4String& particle_name);

  void SetVerboseLevel(G4int value) { verboseLevel = value; }
  G4int GetVerboseLevel() const { return verboseLevel; }

  void DumpInfo();

  // Half-range, in widths, of the daughters' masses that DynamicalMass() may give.
  G4double GetRangeMass() const { return rangeMass; }
  void SetRangeMass(G4double val);

  // True when the daughters' lightest allowed masses add up to no more than parentMass.
  virtual G4bool IsOKWithParentMass(G4double parentMass);

  // Polarisation of the parent in its rest frame; a unit vector for full polarisation.
  void SetPolarization(const G4ThreeVector& polar) { parent_polarization = polar; }
  const G4ThreeVector& GetPolarization() const { return parent_polarization; }

 protected:
  // A nameless channel without parent, for derived classes that set everything themselves.
  G4VDecayChannel();

  void ClearDaughtersName();

  void CheckAndFillDaughters() {
    if (G4MT_daughters == nullptr) FillDaughters();
  }
  void CheckAndFillParent() {
    if (G4MT_parent == nullptr) FillParent();
  }

  // A mass drawn from the Breit-Wigner distribution of the given pole and width, between
  // rangeMass widths below the pole and min(maxDev, rangeMass) widths above it (never
  // below zero).
  G4double DynamicalMass(G4double massPDG, G4double width, G4double maxDev = 1.0) const;

  G4String kinematics_name = "";
  G4double rbranch = 0.0;
  G4String* parent_name = nullptr;
  G4String** daughters_name = nullptr;
  G4double rangeMass = 2.5;
  G4ThreeVector parent_polarization;
  G4ParticleTable* particletable = nullptr;

  G4ParticleDefinition* G4MT_parent = nullptr;
  G4ParticleDefinition** G4MT_daughters = nullptr;
  G4double G4MT_parent_mass = 0.0;
  G4double* G4MT_daughters_mass = nullptr;
  G4double* G4MT_daughters_width = nullptr;

  G4int numberOfDaughters = 0;
  G4int verboseLevel = 1;

  static const G4String noName;

 private:
  void FillDaughters();
  void FillParent();
  void ClearDaughterDefinitions();
  G4bool IsValidDaughterIndex(G4int anIndex, const char* origin) const;
};

#endif
