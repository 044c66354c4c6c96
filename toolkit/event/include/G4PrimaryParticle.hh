// G4PrimaryParticle: a particle handed to the event by a primary generator: its type (by
// definition or PDG code), momentum and energy (relativistic, with the PDG mass unless a mass
// is set), charge, polarisation, weight and an optional proper time at which it must decay.
// Particles of one vertex form a chain (GetNext); decay products assigned in advance hang as
// daughters. Particles come from a G4Allocator pool and own their chain and daughters.
#ifndef G4PrimaryParticle_hh
#define G4PrimaryParticle_hh

#include "G4Allocator.hh"
#include "G4ThreeVector.hh"
#include "globals.hh"

class G4ParticleDefinition;
class G4VUserPrimaryParticleInformation;

class G4PrimaryParticle {
 public:
  G4PrimaryParticle() = default;
  explicit G4PrimaryParticle(G4int Pcode);
  G4PrimaryParticle(G4int Pcode, G4double px, G4double py, G4double pz);
  G4PrimaryParticle(G4int Pcode, G4double px, G4double py, G4double pz, G4double E);
  explicit G4PrimaryParticle(const G4ParticleDefinition* Gcode);
  G4PrimaryParticle(const G4ParticleDefinition* Gcode, G4double px, G4double py, G4double pz);
  G4PrimaryParticle(const G4ParticleDefinition* Gcode, G4double px, G4double py, G4double pz,
                    G4double E);
  // Copies the chain and the daughters too.
  G4PrimaryParticle(const G4PrimaryParticle& right);
  G4PrimaryParticle& operator=(const G4PrimaryParticle& right);
  virtual ~G4PrimaryParticle();

  inline void* operator new(std::size_t);
  inline void operator delete(void* aPrimaryParticle);

  G4bool operator==(const G4PrimaryParticle& right) const { return this == &right; }
  G4bool operator!=(const G4PrimaryParticle& right) const { return this != &right; }

  void Print() const;

  G4int GetPDGcode() const { return PDGcode; }
  void SetPDGcode(G4int Pcode);
  G4ParticleDefinition* GetG4code() const { return const_cast<G4ParticleDefinition*>(G4code); }
  void SetG4code(const G4ParticleDefinition* Gcode) { SetParticleDefinition(Gcode); }
  const G4ParticleDefinition* GetParticleDefinition() const { return G4code; }
  void SetParticleDefinition(const G4ParticleDefinition* pdef);

  G4double GetMass() const { return mass; }
  void SetMass(G4double mas) { mass = mas; }
  G4double GetCharge() const { return charge; }
  void SetCharge(G4double chg) { charge = chg; }

  G4double GetKineticEnergy() const { return kinE; }
  void SetKineticEnergy(G4double eKin) { kinE = eKin; }
  const G4ThreeVector& GetMomentumDirection() const { return direction; }
  void SetMomentumDirection(const G4ThreeVector& p) { direction = p.unit(); }
  G4double GetTotalMomentum() const;
  void Set4Momentum(G4double px, G4double py, G4double pz, G4double E);
  G4double GetTotalEnergy() const { return kinE + mass; }
  void SetTotalEnergy(G4double eTot);
  G4ThreeVector GetMomentum() const { return GetTotalMomentum() * direction; }
  void SetMomentum(G4double px, G4double py, G4double pz);
  G4double GetPx() const { return GetTotalMomentum() * direction.x(); }
  G4double GetPy() const { return GetTotalMomentum() * direction.y(); }
  G4double GetPz() const { return GetTotalMomentum() * direction.z(); }

  G4PrimaryParticle* GetNext() const { return nextParticle; }
  // Appends the particle at the end of the chain.
  void SetNext(G4PrimaryParticle* np);
  void ClearNext() { nextParticle = nullptr; }
  G4PrimaryParticle* GetDaughter() const { return daughterParticle; }
  // Appends a decay product assigned in advance.
  void SetDaughter(G4PrimaryParticle* np);

  G4int GetTrackID() const { return trackID; }
  void SetTrackID(G4int id) { trackID = id; }
  G4ThreeVector GetPolarization() const { return polarization; }
  void SetPolarization(G4double px, G4double py, G4double pz) { polarization.set(px, py, pz); }
  void SetPolarization(const G4ThreeVector& pol) { polarization = pol; }
  G4double GetPolX() const { return polarization.x(); }
  G4double GetPolY() const { return polarization.y(); }
  G4double GetPolZ() const { return polarization.z(); }
  G4double GetWeight() const { return Weight0; }
  void SetWeight(G4double w) { Weight0 = w; }
  // Negative: no decay time assigned.
  G4double GetProperTime() const { return properTime; }
  void SetProperTime(G4double t) { properTime = t; }
  G4VUserPrimaryParticleInformation* GetUserInformation() const { return userInfo; }
  void SetUserInformation(G4VUserPrimaryParticleInformation* anInfo) { userInfo = anInfo; }

 private:
  void CopyFrom(const G4PrimaryParticle& right);

  G4int PDGcode = 0;
  const G4ParticleDefinition* G4code = nullptr;
  G4ThreeVector direction{0., 0., 1.};
  G4double kinE = 0.;
  G4PrimaryParticle* nextParticle = nullptr;
  G4PrimaryParticle* daughterParticle = nullptr;
  G4int trackID = -1;
  G4double mass = -1.;
  G4double charge = 0.;
  G4ThreeVector polarization;
  G4double Weight0 = 1.;
  G4double properTime = -1.;
  G4VUserPrimaryParticleInformation* userInfo = nullptr;
};

G4Allocator<G4PrimaryParticle>*& aPrimaryParticleAllocator();

inline void* G4PrimaryParticle::operator new(std::size_t) {
  if (aPrimaryParticleAllocator() == nullptr) {
    aPrimaryParticleAllocator() = new G4Allocator<G4PrimaryParticle>;
  }
  return aPrimaryParticleAllocator()->MallocSingle();
}

inline void G4PrimaryParticle::operator delete(void* aPrimaryParticle) {
  aPrimaryParticleAllocator()->FreeSingle(static_cast<G4PrimaryParticle*>(aPrimaryParticle));
}

#endif
