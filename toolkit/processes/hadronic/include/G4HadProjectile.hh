// G4HadProjectile: the incoming particle as a hadronic model sees it: its definition, lab
// four-momentum, time and the material it is in. For a particle bound in an atom (a stopped
// mu- or pi-) the bound energy is its binding in the atom's lowest orbit.
#ifndef G4HadProjectile_hh
#define G4HadProjectile_hh

#include "G4LorentzVector.hh"
#include "globals.hh"

class G4DynamicParticle;
class G4Material;
class G4ParticleDefinition;
class G4Track;

class G4HadProjectile {
 public:
  G4HadProjectile() = default;
  explicit G4HadProjectile(const G4Track& aT) { Initialise(aT); }
  explicit G4HadProjectile(const G4DynamicParticle& aP) { Initialise(aP); }

  void Initialise(const G4Track& aT);

  const G4Material* GetMaterial() const { return theMat; }
  const G4ParticleDefinition* GetDefinition() const { return theDef; }
  const G4LorentzVector& Get4Momentum() const { return theMom; }
  G4double GetKineticEnergy() const { return theMom.e() - theMom.m(); }
  G4double GetTotalEnergy() const { return theMom.e(); }
  G4double GetTotalMomentum() const { return theMom.vect().mag(); }
  G4double GetGlobalTime() const { return theTime; }
  G4double GetBoundEnergy() const { return theBoundEnergy; }
  void SetBoundEnergy(G4double value) { theBoundEnergy = value; }
  void SetGlobalTime(G4double t) { theTime = t; }

 private:
  void Initialise(const G4DynamicParticle& aP);

  const G4Material* theMat = nullptr;
  const G4ParticleDefinition* theDef = nullptr;
  G4LorentzVector theMom;
  G4double theTime = 0.0;
  G4double theBoundEnergy = 0.0;
};

#endif
