// Test helpers for the visualisation: one vis manager per test program, a small world with
// volumes of known look, and a trajectory along a straight line, so pictures can be checked
// pixel by pixel.
//   world "VisWorld": box of half size 200 mm, invisible
//   "RedBox":    box 50 x 50 x 20 (half) at z = -100, red, drawn as a surface
//   "GreenTube": tube r 60 to 80, half length 30, at z = 50, green, forced wireframe
//   "Foil":      box 100 x 100 x 0.05 (half) at z = 120, cyan, drawn as a surface
//   "Hidden":    box 10 x 10 x 10 (half) at z = 170, invisible

#ifndef tests_toolkit_visualization_VisTestWorld_hh
#define tests_toolkit_visualization_VisTestWorld_hh

#include <string>
#include <vector>

#include "G4ThreeVector.hh"
#include "G4VTrajectory.hh"

class G4VPhysicalVolume;
class G4VisManager;
class G4TrajectoryPoint;

// The vis manager (created and initialised at the first call).
G4VisManager& SharedVisManager();

// Builds the world (once) and makes it the tracking world.
G4VPhysicalVolume* UseVisTestWorld();

// Applies a command, returning its status (0 when accepted).
int Vis(const std::string& command);

// A trajectory through the given points, with the given charge.
class StraightTrajectory : public G4VTrajectory {
 public:
  StraightTrajectory(G4double charge, const std::vector<G4ThreeVector>& points);
  ~StraightTrajectory() override;

  G4int GetTrackID() const override { return 1; }
  G4int GetParentID() const override { return 0; }
  G4String GetParticleName() const override { return "test"; }
  G4double GetCharge() const override { return fCharge; }
  G4int GetPDGEncoding() const override { return 0; }
  G4ThreeVector GetInitialMomentum() const override { return G4ThreeVector(); }
  G4int GetPointEntries() const override { return static_cast<G4int>(fPoints.size()); }
  G4VTrajectoryPoint* GetPoint(G4int i) const override;
  void AppendStep(const G4Step*) override {}
  void MergeTrajectory(G4VTrajectory*) override {}

 private:
  G4double fCharge;
  std::vector<G4TrajectoryPoint*> fPoints;
};

#endif
