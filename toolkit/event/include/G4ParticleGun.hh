// G4ParticleGun: shoots particles of one type with a set kinetic energy (or momentum),
// direction, charge and polarisation from one position at one time: each call adds one
// vertex with the chosen number of identical particles. The /gun/ commands set it.
#ifndef G4ParticleGun_hh
#define G4ParticleGun_hh

#include "G4ThreeVector.hh"
#include "G4VPrimaryGenerator.hh"
#include "globals.hh"

class G4Event;
class G4ParticleDefinition;
class G4ParticleGunMessenger;

class G4ParticleGun : public G4VPrimaryGenerator {
 public:
  G4ParticleGun();
  explicit G4ParticleGun(G4int numberofparticles);
  G4ParticleGun(G4ParticleDefinition* particleDef, G4int numberofparticles = 1);
  ~G4ParticleGun() override;
  G4ParticleGun(const G4ParticleGun&) = delete;
  G4ParticleGun& operator=(const G4ParticleGun&) = delete;

  void GeneratePrimaryVertex(G4Event* evt) override;

  // A null definition is fatal; the energy or momentum set before is kept.
  void SetParticleDefinition(G4ParticleDefinition* aParticleDefinition);
  void SetParticleEnergy(G4double aKineticEnergy);
  void SetParticleMomentum(G4double aMomentum);
  void SetParticleMomentum(G4ThreeVector aMomentum);
  void SetParticleMomentumDirection(G4ThreeVector aMomentumDirection) {
    particle_momentum_direction = aMomentumDirection.unit();
  }
  void SetParticleCharge(G4double aCharge) { particle_charge = aCharge; }
  void SetParticlePolarization(G4ThreeVector aVal) { particle_polarization = aVal; }
  void SetNumberOfParticlesToBeGenerated(G4int i) { NumberOfParticlesToBeGenerated = i; }

  G4ParticleDefinition* GetParticleDefinition() const { return particle_definition; }
  G4ThreeVector GetParticleMomentumDirection() const { return particle_momentum_direction; }
  G4double GetParticleEnergy() const { return particle_energy; }
  G4double GetParticleMomentum() const { return particle_momentum; }
  G4double GetParticleCharge() const { return particle_charge; }
  G4ThreeVector GetParticlePolarization() const { return particle_polarization; }
  G4int GetNumberOfParticlesToBeGenerated() const { return NumberOfParticlesToBeGenerated; }

 protected:
  virtual void SetInitialValues();

  G4int NumberOfParticlesToBeGenerated = 0;
  G4ParticleDefinition* particle_definition = nullptr;
  G4ThreeVector particle_momentum_direction;
  G4double particle_energy = 0.0;
  G4double particle_momentum = 0.0;
  G4double particle_charge = 0.0;
  G4ThreeVector particle_polarization;

 private:
  G4ParticleGunMessenger* theMessenger = nullptr;
};

#endif
