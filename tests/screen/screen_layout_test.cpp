/*
 * Checks ComputeScreenLayout against a table of screen sizes, then checks that each region
 * selector sets the expected clipped viewport on a 640x480 Raster.
 */
#include "screen/screen_layout.h"

#include <gtest/gtest.h>

namespace pondra {
namespace {

TEST(ScreenLayoutTest, MembersFollowTheScreenSize) {
  struct Case {
    int width, height, xAspect;
    int panelLeft, panelSplit, areaRight, areaBottom, rowStep;
  };
  const Case cases[] = {
      {640, 480, 10000, 481, 193, 478, 477, 22},
      {640, 350, 7292, 481, 141, 478, 347, 16},
      {640, 200, 4167, 481, 81, 478, 197, 9},
      {320, 200, 8333, 241, 81, 238, 197, 9},
      {720, 348, 6444, 541, 140, 538, 345, 15},
  };
  for (const Case& c : cases) {
    // Takes the largest coordinates rather than sizes, hence width - 1 and height - 1; the y
    // aspect is always 10000, so 640x480 with x aspect 10000 gives pixelAspect 1.
    const ScreenLayout layout = ComputeScreenLayout(c.width - 1, c.height - 1, 15, 15, c.xAspect, 10000);
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(layout.panelLeft, c.panelLeft);
    EXPECT_EQ(layout.panelSplit, c.panelSplit);
    EXPECT_EQ(layout.areaRight, c.areaRight);
    EXPECT_EQ(layout.areaBottom, c.areaBottom);
    EXPECT_EQ(layout.pixelAspect, static_cast<Extended>(c.xAspect) / 10000);
    // Menu rows start evenly every rowStep pixels from 0; at 640x480, row 12 starts at 12 * 22 =
    // 264.
    for (int row = 0; row <= 12; ++row) EXPECT_EQ(layout.menuRowTop[static_cast<std::size_t>(row)], row * c.rowStep);
  }
}

TEST(ScreenLayoutTest, RegionsOfThe640x480Screen) {
  const ScreenLayout layout = ComputeScreenLayout(639, 479, 15, 15, 10000, 10000);
  Raster screen(640, 480, 15, 10000, 10000);
  struct Case {
    void (*select)(Raster&, const ScreenLayout&);
    int x1, y1, x2, y2;
  };
  const Case cases[] = {{SelectDrawingViewport, 1, 1, 479, 478},
                        {SelectMessageViewport, 491, 10, 638, 191},
                        {SelectMenuViewport, 491, 201, 629, 478}};
  // The selectors all share one Raster, and each viewport is read back right after its own
  // selector runs.
  for (const Case& c : cases) {
    c.select(screen, layout);
    const Viewport& viewport = screen.GetViewport();
    EXPECT_EQ(viewport.x1, c.x1);
    EXPECT_EQ(viewport.y1, c.y1);
    EXPECT_EQ(viewport.x2, c.x2);
    EXPECT_EQ(viewport.y2, c.y2);
    EXPECT_TRUE(viewport.clip);
  }
}

}  // namespace
}  // namespace pondra
