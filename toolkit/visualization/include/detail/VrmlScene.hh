// A scene as a VRML 2.0 (VRML97) world, as Geant4's VRML2FILE driver writes it for viewers such
// as view3dscene or FreeWRL: a viewpoint from the viewer's camera (a perspective one, VRML
// having no other; an orthogonal view gets a 45 degree field), the background, each drawn
// volume as an IndexedLineSet of its edges in its colour and transparency, the trajectories as
// coloured lines and the marked points as point sets. Lengths are in mm. Sections are not
// represented: a VRML browser shows the whole volumes.

#ifndef detail_VrmlScene_hh
#define detail_VrmlScene_hh

#include <string>

#include "detail/SceneVolumes.hh"
#include "detail/Transients.hh"
#include "detail/ViewParameters.hh"

namespace detail {

std::string VrmlScene(const G4String& title, const SceneVolumes& volumes,
                      const ViewParameters& view, const Transients& transients);

}  // namespace detail

#endif
