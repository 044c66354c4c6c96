// A section through the scene's volumes in the viewer's section plane, drawn exactly: for each
// row and each column of pixels, the line where the plane meets that row's (column's) rays is
// followed through the geometry, and each piece is drawn in the look of the volumes it lies
// in. Volumes drawn as surfaces fill their cut (and get a darker rim), wireframe volumes show
// its outline. A layer thinner than a pixel still marks the pixel it lies in, so foils and
// silicon planes stay visible at any scale. A plane seen edge-on shows nothing.

#ifndef detail_SectionView_hh
#define detail_SectionView_hh

#include "detail/GeometryLine.hh"
#include "detail/Image.hh"
#include "detail/Projection.hh"
#include "detail/SceneVolumes.hh"
#include "detail/ViewParameters.hh"

namespace detail {

void DrawSection(Image& image, const Projection& projection, const SceneVolumes& volumes,
                 const ViewParameters& view, GeometryLine& line);

}  // namespace detail

#endif
