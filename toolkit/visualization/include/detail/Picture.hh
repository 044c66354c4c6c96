// One picture of a scene as a viewer sees it: the scene's volumes (a section when the viewer
// sections, else surfaces by ray tracing and wireframe edges from each solid's edges) and the
// transients on top (hidden behind opaque surfaces, drawn over a section).

#ifndef detail_Picture_hh
#define detail_Picture_hh

#include "detail/Image.hh"
#include "detail/SceneVolumes.hh"
#include "detail/Transients.hh"
#include "detail/ViewParameters.hh"

class G4VPhysicalVolume;

namespace detail {

// The camera for a picture of the scene in the given size.
Projection CameraFor(const SceneVolumes& volumes, const ViewParameters& view, G4int width,
                     G4int height);

Image DrawPicture(const SceneVolumes& volumes, G4VPhysicalVolume& world, const ViewParameters& view,
                  const Transients& transients, G4int width, G4int height);

}  // namespace detail

#endif
