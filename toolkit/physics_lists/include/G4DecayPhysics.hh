// G4DecayPhysics: the decay physics constructor: it defines the particles of the toolkit
// (bosons, leptons, mesons, baryons) and gives one shared G4Decay to every particle it can
// act on (positive mass, a mean life), at Geant4's decay ordering.
#ifndef G4DecayPhysics_hh
#define G4DecayPhysics_hh

#include "G4VPhysicsConstructor.hh"

class G4DecayPhysics : public G4VPhysicsConstructor {
 public:
  explicit G4DecayPhysics(G4int ver = 1);
  explicit G4DecayPhysics(const G4String& name, G4int ver = 1);
  ~G4DecayPhysics() override = default;

  void ConstructParticle() override;
  void ConstructProcess() override;
};

#endif
