/*
 * Checks scaling the picked objects about morphing points. The fixture's constructor opens a
 * "Morph" step and its destructor ends it, so every ScaleStep in a test runs inside one open step.
 * Picked adds an object as picked and returns the last stored object, which the tests read after
 * scaling. MorphPoints picks the fixed point for each object.
 */
#include "edit/morphing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/editor_fixture.h"
#include "support/picture_samples.h"

namespace pondra {
namespace {

// This is the factor of one grow step; 1 / kGrow undoes it.
constexpr Extended kGrow = 1.05L;

// The picked objects of a command that is under way.
class MorphingTest : public ::testing::Test {
 protected:
  MorphingTest() { BeginStep(editor(), "Morph"); }
  ~MorphingTest() override { EndStep(editor()); }

  Editor& editor() { return *stage.editor; }
  const PictureObject& Picked(PictureObject object) {
    AddObject(editor(), std::move(object), true);
    return editor().picture->objects.back();
  }

  testing::EditorStage stage;
};

// The only point is the corner (0, 0), which stays put. Five steps make the width 10 * 1.05^5,
// about 12.76, and five inverse steps bring it back to 10 within 1e-12.
TEST_F(MorphingTest, PlusFiveTimesThenMinusFiveTimesComesBack) {
  const Box& box = Picked(testing::BoxObject(0, 0, 10, 10)).As<Box>();
  MorphPoints points;
  points.Add({0, 0});
  for (int i = 0; i < 5; ++i) ScaleStep(editor(), points, kGrow, kGrow);
  EXPECT_EQ(box.corner.x, 0);
  EXPECT_NEAR(static_cast<double>(box.size.width), 10 * std::pow(1.05, 5), 1e-12);
  for (int i = 0; i < 5; ++i) ScaleStep(editor(), points, 1 / kGrow, 1 / kGrow);
  EXPECT_NEAR(static_cast<double>(box.size.width), 10, 1e-12);
  EXPECT_NEAR(static_cast<double>(box.size.height), 10, 1e-12);
}

// With factors 1 and 1.05 the radius becomes 10 * (1 + 1.05) / 2 = 10.25. The centre is scaled
// about (0, 0) per axis, so y goes from 40 to 42 and x stays at 30.
TEST_F(MorphingTest, ACircleTakesTheMeanFactorAndItsCentreMoves) {
  const Circle& circle = Picked(testing::CircleObject(30, 40, 10)).As<Circle>();
  MorphPoints points;
  points.Add({0, 0});
  ScaleStep(editor(), points, 1, kGrow);  // the Up key
  EXPECT_EQ(circle.radius, 10 * (1 + kGrow) / 2);
  EXPECT_EQ(circle.centre.x, 30);
  EXPECT_EQ(circle.centre.y, 40 * kGrow);
}

// Even scaling keeps the diagonal's fixed slope and makes its length 10.5. Scaling only x makes
// the diagonal any-slope, but leaves the upright line on slope (0, 1), with its length taken as
// its vertical extent.
TEST_F(MorphingTest, LatexLinesKeepTheirSlopeOnlyWhenScaledEvenly) {
  const Line& diagonal = Picked(testing::SlopedObject(ObjectKind::Line, 0, 0, 1, 1, 10)).As<Line>();
  const Line& upright = Picked(testing::SlopedObject(ObjectKind::Vector, 20, 0, 0, 1, 10)).As<Line>();
  MorphPoints points;
  points.Add({0, 0});
  ScaleStep(editor(), points, kGrow, kGrow);
  EXPECT_FALSE(diagonal.anySlope);
  EXPECT_EQ(diagonal.length, 10 * kGrow);
  ScaleStep(editor(), points, kGrow, 1);  // the Right key
  EXPECT_TRUE(diagonal.anySlope);
  EXPECT_FALSE(upright.anySlope);
  EXPECT_EQ(upright.length, std::fabs(upright.start.y - upright.end.y));
}

// An empty set has no answer. (0, 0) is 10 from both points, and the first added wins. (5000, 0)
// is beyond 1000 units of both, so it gets the previous answer.
TEST(MorphPointsTest, OfEquallyNearPointsTheFirstWinsAndFarPointsReuseTheLastAnswer) {
  MorphPoints points;
  EXPECT_FALSE(points.Nearest(0, 0).has_value());
  points.Add({10, 0});
  points.Add({-10, 0});
  EXPECT_EQ(points.Nearest(0, 0)->x, 10);
  EXPECT_EQ(points.Nearest(-9, 0)->x, -10);
  EXPECT_EQ(points.Nearest(5000, 0)->x, -10);  // nothing within 1000 units
}

// Neither set yields a point, since far has no earlier answer to fall back on, so the box keeps
// its width of 10.
TEST_F(MorphingTest, WithoutAUsableMorphingPointNothingIsScaled) {
  const Box& box = Picked(testing::BoxObject(0, 0, 10, 10)).As<Box>();
  MorphPoints none;
  MorphPoints far;
  far.Add({5000, 5000});
  for (MorphPoints* points : {&none, &far}) {
    ScaleStep(editor(), *points, kGrow, kGrow);
    EXPECT_EQ(box.size.width, 10);
  }
}

// The centre and the corner of an oval scaled about different points would part; the
// corner stays the centre less half the size.
TEST_F(MorphingTest, AnOvalKeepsItsCornerWithItsCentre) {
  const Oval& oval = Picked(testing::OvalObject(10, 10, 20, 10)).As<Oval>();
  MorphPoints points;
  points.Add({10, 10});
  points.Add({0, 5});  // nearest to the corner
  ScaleStep(editor(), points, kGrow, kGrow);
  EXPECT_EQ(oval.centre.x, 10);
  EXPECT_EQ(oval.corner.x, oval.centre.x - oval.size.width / 2);
  EXPECT_EQ(oval.corner.y, oval.centre.y - oval.size.height / 2);
}

}  // namespace
}  // namespace pondra
