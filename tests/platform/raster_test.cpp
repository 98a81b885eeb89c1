/*
 * Checks Raster, the in-memory indexed-colour screen the platform draws on. The tests cover its
 * starting state, XOR drawing that undoes itself, clipping at a viewport, line styles, images,
 * text placement, circles and arcs scaled by the aspect, fills, colour wrapping and extreme
 * coordinates. The fixture holds a 64x48, 16-colour screen with square pixels. Scribble covers it
 * with colour-9 lines for XOR to combine with, and Row and CountSet read pixels back as strings
 * and counts. RasterArcTest builds its own screens to compare quarter arcs with whole circles.
 */
#include "platform/raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace pondra {
namespace {

// A small screen with a scribble on it, so that XOR has something to combine with.
class RasterTest : public ::testing::Test {
 protected:
  // Width, height, maximum colour, then x and y aspect; equal aspects keep circles round.
  Raster screen{64, 48, 15, 10000, 10000};

  void Scribble() {
    screen.SetColour(9);
    // Each line joins row i on the left edge to row 47-i on the right, so the lines cross the
    // whole screen.
    for (int i = 0; i < 48; i += 3) screen.Line(0, i, 63, 47 - i);
    // Returns to 15, the starting colour, which later draws assume.
    screen.SetColour(15);
  }

  // The pixels of row y from x0 to x1 as '#' (set) and '.' (background).
  std::string Row(int y, int x0, int x1) const {
    std::string row;
    for (int x = x0; x <= x1; ++x) row += screen.GetPixel(x, y) != 0 ? '#' : '.';
    return row;
  }

  int CountSet() const {
    int count = 0;
    for (const std::uint8_t pixel : screen.Pixels()) count += pixel != 0;
    return count;
  }
};

TEST_F(RasterTest, StartsInTheDocumentedState) {
  EXPECT_EQ(screen.MaxX(), 63);
  EXPECT_EQ(screen.MaxY(), 47);
  EXPECT_EQ(screen.Colour(), 15);
  EXPECT_EQ(screen.LinePattern(), kSolidPattern);
  EXPECT_EQ(screen.GetWriteMode(), WriteMode::Copy);
  EXPECT_EQ(CountSet(), 0);
  const Viewport& viewport = screen.GetViewport();
  EXPECT_EQ(viewport.x2, 63);
  EXPECT_EQ(viewport.y2, 47);
}

TEST_F(RasterTest, XorDrawingTwiceRestoresTheScreen) {
  Scribble();
  const std::vector<std::uint8_t> before = screen.Pixels();
  // The image comes from a separate 10x6 raster, so it holds a line and a circle in colour 5
  // without marking the screen.
  const Image image = [&] {
    Raster other(10, 6, 15, 10000, 10000);
    other.SetColour(5);
    other.Line(0, 0, 9, 5);
    other.Circle(4, 3, 2);
    return other.GetImage(0, 0, 9, 5);
  }();
  struct Case {
    const char* name;
    std::function<void()> draw;
  };
  const std::vector<Case> cases = {
      {"line", [&] { screen.Line(3, 40, 60, 2); }},
      {"steep line", [&] { screen.Line(30, 0, 33, 47); }},
      {"rectangle", [&] { screen.Rectangle(50, 40, 5, 4); }},
      {"flat rectangle", [&] { screen.Rectangle(5, 20, 50, 20); }},
      {"dashed line", [&] {
         screen.SetLineStyle(LineStyle::User, 0xCCCC, 1);
         screen.Line(0, 10, 63, 30);
         screen.SetLineStyle(LineStyle::Solid, 0, 1);
       }},
      {"image", [&] { screen.PutImage(20, 30, image, PutOperation::Xor); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The image case XORs by its PutOperation, so it keeps the Copy write mode. Every other case
    // relies on the XOR write mode.
    screen.SetWriteMode(c.name == std::string("image") ? WriteMode::Copy : WriteMode::Xor);
    c.draw();
    // The first draw must change something, or the restoring check below would prove nothing.
    EXPECT_NE(screen.Pixels(), before);
    c.draw();
    EXPECT_EQ(screen.Pixels(), before);
    screen.SetWriteMode(WriteMode::Copy);
  }
}

TEST_F(RasterTest, XorRectangleShowsItsCorners) {
  // Drawing the four edges as overlapping lines would XOR each corner twice.
  screen.SetWriteMode(WriteMode::Xor);
  // Rows 2 and 5 are the top and bottom edges from x 2 to 6; row 3 shows only the sides.
  screen.Rectangle(2, 2, 6, 5);
  EXPECT_EQ(Row(2, 1, 7), ".#####.");
  EXPECT_EQ(Row(3, 1, 7), ".#...#.");
  EXPECT_EQ(Row(5, 1, 7), ".#####.");
}

TEST_F(RasterTest, DrawingIsClippedAtTheViewport) {
  // Coordinates below are relative to 10,10, and with clipping on nothing may land outside x
  // 10..20, y 10..15.
  screen.SetViewport(10, 10, 20, 15, true);
  screen.Line(-5, 2, 30, 2);  // y 12 in absolute pixels
  screen.Bar(-3, -3, 100, 0);  // row 10 only
  screen.Circle(5, 3, 20);
  screen.OutText(8, 4, "W");
  // Back to the full screen, so the checks read absolute pixels.
  screen.SetViewport(0, 0, 63, 47, true);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (x < 10 || x > 20 || y < 10 || y > 15) {
        ASSERT_EQ(screen.GetPixel(x, y), 0) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(Row(12, 10, 20), "###########");
  EXPECT_EQ(Row(10, 10, 20), "###########");
}

// A circle, an arc and a disc whose boxes lie beside the viewport draw nothing; ones
// whose centres lie far outside it but whose boxes reach into it draw what falls inside.
TEST_F(RasterTest, EllipsesBesideTheViewportDrawNothingAndThoseReachingIntoItDraw) {
  screen.SetColour(15);
  screen.SetFillStyle(FillPattern::Solid, 15);
  screen.SetViewport(10, 10, 20, 15, true);
  // Each box stops short of the viewport, which spans 0..10 by 0..5 in its own coordinates. The
  // circle reaches only to x -10, the arc's leftmost point is x 25, and the ellipse's bottom is y
  // -10.
  screen.Circle(-40, 3, 30);
  screen.Arc(50, 3, 90, 180, 25);
  screen.FillEllipse(5, -30, 8, 20);
  screen.SetViewport(0, 0, 63, 47, true);
  for (int y = 0; y < 48; ++y) EXPECT_EQ(Row(y, 0, 63), std::string(64, '.')) << "row " << y;
  screen.SetViewport(10, 10, 20, 15, true);
  screen.Circle(-995, 3, 1000);  // its right edge at x 5 of the viewport
  screen.FillEllipse(5, -18, 3, 20);  // its bottom at y 2
  screen.SetViewport(0, 0, 63, 47, true);
  // Viewport points 5,3 and 5,2 are absolute 15,13 and 15,12.
  EXPECT_EQ(screen.GetPixel(15, 13), 15);
  EXPECT_EQ(screen.GetPixel(15, 12), 15);
}

TEST_F(RasterTest, ViewportWithoutClippingDrawsOutsideIt) {
  screen.SetViewport(10, 10, 20, 15, false);
  // With clipping off, the line at viewport y 0 covers absolute x 10..40 of row 10, past the
  // viewport's right edge at 20.
  screen.Line(0, 0, 30, 0);
  screen.SetViewport(0, 0, 63, 47, true);
  EXPECT_EQ(Row(10, 9, 41), "." + std::string(31, '#') + ".");
}

TEST_F(RasterTest, LineStylesSetTheirPatternMostSignificantBitFirst) {
  struct Case {
    LineStyle style;
    std::uint16_t user;
    const char* pixels;  // the first 20 pixels of a horizontal line
  };
  // The first eight pixels follow the pattern's top eight bits; 0x8001 sets pixel 0, clears 1..14
  // and sets 15. It then starts over, so 16 is set again.
  const Case cases[] = {
      {LineStyle::User, 0xCCCC, "##..##..##..##..##.."},
      {LineStyle::Dotted, 0, "##..##..##..##..##.."},
      {LineStyle::Dashed, 0, "#####...#####...####"},
      {LineStyle::User, 0x8001, "#..............##..."},
      {LineStyle::Solid, 0x0000, "####################"},
  };
  for (const Case& c : cases) {
    screen.ClearViewport();
    screen.SetLineStyle(c.style, c.user, 1);
    screen.Line(0, 0, 19, 0);
    EXPECT_EQ(Row(0, 0, 19), c.pixels);
  }
  // Along a vertical line the same pattern counts pixels downwards.
  screen.ClearViewport();
  screen.SetLineStyle(LineStyle::User, 0xCCCC, 1);
  screen.Line(0, 0, 0, 7);
  std::string column;
  for (int y = 0; y < 8; ++y) column += screen.GetPixel(0, y) != 0 ? '#' : '.';
  EXPECT_EQ(column, "##..##..");
}

TEST_F(RasterTest, LinesIncludeBothEndsInEitherDirection) {
  // Drawn right to left, both ends 7 and 2 are set; a zero-length line sets exactly one pixel.
  screen.Line(7, 3, 2, 3);
  EXPECT_EQ(Row(3, 1, 8), ".######.");
  screen.ClearViewport();
  screen.Line(4, 4, 4, 4);
  EXPECT_EQ(CountSet(), 1);
}

TEST_F(RasterTest, GetAndPutImageCopyAndXor) {
  screen.SetColour(3);
  screen.Line(0, 0, 3, 0);
  screen.PutPixel(1, 1, 12);
  // GetImage orders its corners itself, so 3,1 to 0,0 gives a 4x2 image.
  const Image image = screen.GetImage(3, 1, 0, 0);  // corners in any order
  EXPECT_EQ(image.width, 4);
  EXPECT_EQ(image.height, 2);
  screen.PutImage(10, 20, image, PutOperation::Copy);
  EXPECT_EQ(screen.GetPixel(10, 20), 3);
  EXPECT_EQ(screen.GetPixel(13, 20), 3);
  EXPECT_EQ(screen.GetPixel(11, 21), 12);
  EXPECT_EQ(screen.GetPixel(10, 21), 0);
  // XOR onto a background of 5: 3 ^ 5 = 6, 12 ^ 5 = 9, 0 ^ 5 = 5.
  screen.SetFillStyle(FillPattern::Solid, 5);
  screen.Bar(30, 30, 40, 40);
  screen.PutImage(30, 30, image, PutOperation::Xor);
  EXPECT_EQ(screen.GetPixel(30, 30), 6);
  EXPECT_EQ(screen.GetPixel(31, 31), 9);
  // The image's zero pixels leave the background 5 as it was.
  EXPECT_EQ(screen.GetPixel(30, 31), 5);
}

TEST_F(RasterTest, TextJustificationPlacesTheCells) {
  std::vector<std::pair<int, int>> corners;
  screen.SetTextObserver([&](int x, int y, int, std::string_view) { corners.emplace_back(x, y); });
  screen.SetViewport(10, 20, 63, 47, true);
  struct Case {
    HorizontalJustify horizontal;
    VerticalJustify vertical;
    int left;  // absolute top-left of "ABC" written at viewport (20, 10), i.e. (30, 30)
    int top;
  };
  // "ABC" is three 8-pixel cells, 24 by 8. Centring moves the left edge back 12 to 18, right
  // justification 24 to 6, and vertical centre and bottom move the top up 4 to 26 and 8 to 22.
  const Case cases[] = {
      {HorizontalJustify::Left, VerticalJustify::Top, 30, 30},
      {HorizontalJustify::Centre, VerticalJustify::Top, 18, 30},
      {HorizontalJustify::Right, VerticalJustify::Top, 6, 30},
      {HorizontalJustify::Left, VerticalJustify::Centre, 30, 26},
      {HorizontalJustify::Left, VerticalJustify::Bottom, 30, 22},
      {HorizontalJustify::Right, VerticalJustify::Centre, 6, 26},
  };
  for (const Case& c : cases) {
    corners.clear();
    screen.SetTextJustify(c.horizontal, c.vertical);
    screen.OutText(20, 10, "ABC");
    ASSERT_EQ(corners.size(), 1u);
    EXPECT_EQ(corners[0], std::make_pair(c.left, c.top));
  }
  // The glyph lands in the cell the observer reports: an 'I' has its top bar in row 0.
  screen.SetViewport(0, 0, 63, 47, true);
  screen.ClearViewport();
  screen.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  // The glyph must stay within the 8x8 cell starting at 8,8 and touch its top row.
  screen.OutText(8, 8, "I");
  int top = 48, left = 64, right = -1, bottom = -1;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (screen.GetPixel(x, y) == 0) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  EXPECT_GE(left, 8);
  EXPECT_LE(right, 15);
  EXPECT_EQ(top, 8);
  EXPECT_LE(bottom, 15);
}

TEST_F(RasterTest, CircleVerticalRadiusFollowsTheAspectRatio) {
  struct Case {
    int xAspect;
    int radius;
    int expectedVertical;  // nint(radius · xAspect / 10000)
  };
  // Radius 20 at 4167 gives 8.33, rounded to 8; at 7292 it gives 14.58, rounded to 15; radius 6 at
  // 8333 gives 5.0, that is 5.
  const Case cases[] = {{10000, 20, 20}, {4167, 20, 8}, {7292, 20, 15}, {8333, 6, 5}};
  for (const Case& c : cases) {
    Raster raster(100, 100, 15, c.xAspect, 10000);
    raster.Circle(50, 50, c.radius);
    int top = 100, bottom = -1, left = 100, right = -1;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        if (raster.GetPixel(x, y) == 0) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    // The horizontal extent equals the radius whatever the aspect; only the vertical one changes.
    EXPECT_EQ(50 - left, c.radius);
    EXPECT_EQ(right - 50, c.radius);
    EXPECT_EQ(50 - top, c.expectedVertical) << c.xAspect;
    EXPECT_EQ(bottom - 50, c.expectedVertical) << c.xAspect;
  }
}

TEST_F(RasterTest, ArcsRunCounterClockwiseFromTheRight) {
  struct Case {
    int start;
    int end;
    bool upperRight, upperLeft, lowerLeft, lowerRight;
  };
  const Case cases[] = {
      {0, 90, true, false, false, false},
      {90, 180, false, true, false, false},
      {180, 270, false, false, true, false},
      {270, 360, false, false, false, true},
      {0, 360, true, true, true, true},
  };
  for (const Case& c : cases) {
    screen.ClearViewport();
    // Angles run counter-clockwise from the positive x axis with screen y pointing down, so 0..90
    // lands in the upper right.
    screen.Arc(32, 24, c.start, c.end, 12);
    // A point well inside each quadrant's stretch of the circle (45° from the axes).
    const auto set = [&](int dx, int dy) {
      for (int y = 24 + dy - 1; y <= 24 + dy + 1; ++y) {
        for (int x = 32 + dx - 1; x <= 32 + dx + 1; ++x) {
          if (screen.GetPixel(x, y) != 0) return true;
        }
      }
      return false;
    };
    SCOPED_TRACE(std::to_string(c.start) + "-" + std::to_string(c.end));
    EXPECT_EQ(set(8, -8), c.upperRight);
    EXPECT_EQ(set(-8, -8), c.upperLeft);
    EXPECT_EQ(set(-8, 8), c.lowerLeft);
    EXPECT_EQ(set(8, 8), c.lowerRight);
  }
}

TEST_F(RasterTest, BarsAndEllipsesUseTheFillPatternNotTheWriteMode) {
  screen.SetWriteMode(WriteMode::Xor);
  screen.SetFillStyle(FillPattern::Interleaved, 4);
  // The interleaved pattern sets rows 0 and 2 of this bar in colour 4 and leaves row 1 clear.
  screen.Bar(0, 0, 7, 3);
  EXPECT_EQ(screen.GetPixel(0, 0), 4);
  EXPECT_EQ(screen.GetPixel(0, 1), 0);
  EXPECT_EQ(screen.GetPixel(7, 2), 4);
  screen.Bar(0, 0, 7, 3);  // copy, not XOR: the same again
  EXPECT_EQ(screen.GetPixel(0, 0), 4);
  screen.SetFillStyle(FillPattern::Solid, 2);
  screen.SetColour(7);
  // The inside takes fill colour 2 and the outline at radii 6 and 4 takes drawing colour 7. x 37,
  // one past the edge, stays clear.
  screen.FillEllipse(30, 30, 6, 4);
  EXPECT_EQ(screen.GetPixel(30, 30), 2);  // inside: fill colour
  EXPECT_EQ(screen.GetPixel(36, 30), 7);  // outline: current colour
  EXPECT_EQ(screen.GetPixel(30, 26), 7);
  EXPECT_EQ(screen.GetPixel(37, 30), 0);
}

TEST_F(RasterTest, ColoursWrapToTheModesColourCount) {
  // Colours are taken modulo maxColour + 1: the start and 15 both become 1, and 2 becomes 0.
  Raster mono(8, 8, 1, 10000, 10000);
  EXPECT_EQ(mono.Colour(), 1);
  mono.SetColour(15);
  EXPECT_EQ(mono.Colour(), 1);
  mono.PutPixel(0, 0, 2);
  EXPECT_EQ(mono.GetPixel(0, 0), 0);
}

TEST_F(RasterTest, ExtremeCoordinatesAreClippedNotWrapped) {
  // Coordinates at the 16-bit limits must be clipped without overflowing, and the diagonal must
  // still pass through 10,10.
  screen.Line(-32768, -32768, 32767, 32767);
  screen.Rectangle(-32768, -32768, 32767, 32767);
  screen.Circle(0, 0, 32767);
  screen.FillEllipse(32767, 32767, 32767, 32767);
  screen.OutText(32767, -32768, "far away");
  EXPECT_EQ(screen.GetPixel(10, 10), 15);  // the diagonal passes the visible screen
}


// The corners of ovals are quarter arcs, drawn by the signs of the offsets rather than by
// angles; they must be the very pixels the angle rule gives: of the whole circle, those
// whose angle (on the circle undistorted by the aspect) lies in the quarter, its ends
// included, the centre counting as angle 0.
TEST(RasterArcTest, QuarterArcsAreThePixelsOfTheirAngles) {
  // Converts radians to degrees.
  constexpr double kDegrees = 180.0 / 3.14159265358979323846;
  for (const auto& [xAspect, yAspect] : {std::pair{10000, 10000}, std::pair{4167, 10000}, std::pair{7292, 10000}}) {
    for (int radius = 0; radius <= 40; ++radius) {
      Raster circle(200, 200, 15, xAspect, yAspect);
      circle.Circle(100, 100, radius);
      // The vertical radius Raster derives from the aspect, used to undo the distortion before
      // angles are measured.
      const int ry = static_cast<int>(std::nearbyint(static_cast<double>(radius) * xAspect / yAspect));
      for (int start = 0; start < 360; start += 90) {
        Raster arc(200, 200, 15, xAspect, yAspect);
        arc.Arc(100, 100, start, start + 90, radius);
        for (int y = 0; y < 200; ++y) {
          for (int x = 0; x < 200; ++x) {
            bool expected = false;
            if (circle.GetPixel(x, y) != 0) {
              // A zero radius is replaced by 1 so the division is defined; the lone centre pixel
              // then gets atan2(0,0), angle 0.
              const double fx = radius == 0 ? 1.0 : radius;
              const double fy = ry == 0 ? 1.0 : ry;
              const double angle = std::atan2((100.0 - y) / fy, (x - 100.0) / fx) * kDegrees;
              // Adding 720 keeps fmod's argument positive. An offset within 0..90, or a rounding
              // hair below 360 at the start angle, counts as inside the quarter.
              const double offset = std::fmod(angle - start + 720.0, 360.0);
              expected = offset <= 90 + 1e-9 || offset >= 360.0 - 1e-9;
            }
            ASSERT_EQ(arc.GetPixel(x, y) != 0, expected)
                << "radius " << radius << ", aspect " << xAspect << ", quarter from " << start << " at " << x << ","
                << y;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace pondra
