/*
 * Checks which points hit a picture object and when an object lies inside an area, and how the
 * tolerance follows the zoom. Each table row holds an object, a point or area and the expected
 * answer. Each loop runs every row through HitTest, ToleranceAt or InsideArea and streams the
 * row's name, so a failure names its case.
 */
#include "edit/hit_test.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/picture_samples.h"

namespace pondra {
namespace {

using testing::BoxObject;
using testing::CircleObject;
using testing::CurveObject;
using testing::FreeObject;
using testing::OvalObject;
using testing::SlopedObject;
using testing::TextObject;

// The fields are x, y, growX and growY, so this is two units of tolerance per axis with nothing
// added to objects that have no tolerance of their own. That is why a circle of radius 1 misses at
// 1.5.
constexpr HitTolerance kTolerance{2, 2, 0, 0};
// This is small enough that adding it to a boundary point flips only that one comparison.
constexpr Extended kHair = 1e-9L;  // just inside or just outside

// One row: the object, the point tried against it and whether HitTest must report a hit.
struct HitCase {
  const char* name;
  PictureObject object;
  WorldPoint point;
  bool hit;
};

TEST(HitTestTest, EveryKindAtInsideAndOutsideTheTolerance) {
  // At x = 4 this line is at y = 2, so (4, 4) lies exactly the y tolerance of 2 above it, and 4 +
  // kHair lies just past it.
  auto sideways = FreeObject(ObjectKind::Line, 0, 0, 10, 5);  // slope (10,5): m = 0.5
  // Boxes and ovals are tried against their box grown by 2. For example, a 20 by 10 box at (0, 0)
  // covers -2..22 by -2..12, and a negative size covers the same area. A steep line of slope (1,3)
  // passes (1, 3), so (2, 3) is 1 unit off sideways. The rows expect a point on a line's own start
  // or end to miss.
  HitCase cases[] = {
      {"text at the tolerance", TextObject(10, 10, "t"), {12, 10}, true},
      {"text just outside", TextObject(10, 10, "t"), {12 + kHair, 10}, false},
      {"put diagonally inside", testing::PutObject(10, 10, "p"), {11.4L, 11.4L}, true},
      {"box anywhere inside", BoxObject(0, 0, 20, 10), {10, 5}, true},
      {"box at its grown edge", BoxObject(0, 0, 20, 10), {-2, 12}, true},
      {"box just beyond it", BoxObject(0, 0, 20, 10), {22 + kHair, 5}, false},
      {"box of negative size inside", BoxObject(20, 10, -20, -10), {10, 5}, true},
      {"box of negative size at its grown edge", BoxObject(20, 10, -20, -10), {-2, -2}, true},
      {"box of negative size just beyond it", BoxObject(20, 10, -20, -10), {10, -2 - kHair}, false},
      {"circle at its radius", CircleObject(0, 0, 1), {1, 0}, true},
      {"circle within the tolerance but beyond its radius", CircleObject(0, 0, 1), {1.5L, 0}, false},
      {"oval part anywhere in its box", OvalObject(10, 10, 20, 10, "lt"), {19, 5}, true},
      {"oval just beyond", OvalObject(10, 10, 20, 10), {10, 17 + kHair}, false},
      {"bezier at its end", CurveObject(ObjectKind::Bezier, 0, 0, 50, 50, 10, 0, 40), {12, 0}, true},
      {"bezier at its control point", CurveObject(ObjectKind::Bezier, 0, 0, 50, 50, 10, 0, 40), {50, 50}, false},
      {"flat line, measured vertically", std::move(sideways), {4, 2 + 2}, true},
      {"flat line just outside", FreeObject(ObjectKind::Line, 0, 0, 10, 5), {4, 4 + kHair}, false},
      {"line beyond its end", FreeObject(ObjectKind::Line, 0, 0, 10, 0), {10.5L, 0}, false},
      {"line level with its start", FreeObject(ObjectKind::Line, 0, 0, 10, 0), {0, 0}, false},
      {"steep line, measured horizontally", SlopedObject(ObjectKind::Line, 0, 0, 1, 3, 3), {2, 3}, true},
      {"steep line just outside", SlopedObject(ObjectKind::Line, 0, 0, 1, 3, 3), {1 + 2 + kHair, 3}, false},
      {"45 degrees, measured vertically", SlopedObject(ObjectKind::Vector, 0, 0, 1, 1, 10), {5, 7}, true},
      {"vertical line", SlopedObject(ObjectKind::Line, 0, 0, 0, 1, 10), {2, 5}, true},
      {"vertical line, no tolerance along it", SlopedObject(ObjectKind::Line, 0, 0, 0, 1, 10), {0, 10}, false},
      // 0.5 rounds to 0, so this line is tested as a vertical one.
      {"nearly vertical any-slope line", FreeObject(ObjectKind::Line, 0, 0, 0.5L, 10), {-1.9L, 5}, true},
      // Its rounded slope saturates at (32767, -32768) and is still about -1.
      {"huge any-slope line", FreeObject(ObjectKind::Line, 0, 0, 1e9L, -1e9L), {1000, -1000}, true},
      {"verbatim", testing::VerbatimObject("\\thinlines"), {0, 0}, false},
  };
  // EXPECT_EQ is used rather than ASSERT, so every row runs even after one fails.
  for (const HitCase& c : cases) EXPECT_EQ(HitTest(c.object, c.point, kTolerance), c.hit) << c.name;
}

ViewState ViewAt(Extended zoom, Extended aspect = 1) {
  ViewState view;
  view.scaleX = 3 * zoom;
  view.scaleY = view.scaleX * aspect;
  return view;
}

// Two picture units, or three pixels where the zoom makes them more, per axis; what the
// pixels add grows the objects that have no tolerance of their own.
TEST(HitTestTest, TheToleranceIsAtLeastThreePixels) {
  struct Case {
    const char* name;
    ViewState view;
    HitTolerance expected;
  };
  // Traced with 2 units and 3 pixels: at zoom 0.25 the scale is 0.75, so 3 pixels cover 4 units
  // and the grow is 4 - 2 = 2. At zoom 0.5, 3 pixels are exactly 2 units, so nothing grows. With
  // flat pixels, scaleX 0.3 gives 10 and scaleY 0.15 gives 20.
  const Case cases[] = {
      {"zoom 1", ViewAt(1), {2, 2, 0, 0}},
      {"zoom 4", ViewAt(4), {2, 2, 0, 0}},
      {"zoom 0.5", ViewAt(0.5L), {2, 2, 0, 0}},
      {"zoom 0.25", ViewAt(0.25L), {4, 4, 2, 2}},
      {"zoom 0.02", ViewAt(0.02L), {50, 50, 48, 48}},
      {"flat pixels at zoom 0.1", ViewAt(0.1L, 0.5L), {10, 20, 8, 18}},
  };
  for (const Case& c : cases) {
    const HitTolerance t = ToleranceAt(2, 3, c.view);
    EXPECT_NEAR(static_cast<double>(t.x), static_cast<double>(c.expected.x), 1e-12) << c.name;
    EXPECT_NEAR(static_cast<double>(t.y), static_cast<double>(c.expected.y), 1e-12) << c.name;
    EXPECT_NEAR(static_cast<double>(t.growX), static_cast<double>(c.expected.growX), 1e-12) << c.name;
    EXPECT_NEAR(static_cast<double>(t.growY), static_cast<double>(c.expected.growY), 1e-12) << c.name;
  }
}

// At zoom 0.02 a pixel is some 17 units: small objects are hit from the pixel nearest them.
TEST(HitTestTest, SmallObjectsAreHitFromTheNearestPixelWhenZoomedOut) {
  // This is {50, 50, 48, 48}. A circle of radius 1 therefore reaches 1 + 48 = 49 from its centre,
  // and a text is hit within 50 units on each axis.
  const HitTolerance far = ToleranceAt(2, 3, ViewAt(0.02L));
  HitCase cases[] = {
      {"text 40 units off", TextObject(1000, 1000, "t"), {1030, 1030}, true},
      {"text 60 units off", TextObject(1000, 1000, "t"), {1060, 1000}, false},
      {"small circle 45 units from its centre", CircleObject(1000, 1000, 1), {1045, 1000}, true},
      {"small circle 50 units from its centre", CircleObject(1000, 1000, 1), {1049 + kHair, 1000}, false},
      {"short line, 40 units beyond its end", FreeObject(ObjectKind::Line, 1000, 1000, 1005, 1000), {1045, 1010},
       true},
      {"short line, 50 units beyond its end", FreeObject(ObjectKind::Line, 1000, 1000, 1005, 1000), {1055, 1000},
       false},
      {"short upright line, below its lower end", SlopedObject(ObjectKind::Line, 0, 0, 0, 1, 5), {20, -40}, true},
      {"box of negative size", BoxObject(20, 10, -5, -5), {60, 50}, true},
  };
  for (const HitCase& c : cases) EXPECT_EQ(HitTest(c.object, c.point, far), c.hit) << c.name;
}

TEST(HitTestTest, InsideAnAreaEdgesIncluded) {
  // The area runs from (0, 0) to (100, 50), and an object that only touches these edges still
  // counts as inside.
  const Rectangle area{{0, 0}, {100, 50}};
  struct Case {
    const char* name;
    PictureObject object;
    bool inside;
  };
  // The circle at (10, 10) with radius 10 touches x = 0 and y = 0. The oval centred at (50, 25)
  // with size 100 by 50 fills the area exactly.
  const Case cases[] = {
      {"text on the edge", TextObject(100, 50, "t"), true},
      {"text beyond", TextObject(100 + kHair, 50, "t"), false},
      {"box filling the area", BoxObject(0, 0, 100, 50), true},
      {"box one hair too wide", BoxObject(0, 0, 100 + kHair, 50), false},
      {"box of negative size filling the area", BoxObject(100, 50, -100, -50), true},
      {"box of negative size reaching out of it", BoxObject(100, 50, -100 - kHair, -50), false},
      {"line with an end outside", FreeObject(ObjectKind::Line, 10, 10, 10, 60), false},
      {"circle touching the edges", CircleObject(10, 10, 10), true},
      {"circle crossing one", CircleObject(10, 10, 10 + kHair), false},
      {"oval by its box", OvalObject(50, 25, 100, 50, "r"), true},
      {"bezier with its control point outside", CurveObject(ObjectKind::Bezier, 0, 0, 50, 500, 100, 0, 8), true},
      {"verbatim", testing::VerbatimObject("x"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(InsideArea(c.object, area), c.inside) << c.name;
}

}  // namespace
}  // namespace pondra
