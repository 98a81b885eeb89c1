#include "model/picture_object.h"

#include <gtest/gtest.h>

namespace pondra {
namespace {

TEST(PictureObjectTest, TextsTypedOrReadForEditingAreCutOnAssignment) {
  PictureObject object{.shape = Text{}};
  std::string& text = object.As<Text>().text;
  text = EditableText(std::string(300, 'x'));
  EXPECT_EQ(text.size(), kTextLength);
  text = EditableText("short");
  EXPECT_EQ(text, "short");
}

// Four points a unit of the control polygon: 5 + 5 units here.
TEST(PictureObjectTest, ABezierCurveGetsFourPointsAUnitOfItsPolygon) {
  const Bezier curve{.start = {0, 0}, .control = {3, 4}, .end = {6, 0}};
  EXPECT_EQ(BezierPointCount(curve), 40);
}

}  // namespace
}  // namespace pondra
