// The scene's volumes drawn as surfaces, as a ray tracer sees them: the ray of each pixel is
// followed through the geometry, and where it enters a volume drawn as a surface the volume's
// colour is shaded by the angle between the ray and the surface normal (Lambert's law with an
// ambient part). Translucent surfaces let the ray go on, up to a few layers, and are composed
// front to back; the first opaque surface ends the ray and leaves its depth in the picture,
// so lines drawn afterwards are hidden behind it. Rays are followed only through the box that
// holds all volumes drawn as surfaces; a picture without such volumes is left as it is.

#ifndef detail_SurfaceView_hh
#define detail_SurfaceView_hh

#include "detail/GeometryLine.hh"
#include "detail/Image.hh"
#include "detail/Projection.hh"
#include "detail/SceneVolumes.hh"
#include "detail/ViewParameters.hh"

namespace detail {

void DrawSurfaces(Image& image, const Projection& projection, const SceneVolumes& volumes,
                  const ViewParameters& view, GeometryLine& line);

}  // namespace detail

#endif
