// G4DynamicParticle: one particle in motion: its definition plus momentum direction, kinetic
// energy, polarisation, proper time and the dynamical mass and charge, which start from the
// definition's PDG values. Momentum and total energy follow from the kinetic energy and the
// dynamical mass. A decay may be pre-assigned (products and proper time) before tracking.
// Objects come from a G4Allocator pool.

#ifndef G4DynamicParticle_hh
#define G4DynamicParticle_hh

#include "G4Allocator.hh"
#include "G4LorentzVector.hh"
#include "G4ThreeVector.hh"
#include "globals.hh"

class G4DecayProducts;
class G4ParticleDefinition;
class G4PrimaryParticle;

class G4DynamicParticle {
 public:
  G4DynamicParticle();
  G4DynamicParticle(const G4ParticleDefinition* aParticleDefinition,
                    const G4ThreeVector& aMomentumDirection, G4double aKineticEnergy);
  G4DynamicParticle(const G4ParticleDefinition* aParticleDefinition,
                    const G4ThreeVector& aParticleMomentum);
  // The mass follows from the four-momentum when it differs from the PDG mass.
  G4DynamicParticle(const G4ParticleDefinition* aParticleDefinition,
                    const G4LorentzVector& aParticleMomentum);
  G4DynamicParticle(const G4ParticleDefinition* aParticleDefinition, G4double aTotalEnergy,
                    const G4ThreeVector& aParticleMomentum);
  G4DynamicParticle(const G4ParticleDefinition* aParticleDefinition,
                    const G4ThreeVector& aMomentumDirection, G4double aKineticEnergy,
                    const G4double dynamicalMass);

  // A copy also copies the pre-assigned decay products.
  G4DynamicParticle(const G4DynamicParticle& right);
  G4DynamicParticle(G4DynamicParticle&& from) noexcept;
  G4DynamicParticle& operator=(const G4DynamicParticle& right);
  G4DynamicParticle& operator=(G4DynamicParticle&& from) noexcept;
  ~G4DynamicParticle();

  G4bool operator==(const G4DynamicParticle& right) const { return this == &right; }
  G4bool operator!=(const G4DynamicParticle& right) const { return this != &right; }

  inline void* operator new(size_t);
  inline void operator delete(void* aDynamicParticle);

  const G4ThreeVector& GetMomentumDirection() const { return theMomentumDirection; }
  void SetMomentumDirection(const G4ThreeVector& aDirection) { theMomentumDirection = aDirection; }
  void SetMomentumDirection(G4double px, G4double py, G4double pz) {
    theMomentumDirection.set(px, py, pz);
  }

  G4ThreeVector GetMomentum() const { return theMomentumDirection * GetTotalMomentum(); }
  // Sets direction and kinetic energy, keeping the dynamical mass; a zero momentum leaves the
  // direction as it was.
  void SetMomentum(const G4ThreeVector& momentum);

  G4LorentzVector Get4Momentum() const { return G4LorentzVector(GetMomentum(), GetTotalEnergy()); }
  // Sets momentum and energy; the dynamical mass becomes the invariant mass when the two
  // differ by more than the allowance of the energy-momentum relation.
  void Set4Momentum(const G4LorentzVector& momentum);

  G4double GetTotalMomentum() const;
  G4double GetTotalEnergy() const { return theKineticEnergy + theDynamicalMass; }
  G4double GetKineticEnergy() const { return theKineticEnergy; }
  G4double GetLogKineticEnergy() const;
  void SetKineticEnergy(G4double aEnergy) { theKineticEnergy = aEnergy; }

  G4double GetProperTime() const { return theProperTime; }
  void SetProperTime(G4double properTime) { theProperTime = properTime; }

  const G4ThreeVector& GetPolarization() const { return thePolarization; }
  void SetPolarization(const G4ThreeVector& polarization) { thePolarization = polarization; }

  G4double GetMass() const { return theDynamicalMass; }
  void SetMass(G4double mass) { theDynamicalMass = mass; }

  // In units of the internal charge unit (eplus = 1).
  G4double GetCharge() const { return theDynamicalCharge; }
  void SetCharge(G4double charge) { theDynamicalCharge = charge; }
  void SetCharge(G4int chargeInUnitOfEplus);

  G4double GetSpin() const { return theDynamicalSpin; }
  void SetSpin(G4double spin) { theDynamicalSpin = spin; }

  G4double GetMagneticMoment() const { return theDynamicalMagneticMoment; }
  void SetMagneticMoment(G4double magneticMoment) { theDynamicalMagneticMoment = magneticMoment; }

  const G4ParticleDefinition* GetParticleDefinition() const { return theParticleDefinition; }
  G4ParticleDefinition* GetDefinition() const {
    return const_cast<G4ParticleDefinition*>(theParticleDefinition);
  }
  // Changes the species and resets mass, charge, spin and magnetic moment to its PDG values.
  void SetDefinition(const G4ParticleDefinition* aParticleDefinition);

  // The particle owns its pre-assigned decay products; setting new ones deletes the old.
  const G4DecayProducts* GetPreAssignedDecayProducts() const { return thePreAssignedDecayProducts; }
  void SetPreAssignedDecayProducts(G4DecayProducts* aDecayProducts);

  // Negative when no decay time has been assigned.
  G4double GetPreAssignedDecayProperTime() const { return thePreAssignedDecayTime; }
  void SetPreAssignedDecayProperTime(G4double aTime) { thePreAssignedDecayTime = aTime; }

  G4PrimaryParticle* GetPrimaryParticle() const { return primaryParticle; }
  void SetPrimaryParticle(G4PrimaryParticle* p) { primaryParticle = p; }

  // The PDG code of the primary it came from, when its definition has none.
  G4int GetPDGcode() const;
  void SetPDGcode(G4int c) { thePDGcode = c; }

  void DumpInfo(G4int mode = 0) const;

  void SetVerboseLevel(G4int value) { verboseLevel = value; }
  G4int GetVerboseLevel() const { return verboseLevel; }

 private:
  // Everything but the pre-assigned decay products.
  void CopyStateFrom(const G4DynamicParticle& right);

  G4ThreeVector theMomentumDirection{0.0, 0.0, 1.0};
  G4ThreeVector thePolarization;
  const G4ParticleDefinition* theParticleDefinition = nullptr;
  G4DecayProducts* thePreAssignedDecayProducts = nullptr;
  G4PrimaryParticle* primaryParticle = nullptr;
  G4double theDynamicalMass = 0.0;
  G4double theKineticEnergy = 0.0;
  G4double theProperTime = 0.0;
  G4double theDynamicalCharge = 0.0;
  G4double theDynamicalSpin = 0.0;
  G4double theDynamicalMagneticMoment = 0.0;
  G4double thePreAssignedDecayTime = -1.0;
  G4int verboseLevel = 1;
  G4int thePDGcode = 0;
};

G4Allocator<G4DynamicParticle>*& pDynamicParticleAllocator();

inline void* G4DynamicParticle::operator new(size_t) {
  if (pDynamicParticleAllocator() == nullptr) {
    pDynamicParticleAllocator() = new G4Allocator<G4DynamicParticle>;
  }
  return pDynamicParticleAllocator()->MallocSingle();
}

inline void G4DynamicParticle::operator delete(void* aDynamicParticle) {
  pDynamicParticleAllocator()->FreeSingle(static_cast<G4DynamicParticle*>(aDynamicParticle));
}

#endif
