/*
 * Checks the seven mirrors and turns: images of a point about a fixed point, oval part letters,
 * and whole boxes, LaTeX lines and ovals transformed. kAll fixes the order that every expected
 * table follows.
 */
#include "edit/transforms.h"

#include <gtest/gtest.h>

#include "support/picture_samples.h"

namespace pondra {
namespace {

constexpr Transform kAll[] = {Transform::MirrorLevel, Transform::MirrorRising, Transform::MirrorUpright,
                              Transform::MirrorFalling, Transform::TurnLeft, Transform::TurnHalf,
                              Transform::TurnRight};

TEST(TransformsTest, ImagesOfAPoint) {
  // The point is (3, 2) from the fixed point. TurnLeft makes that (-2, 3), giving (0, 4). TurnHalf
  // makes it (-3, -2), giving (-1, -1). MirrorRising swaps it to (2, 3), giving (4, 4).
  const WorldPoint fixed{2, 1};
  const WorldPoint point{5, 3};
  const WorldPoint images[] = {{5, -1}, {4, 4}, {-1, 3}, {0, -2}, {0, 4}, {-1, -1}, {4, -2}};
  for (std::size_t i = 0; i < std::size(kAll); ++i) {
    const WorldPoint image = ImageOf(kAll[i], point, fixed);
    EXPECT_EQ(image.x, images[i].x) << i;
    EXPECT_EQ(image.y, images[i].y) << i;
  }
}

// The part table, row by row: the part, then its images in the order of kAll.
TEST(TransformsTest, OvalPartsKeepTheHorizontalLetterFirst) {
  // Results always put the horizontal letter (l or r) before the vertical one (t or b). An empty
  // part stays empty under every transform.
  const std::vector<std::vector<std::string>> table = {
      {"l", "l", "b", "r", "t", "b", "r", "t"},         {"r", "r", "t", "l", "b", "t", "l", "b"},
      {"t", "b", "r", "t", "l", "l", "b", "r"},         {"b", "t", "l", "b", "r", "r", "t", "l"},
      {"lt", "lb", "rb", "rt", "lt", "lb", "rb", "rt"}, {"rt", "rb", "rt", "lt", "lb", "lt", "lb", "rb"},
      {"lb", "lt", "lb", "rb", "rt", "rb", "rt", "lt"}, {"rb", "rt", "lt", "lb", "rb", "rt", "lt", "lb"},
      {"", "", "", "", "", "", "", ""},
      // Stored vertical letter first, only from a file: the same corner.
      {"tl", "lb", "rb", "rt", "lt", "lb", "rb", "rt"},  {"br", "rt", "lt", "lb", "rb", "rt", "lt", "lb"},
  };
  for (const auto& row : table) {
    for (std::size_t i = 0; i < std::size(kAll); ++i) {
      EXPECT_EQ(TransformedPart(row[0], kAll[i]), row[i + 1]) << "'" << row[0] << "' under " << i;
    }
  }
}

// The box covers x 0..4 and y 0..2. Turned left about the origin it covers x -2..0 and y 0..4, so
// its corner is (-2, 0) and its sides swap to 2 by 4.
TEST(TransformsTest, ABoxTurnedLeftTakesItsUpperLeftCornerAndTurnsItsSides) {
  auto object = testing::BoxObject(0, 0, 4, 2);
  TransformObject(object, Transform::TurnLeft, {0, 0});
  const Box& box = object.As<Box>();
  EXPECT_EQ(box.corner, (Point{-2, 0}));
  EXPECT_EQ(box.size, (Size{2, 4}));
}

TEST(TransformsTest, LatexLinesTakeTheirNewSlopeAndLength) {
  struct Case {
    Transform transform;
    int slopeX, slopeY;
    Extended length;
  };
  // A vertical line of length 10 and a flat one of slope (2,1) and length 10.
  const Case vertical[] = {{Transform::TurnLeft, -1, 0, 10}, {Transform::TurnRight, 1, 0, 10},
                           {Transform::MirrorLevel, 0, -1, 10}, {Transform::MirrorRising, 1, 0, 10}};
  for (const Case& c : vertical) {
    auto object = testing::SlopedObject(ObjectKind::Line, 3, 4, 0, 1, 10);
    TransformObject(object, c.transform, {1, 1});
    const Line& line = object.As<Line>();
    EXPECT_EQ(line.slopeX, c.slopeX);
    EXPECT_EQ(line.slopeY, c.slopeY);
    EXPECT_EQ(line.length, c.length);
  }
  // The flat line spans 10 across and 5 up. Turned left or mirrored on the falling diagonal, it
  // spans 5 across and 10 up, and its expected length becomes 5. A half turn or an upright mirror
  // keeps both spans and the length of 10.
  const Case flat[] = {{Transform::TurnLeft, -1, 2, 5},      // steep now: its new |end.x - start.x|
                       {Transform::MirrorFalling, -1, -2, 5},
                       {Transform::TurnHalf, -2, -1, 10},    // the length stays
                       {Transform::MirrorUpright, -2, 1, 10}};
  for (const Case& c : flat) {
    auto object = testing::SlopedObject(ObjectKind::Vector, 0, 0, 2, 1, 10);
    TransformObject(object, c.transform, {0, 0});
    const Line& line = object.As<Line>();
    EXPECT_EQ(line.slopeX, c.slopeX);
    EXPECT_EQ(line.slopeY, c.slopeY);
    EXPECT_EQ(line.length, c.length);
  }
}

// Mirroring on the rising diagonal swaps the coordinates. The centre (10, 5) becomes (5, 10), the
// size 8 by 4 becomes 4 by 8, and the part lt becomes rb, as in the part table. The corner is then
// derived from the new centre.
TEST(TransformsTest, AnOvalKeepsItsCentreInItsNewBox) {
  auto object = testing::OvalObject(10, 5, 8, 4, "lt");
  TransformObject(object, Transform::MirrorRising, {0, 0});
  const Oval& oval = object.As<Oval>();
  EXPECT_EQ(oval.centre, (Point{5, 10}));
  EXPECT_EQ(oval.corner.x, oval.centre.x - oval.size.width / 2);
  EXPECT_EQ(oval.corner.y, oval.centre.y - oval.size.height / 2);
  EXPECT_EQ(oval.size.width, 4);
  EXPECT_EQ(oval.part, "rb");
}

}  // namespace
}  // namespace pondra
