// G4VPrimaryGenerator: base of the generators that add primary vertices to an event, with the
// position and time at which the next particles start.
#ifndef G4VPrimaryGenerator_hh
#define G4VPrimaryGenerator_hh

#include "G4ThreeVector.hh"
#include "globals.hh"

class G4Event;

class G4VPrimaryGenerator {
 public:
  G4VPrimaryGenerator() = default;
  virtual ~G4VPrimaryGenerator() = default;

  // Whether the point lies inside the tracking world.
  static G4bool CheckVertexInsideWorld(const G4ThreeVector& pos);

  virtual void GeneratePrimaryVertex(G4Event* evt) = 0;

  G4ThreeVector GetParticlePosition() { return particle_position; }
  G4double GetParticleTime() { return particle_time; }
  void SetParticlePosition(G4ThreeVector aPosition) { particle_position = aPosition; }
  void SetParticleTime(G4double aTime) { particle_time = aTime; }

 protected:
  G4ThreeVector particle_position;
  G4double particle_time = 0.0;
};

#endif
