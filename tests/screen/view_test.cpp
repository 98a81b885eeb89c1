#include "screen/view.h"

#include <gtest/gtest.h>

#include <cfloat>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "latex/picture_box.h"
#include "screen/scale_drawing.h"
#include "screen/screen_layout.h"
#include "support/editor_fixture.h"
#include "support/picture_samples.h"

namespace pondra {
namespace {

// An editor on a 640x480 screen (or another mode) with its view initialised.
class ViewTest : public ::testing::Test {
 protected:
  void Start(int driver = 0, int mode = 0) {
    ASSERT_EQ(stage.platform->StartGraphics(driver, mode, ""), kGraphicsOk);
    const Raster& screen = stage.platform->Graphics();
    editor().layout = ComputeScreenLayout(screen.MaxX(), screen.MaxY(), screen.Colour(), screen.MaxColour(),
                                          screen.XAspect(), screen.YAspect());
    InitView(editor());
  }
  Editor& editor() { return *stage.editor; }

  // The top row of the drawing area (the viewport DrawScales leaves): which columns
  // carry a tick.
  std::vector<int> TickColumns() {
    Raster& screen = stage.platform->Graphics();
    std::vector<int> columns;
    for (int x = 0; x <= editor().layout.areaRight; ++x) {
      if (screen.GetPixel(x, 0) != 0) columns.push_back(x);
    }
    return columns;
  }

  testing::EditorStage stage;
};

TEST_F(ViewTest, StartValuesOnA640x480Screen) {
  Start();
  const ViewState& view = editor().view;
  EXPECT_EQ(view.scaleX, 3.0L);
  EXPECT_EQ(view.scaleY, 3.0L);
  EXPECT_NEAR(static_cast<double>(view.limitX), 159.333333, 1e-6);
  EXPECT_EQ(view.limitY, 159.0L);
  EXPECT_EQ(WorldToScreen(editor(), view.originX, view.originY), (ScreenPoint{0, 477}));
  EXPECT_EQ(WorldToScreen(editor(), view.limitX, view.limitY), (ScreenPoint{478, 0}));
  // Files are written on this screen's grid, whichever screen the editor has.
  const PixelGrid start = CurrentGrid(editor());
  const PixelGrid file = FileGrid();
  EXPECT_EQ(start.areaBottom, file.areaBottom);
  EXPECT_EQ(start.view.scaleX, file.view.scaleX);
  EXPECT_EQ(start.view.scaleY, file.view.scaleY);
  EXPECT_EQ(start.view.originX, file.view.originX);
  EXPECT_EQ(start.view.originY, file.view.originY);
}

TEST_F(ViewTest, ScreenToWorldInvertsWithinHalfAPixel) {
  Start(9, 0);  // 640x200: the vertical scale is not whole
  for (const Extended zoom : {1.0L, 2.5L, 0.37L}) {
    SetZoom(editor(), zoom);
    for (Extended x = -3.3L; x < 170; x += 7.13L) {
      const Extended y = x * 0.61L;
      const ScreenPoint pixel = WorldToScreen(editor(), x, y);
      const WorldPoint back = ScreenToWorld(editor(), pixel.x, pixel.y);
      EXPECT_LE(std::fabs(back.x - x) * editor().view.scaleX, 0.5L) << static_cast<double>(x);
      EXPECT_LE(std::fabs(back.y - y) * editor().view.scaleY, 0.5L) << static_cast<double>(y);
    }
  }
}

TEST_F(ViewTest, HalfwayPointsGoToTheEvenPixel) {
  Start();
  struct Case {
    Extended x;
    int column;
  };
  // At 3 pixels a unit, x = k/6 lies halfway between two columns whenever k is odd.
  const Case cases[] = {{0.5L / 3, 0}, {1.5L / 3, 2}, {2.5L / 3, 2}, {3.5L / 3, 4}, {-0.5L / 3, 0}, {-1.5L / 3, -2}};
  for (const Case& c : cases) EXPECT_EQ(WorldToScreen(editor(), c.x, 0).x, c.column) << static_cast<double>(c.x);
  // Rows count from the bottom; halfway rows go to the even distance from it.
  EXPECT_EQ(WorldToScreen(editor(), 0, 0.5L / 3).y, 477);
  EXPECT_EQ(WorldToScreen(editor(), 0, 1.5L / 3).y, 475);
}

TEST_F(ViewTest, FarPointsSaturateInsteadOfWrapping) {
  Start();
  EXPECT_EQ(WorldToScreen(editor(), 1e30L, -1e30L), (ScreenPoint{32767, 32767}));
  EXPECT_EQ(WorldToScreen(editor(), -1e30L, 1e30L), (ScreenPoint{-32768, static_cast<std::int16_t>(477 - 32767)}));
  EXPECT_EQ(WorldToScreen(editor(), std::numeric_limits<Extended>::quiet_NaN(), 0).x, 0);
}

TEST_F(ViewTest, PansMoveAQuarterAndTheLimitsFollow) {
  Start();
  PanView(editor(), PanDirection::Left);
  EXPECT_NEAR(static_cast<double>(editor().view.originX), -39.666667, 1e-6);  // 119 pixels
  EXPECT_NEAR(static_cast<double>(editor().view.limitX), 119.666667, 1e-6);
  PanView(editor(), PanDirection::Up);
  EXPECT_NEAR(static_cast<double>(editor().view.originY), 39.666667, 1e-6);
  EXPECT_NEAR(static_cast<double>(editor().view.limitY), 198.666667, 1e-6);
  PanView(editor(), PanDirection::Right);
  PanView(editor(), PanDirection::Down);
  EXPECT_NEAR(static_cast<double>(editor().view.originX), 0, 1e-12);
  EXPECT_NEAR(static_cast<double>(editor().view.originY), 0, 1e-12);
}

TEST_F(ViewTest, ZoomKeepsTheOriginAndBadZoomsBecomeOne) {
  Start(9, 1);
  PanView(editor(), PanDirection::Right);
  const Extended originX = editor().view.originX;
  editor().settings.ZoomFactor = 2.0L;
  ApplyLoadedOptions(editor());
  EXPECT_EQ(editor().view.scaleX, 6.0L);
  EXPECT_EQ(editor().view.scaleY, 6.0L * 0.7292L);
  EXPECT_EQ(editor().view.originX, originX);
  const Extended bad[] = {0.0L, -1.0L, std::numeric_limits<Extended>::infinity(),
                          std::numeric_limits<Extended>::quiet_NaN(), std::numeric_limits<Extended>::max()};
  for (const Extended zoom : bad) {
    editor().settings.ZoomFactor = zoom;
    ApplyLoadedOptions(editor());
    EXPECT_EQ(editor().settings.ZoomFactor, 1.0L) << static_cast<double>(zoom);
    EXPECT_EQ(editor().view.scaleX, 3.0L);
    EXPECT_TRUE(std::isfinite(editor().view.limitX));
  }
  editor().settings.ZoomFactor = -5;
  InitView(editor());
  EXPECT_EQ(editor().settings.ZoomFactor, 1.0L);
}

TEST_F(ViewTest, TicksAtZoomTwoAreSixPixelsApart) {
  Start();
  SetZoom(editor(), 2.0L);
  DrawScales(editor());
  const std::vector<int> columns = TickColumns();
  ASSERT_GT(columns.size(), 10u);
  for (std::size_t i = 1; i < columns.size(); ++i) EXPECT_EQ(columns[i] - columns[i - 1], 6);
}

TEST_F(ViewTest, ScalesLabelEveryTenthUnitNegativesToo) {
  std::vector<std::string> labels;
  Start();
  stage.platform->Graphics().SetTextObserver(
      [&](int, int, int, std::string_view text) { labels.emplace_back(text); });
  PanView(editor(), PanDirection::Left);  // originX -39.67: the first tick is at -39
  PanView(editor(), PanDirection::Down);
  DrawScales(editor());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "-1"), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "-3"), labels.end());
  EXPECT_EQ(std::find(labels.begin(), labels.end(), "-0"), labels.end());
  EXPECT_EQ(std::find(labels.begin(), labels.end(), "-4"), labels.end());  // -40 is outside
  const std::vector<int> columns = TickColumns();
  ASSERT_FALSE(columns.empty());
  EXPECT_EQ(columns.front(), 2);  // -39 is two pixels right of -39.67
}

TEST_F(ViewTest, TinyZoomsDrawTheScalesAtOnce) {
  Start();
  for (const Extended zoom : {1e-7L, 1e-30L, 1e-4000L}) {
    SetZoom(editor(), zoom);
    DrawScales(editor());
    // Thousands of units on every pixel: every column has a long tick.
    const std::vector<int> columns = TickColumns();
    EXPECT_EQ(columns.size(), static_cast<std::size_t>(editor().layout.areaRight + 1)) << static_cast<double>(zoom);
    EXPECT_NE(stage.platform->Graphics().GetPixel(200, 6), 0);
  }
}

// At the smallest zooms a pixel holds some 10^4931 units or more, and the units run out
// at the largest real within the first pixels: the ticks stop there.
TEST_F(ViewTest, AtTheSmallestZoomsTheScaleEndsWithTheReals) {
  Start();
  for (const Extended zoom : {LDBL_MIN, LDBL_MIN / 3, LDBL_TRUE_MIN}) {
    SetZoom(editor(), zoom);
    DrawScales(editor());
    const std::vector<int> columns = TickColumns();
    ASSERT_FALSE(columns.empty()) << static_cast<double>(zoom);
    EXPECT_EQ(columns.front(), 0);
    EXPECT_EQ(columns.back(), static_cast<int>(columns.size()) - 1);  // no gaps
    EXPECT_LT(columns.size(), 20u);
  }
}

// Where both ways of drawing a scale can run, they draw the same pixels (scales chosen
// so that no unit falls exactly halfway between two pixels, where adding up the scale
// step by step decides by its rounding errors). The smallest scale crowds dozens of
// labels onto each pixel, which are then drawn as the union of their characters.
// Fitted, every object lies in the drawing area, and the picture's box fills it in its
// tighter direction but for a twentieth on each side; a picture already in view is so
// before, one far away is not.
TEST_F(ViewTest, FitShowsTheWholePicture) {
  struct Case {
    const char* name;
    ObjectList objects;
    bool inViewBefore;
  };
  const Case cases[] = {
      {"fig2dev's coordinates, far out", {testing::FreeObject(ObjectKind::Line, 601, 239, 2401, -961),
                                          testing::TextObject(451, -1411, "x", "lb")}, false},
      {"all in negative coordinates", {testing::CircleObject(-300, -200, 40), testing::BoxObject(-500, -260, 50, 20)},
       false},
      {"a tiny picture in view", {testing::BoxObject(10, 10, 0.5L, 0.25L)}, true},
      {"one point", {testing::TextObject(7000, 9000, "far", "lb")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stage = testing::EditorStage();
    Start();
    testing::PlacePicture(editor(), Picture{.objects = c.objects});
    EXPECT_EQ(PictureInView(editor()), c.inViewBefore);
    FitView(editor());
    EXPECT_TRUE(PictureInView(editor()));
    const ViewState& view = editor().view;
    const Rectangle window{.low = {view.originX, view.originY}, .high = {view.limitX, view.limitY}};
    Extent box;
    for (const PictureObject& object : editor().picture->objects) {
      const std::optional<Rectangle> bounds = Bounds(object);
      ASSERT_TRUE(bounds);
      EXPECT_TRUE(window.Holds(*bounds));
      box.Take(*bounds);
    }
    const Extended filled = std::max((box.maxX - box.minX) * view.scaleX / editor().layout.areaRight,
                                     (box.maxY - box.minY) * view.scaleY / editor().layout.areaBottom);
    if (box.maxX > box.minX) {
      EXPECT_NEAR(filled, 0.9, 1e-9);
    }
  }
}

TEST(ScaleDrawingTest, PixelByPixelMatchesUnitByUnit) {
  struct Case {
    Extended scale;
    Extended limit;
  };
  const Case cases[] = {{0.0123L, 600}, {0.0713L, 600}, {0.3137L, 600}, {0.00123L, 100}};
  for (const Case& c : cases) {
    for (const Extended origin : {-1234.37L, 0.0L, 98765.5L}) {
      Raster unitByUnit(640, 100, 15, 1, 1);
      Raster pixelByPixel(640, 100, 15, 1, 1);
      const ScaleAxis axis{origin, c.scale, 0, +1, c.limit};
      for (Raster* screen : {&unitByUnit, &pixelByPixel}) {
        const Extended limit = screen == &unitByUnit ? 1e9L : 10;
        DrawScale(
            *screen, axis, [&](int x, bool longTick) { screen->Line(x, 0, x, longTick ? 6 : 3); },
            [](int x, int length) { return ScreenPoint{static_cast<std::int16_t>(x - length * 4), 6}; }, limit);
      }
      EXPECT_EQ(unitByUnit.Pixels(), pixelByPixel.Pixels())
          << "scale " << static_cast<double>(c.scale) << " origin " << static_cast<double>(origin);
    }
  }
}

}  // namespace
}  // namespace pondra
