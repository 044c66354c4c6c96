// PencilBeam: one particle per event along +z, starting 1 nm upstream of the front face of a
// slab of the given thickness centred on the origin.
#ifndef PencilBeam_hh
#define PencilBeam_hh

#include "G4ParticleGun.hh"
#include "G4VUserPrimaryGeneratorAction.hh"

class PencilBeam : public G4VUserPrimaryGeneratorAction {
 public:
  PencilBeam(G4ParticleDefinition* particle, double kineticEnergy, double thickness);
  void GeneratePrimaries(G4Event* event) override;

 private:
  G4ParticleGun fGun{1};
};

#endif
