// The /vis/viewer/ commands on the current viewer, with Geant4's names, parameters and
// defaults: set/viewpointThetaPhi, set/viewpointVector, set/upVector, set/targetPoint,
// set/style (w[ireframe] or s[urface]), set/sectionPlane (on x y z unit nx ny nz, or off),
// set/projection (o[rthogonal] or p[erspective] with its field half angle),
// set/background, set/lineSegmentsPerCircle, zoom and zoomTo, and flush and update, which draw
// the view and write the viewer's next file.

#ifndef detail_ViewerCommands_hh
#define detail_ViewerCommands_hh

#include <memory>

#include "G4ThreeVector.hh"
#include "G4UImessenger.hh"

class G4UIcommand;
class G4UIdirectory;

namespace detail {

class VisSession;
struct ViewParameters;

class ViewerCommands : public G4UImessenger {
 public:
  explicit ViewerCommands(VisSession& session);
  ~ViewerCommands() override;

  void SetNewValue(G4UIcommand* command, G4String newValue) override;

 private:
  // Each returns an empty string when the view was changed, else why not.
  static G4String SetViewpoint(ViewParameters& view, const G4ThreeVector& direction);
  G4String SetTargetPoint(ViewParameters& view, const G4String& values) const;
  static G4String SetStyle(ViewParameters& view, const G4String& style);
  static G4String SetSectionPlane(ViewParameters& view, const G4String& values);
  static G4String SetProjection(ViewParameters& view, const G4String& values);
  G4String Apply(G4UIcommand* command, const G4String& values, ViewParameters& view) const;

  VisSession& fSession;
  std::unique_ptr<G4UIdirectory> fDirectory, fSetDirectory;
  std::unique_ptr<G4UIcommand> fViewpointThetaPhi, fViewpointVector, fUpVector, fTargetPoint,
      fStyle, fSectionPlane, fProjection, fBackground, fLineSegments, fZoom, fZoomTo, fFlush,
      fUpdate;
};

}  // namespace detail

#endif
