// GunPrimaryGenerator: primaries from the toolkit's particle gun, steered by the standard "/gun/"
// commands. By default one 100 MeV geantino starts on the beam axis 600 mm upstream of the target
// (where the beam starts) and flies along +z.

#ifndef GunPrimaryGenerator_hh
#define GunPrimaryGenerator_hh

#include "G4VUserPrimaryGeneratorAction.hh"

class G4ParticleGun;

class GunPrimaryGenerator : public G4VUserPrimaryGeneratorAction {
 public:
  GunPrimaryGenerator();
  ~GunPrimaryGenerator() override;

  GunPrimaryGenerator(const GunPrimaryGenerator&) = delete;
  GunPrimaryGenerator& operator=(const GunPrimaryGenerator&) = delete;

  void GeneratePrimaries(G4Event* event) override;

 private:
  G4ParticleGun* fGun;
};

#endif
