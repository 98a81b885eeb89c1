/*
 * Checks that SelectGraphicsMode maps each accepted driver and mode pair to a screen of fixed
 * size, colour count and aspect, and that a refused pair returns no mode with the invalid-driver
 * or invalid-mode code. It also checks that GraphicsErrorMessage gives each of the four error
 * codes its own text.
 */
#include "platform/graphics_modes.h"

#include <gtest/gtest.h>

#include <set>

namespace pondra {
namespace {

TEST(GraphicsModesTest, DriversAndModesSelectTheirScreens) {
  struct Case {
    int driver, mode;
    int width, height, maxColour, xAspect;
  };
  // yAspect is 10000 in every case, so xAspect alone sets the shape. Raster uses it to shrink a
  // circle's height: a radius of 20 at 4167 gives 8 rows.
  const Case cases[] = {
      {0, 0, 640, 480, 15, 10000},   {0, 7, 640, 480, 15, 10000},   {1, 0, 320, 200, 3, 8333},
      {1, 3, 320, 200, 3, 8333},     {1, 4, 640, 200, 1, 4167},     {3, 0, 640, 200, 15, 4167},
      {3, 1, 640, 350, 15, 7292},    {7, 0, 720, 348, 1, 6444},     {9, 0, 640, 200, 15, 4167},
      {9, 1, 640, 350, 15, 7292},    {9, 2, 640, 480, 15, 10000},   {10, 0, 800, 600, 15, 10000},
      {10, 1, 1024, 768, 15, 10000}, {10, 2, 1280, 1024, 15, 10000},
  };
  for (const Case& c : cases) {
    const ModeSelection selection = SelectGraphicsMode(c.driver, c.mode);
    // ASSERT rather than EXPECT, so a missing mode stops the case before the dereferences below.
    // The streamed pair names the failing case.
    ASSERT_TRUE(selection.mode) << c.driver << "," << c.mode;
    EXPECT_EQ(selection.mode->width, c.width);
    EXPECT_EQ(selection.mode->height, c.height);
    EXPECT_EQ(selection.mode->maxColour, c.maxColour);
    EXPECT_EQ(selection.mode->xAspect, c.xAspect);
    EXPECT_EQ(selection.mode->yAspect, 10000);
  }
}

TEST(GraphicsModesTest, OtherDriversAndModesFailWithDistinctCodes) {
  struct Case {
    int driver, mode, result;
  };
  // Unknown drivers, including negative ones and ones just past the last, report kInvalidDriver
  // even with mode 0. A known driver with a mode outside its range reports kInvalidMode.
  const Case cases[] = {{2, 0, kInvalidDriver}, {-1, 0, kInvalidDriver}, {11, 0, kInvalidDriver},
                        {1, 5, kInvalidMode},   {3, 2, kInvalidMode},    {7, 1, kInvalidMode},
                        {9, 3, kInvalidMode},   {10, -1, kInvalidMode}};
  for (const Case& c : cases) {
    const ModeSelection selection = SelectGraphicsMode(c.driver, c.mode);
    EXPECT_FALSE(selection.mode);
    EXPECT_EQ(selection.result, c.result) << c.driver << "," << c.mode;
  }
  // Any two codes sharing a message would leave the set with fewer than four entries.
  std::set<std::string_view> messages;
  for (const int code : {kDisplayNotAvailable, kDriverFileNotFound, kInvalidDriver, kInvalidMode}) {
    messages.insert(GraphicsErrorMessage(code));
  }
  EXPECT_EQ(messages.size(), 4u);
  // Pins the numeric value of this one code, so renumbering the codes fails here.
  EXPECT_EQ(kDriverFileNotFound, -3);
}

}  // namespace
}  // namespace pondra
