// G4HadronicInteraction: base of the hadronic models. A model applies between a minimum and a
// maximum kinetic energy of the projectile and, given the projectile and the target nucleus
// the process drew, returns the final state (ApplyYourself). Models are owned by a registry
// and may serve several processes.
#ifndef G4HadronicInteraction_hh
#define G4HadronicInteraction_hh

#include <iosfwd>

#include "G4HadFinalState.hh"
#include "globals.hh"

class G4HadProjectile;
class G4Nucleus;
class G4ParticleDefinition;

class G4HadronicInteraction {
 public:
  explicit G4HadronicInteraction(const G4String& modelName = "HadronicModel");
  virtual ~G4HadronicInteraction();
  G4HadronicInteraction(const G4HadronicInteraction&) = delete;
  G4HadronicInteraction& operator=(const G4HadronicInteraction&) = delete;

  // The final state, owned by the model and valid until its next call; the base class kills
  // the projectile with nothing emitted.
  virtual G4HadFinalState* ApplyYourself(const G4HadProjectile& aTrack, G4Nucleus& targetNucleus);
  // Momentum transfer -t (MeV^2) of an elastic scattering; zero in the base class.
  virtual G4double SampleInvariantT(const G4ParticleDefinition* p, G4double plab, G4int Z, G4int A);
  // True when the model can act on this projectile and nucleus (by default: always).
  virtual G4bool IsApplicable(const G4HadProjectile& aTrack, G4Nucleus& targetNucleus);

  G4double GetMinEnergy() const { return theMinEnergy; }
  void SetMinEnergy(G4double anEnergy) { theMinEnergy = anEnergy; }
  G4double GetMaxEnergy() const { return theMaxEnergy; }
  void SetMaxEnergy(G4double anEnergy) { theMaxEnergy = anEnergy; }

  G4int GetVerboseLevel() const { return verboseLevel; }
  void SetVerboseLevel(G4int value) { verboseLevel = value; }
  const G4String& GetModelName() const { return theModelName; }

  virtual void ModelDescription(std::ostream& outFile) const;
  virtual void BuildPhysicsTable(const G4ParticleDefinition&);
  virtual void InitialiseModel();

 protected:
  void SetModelName(const G4String& nam) { theModelName = nam; }

  G4HadFinalState theParticleChange;
  G4int verboseLevel = 0;
  G4double theMinEnergy;
  G4double theMaxEnergy;

 private:
  G4String theModelName;
};

#endif
