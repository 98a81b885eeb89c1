/*
 * Answers questions about one PictureObject and edits it by visiting its shape with an Overloaded
 * set of lambdas, one per alternative, so a shape kind left out of kind() or MoveObject fails to
 * compile. TextOf alone has a catch-all lambda, so kinds without text share one empty string.
 * kind() folds a line's or curve's arrow flag into the kind. MoveObject shifts every stored point
 * and ends the object's finer decimals. BezierPointCount derives a curve's point count from its
 * control polygon's length.
 */
#include "model/picture_object.h"

#include <cmath>

namespace pondra {

// Line and Bezier each give two kinds; a Line with arrow set is a Vector.
ObjectKind PictureObject::kind() const {
  return std::visit(Overloaded{
                        [](const Text&) { return ObjectKind::Text; },
                        [](const Box&) { return ObjectKind::Box; },
                        [](const Line& line) { return line.arrow ? ObjectKind::Vector : ObjectKind::Line; },
                        [](const Circle&) { return ObjectKind::Circle; },
                        [](const Oval&) { return ObjectKind::Oval; },
                        [](const Verbatim&) { return ObjectKind::Verbatim; },
                        [](const Put&) { return ObjectKind::Put; },
                        [](const Bezier& curve) { return curve.arrow ? ObjectKind::BezierVector : ObjectKind::Bezier; },
                    },
                    shape);
}

const std::string& TextOf(const PictureObject& object) {
  // Static, so the reference handed back for kinds without text outlives the call.
  static const std::string kNone;
  return std::visit(Overloaded{
                        [](const Text& text) -> const std::string& { return text.text; },
                        [](const Box& box) -> const std::string& { return box.text; },
                        [](const Verbatim& kept) -> const std::string& { return kept.text; },
                        [](const Put& put) -> const std::string& { return put.text; },
                        [](const auto&) -> const std::string& { return kNone; },
                    },
                    object.shape);
}

void MoveObject(PictureObject& object, Point by) {
  // With decimals cleared, the moved object is written with the editor's two decimals.
  object.decimals = 0;
  std::visit(Overloaded{
                 [&](Text& text) { text.at = text.at + by; },
                 [&](Box& box) { box.corner = box.corner + by; },
                 [&](Line& line) {
                   line.start = line.start + by;
                   line.end = line.end + by;
                 },
                 [&](Circle& circle) { circle.centre = circle.centre + by; },
                 [&](Oval& oval) {
                   // Both centre and corner move, so corner stays centre minus half the size.
                   oval.centre = oval.centre + by;
                   oval.corner = oval.corner + by;
                 },
                 [](Verbatim&) {},
                 [&](Put& put) { put.at = put.at + by; },
                 [&](Bezier& curve) {
                   curve.start = curve.start + by;
                   curve.control = curve.control + by;
                   curve.end = curve.end + by;
                 },
             },
             object.shape);
}

Extended BezierPointCount(const Bezier& curve) {
  const Extended polygon = Distance(curve.control.x - curve.start.x, curve.control.y - curve.start.y) +
                           Distance(curve.end.x - curve.control.x, curve.end.y - curve.control.y);
  // Rounding uses the current mode, nearest with halves to even by default. Start (0,0), control
  // (3,4) and end (3,8) give 5 + 4 = 9, so 36 points; a polygon of 2.5 rounds to 2, giving 8.
  return 4 * std::nearbyint(polygon);
}

}  // namespace pondra
