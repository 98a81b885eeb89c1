#include "model/picture_object.h"

#include <gtest/gtest.h>

namespace pondra {
namespace {

TEST(PictureObjectTest, TextsTypedOrReadForEditingAreCutOnAssignment) {
  PictureObject object;
  object.SetText(std::string(300, 'x'));
  EXPECT_EQ(object.text.size(), kTextLength);
  object.SetText("short");
  EXPECT_EQ(object.text, "short");
}

// Four points a unit of the control polygon: 5 + 5 units here.
TEST(PictureObjectTest, ABezierCurveGetsFourPointsAUnitOfItsPolygon) {
  const PictureObject curve{.x = 0, .y = 0, .x2 = 3, .y2 = 4, .kind = ObjectKind::Bezier, .x3 = 6, .y3 = 0};
  EXPECT_EQ(BezierPointCount(curve), 40);
}

}  // namespace
}  // namespace pondra
