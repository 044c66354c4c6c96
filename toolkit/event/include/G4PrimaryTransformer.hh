// G4PrimaryTransformer: turns the primary vertices of an event into tracks: one track per
// primary particle at its vertex's position and time, with parent ID 0, the dynamic particle's
// polarisation, charge and mass from the primary, and any decay time and daughters assigned in
// advance. Particles unknown to the toolkit are skipped with a warning.
#ifndef G4PrimaryTransformer_hh
#define G4PrimaryTransformer_hh

#include "G4TrackVector.hh"
#include "globals.hh"

class G4DecayProducts;
class G4DynamicParticle;
class G4Event;
class G4PrimaryParticle;
class G4PrimaryVertex;

class G4PrimaryTransformer {
 public:
  G4PrimaryTransformer() = default;
  virtual ~G4PrimaryTransformer() = default;
  G4PrimaryTransformer(const G4PrimaryTransformer&) = delete;
  G4PrimaryTransformer& operator=(const G4PrimaryTransformer&) = delete;

  // The new tracks, numbered from trackIDCounter + 1; the vector is the transformer's.
  G4TrackVector* GimmePrimaries(G4Event* anEvent, G4int trackIDCounter = 0);
  void SetVerboseLevel(G4int vl) { verboseLevel = vl; }

 protected:
  void GenerateTracks(G4PrimaryVertex* primaryVertex);
  void GenerateSingleTrack(G4PrimaryParticle* primaryParticle, G4double x0, G4double y0,
                           G4double z0, G4double t0, G4double wv);
  // The daughters assigned in advance as decay products of the particle.
  void SetDecayProducts(G4PrimaryParticle* mother, G4DynamicParticle* motherDP);

  G4TrackVector TV;
  G4int trackID = 0;
  G4int verboseLevel = 0;
};

#endif
