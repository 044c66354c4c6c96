// Drawing attributes as the geometry code sets them: colours with opacity, forced styles and
// the shared invisible instance.

#include <gtest/gtest.h>

#include "G4VVisManager.hh"
#include "G4VisAttributes.hh"
#include "G4VisExtent.hh"

TEST(G4VisAttributes, ColourForcedStyleAndInvisible) {
  G4VisAttributes attributes(true, G4Colour(0.5, 0.1, 0.1, 1.0));
  attributes.SetForceWireframe(true);
  EXPECT_TRUE(attributes.IsForcedWireframe());
  // Forcing solid clears forced wireframe, so only one style is forced at a time. Turning solid
  // off then leaves no forced style.
  attributes.SetForceSolid(true);
  EXPECT_TRUE(attributes.IsForcedSolid());
  EXPECT_FALSE(attributes.IsForcedWireframe());
  attributes.SetForceSolid(false);
  EXPECT_FALSE(attributes.IsForceDrawingStyle());
  EXPECT_DOUBLE_EQ(attributes.GetColour().GetRed(), 0.5);

  EXPECT_FALSE(G4VisAttributes::GetInvisible().IsVisible());
  EXPECT_EQ(&G4VisAttributes::GetInvisible(), &G4VisAttributes::GetInvisible());
  EXPECT_EQ(G4Colour(1.5, -1, 0.2, 2), G4Colour(1, 0, 0.2, 1)) << "components are clamped";
  EXPECT_EQ(G4VVisManager::GetConcreteInstance(), nullptr);
}

TEST(G4VisExtent, CentreAndRadius) {
  // Arguments are the x, y and z ranges in turn. The centre is the middle of each range, (1, 0,
  // 2), and the radius is half the diagonal: sqrt(4*4 + 4*4 + 4*4)/2 = sqrt(48)/2.
  G4VisExtent extent(-1, 3, -2, 2, 0, 4);
  EXPECT_EQ(extent.GetExtentCentre(), G4Point3D(1, 0, 2));
  EXPECT_DOUBLE_EQ(extent.GetExtentRadius(), std::sqrt(48.) / 2);
}
