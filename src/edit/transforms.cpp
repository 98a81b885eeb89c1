#include "edit/transforms.h"

#include <utility>

#include "model/latex_line.h"

namespace pondra {
namespace {

// Which corner of a box becomes the lower-left corner of its image, and whether the
// transform exchanges width and height.
struct CornerRule {
  bool right;  // the corner on the right side (x + w), else the left one
  bool top;    // the corner on the top side (y + h), else the bottom one
  bool exchanged;
};

CornerRule CornerOf(Transform transform) {
  switch (transform) {
    case Transform::MirrorLevel: return {false, true, false};
    case Transform::MirrorRising: return {false, false, true};
    case Transform::MirrorUpright: return {true, false, false};
    case Transform::MirrorFalling: return {true, true, true};
    case Transform::TurnLeft: return {false, true, true};
    case Transform::TurnHalf: return {true, true, false};
    case Transform::TurnRight: return {true, false, true};
  }
  return {false, false, false};
}

// The image of one part letter.
char MapLetter(char letter, Transform transform) {
  // The images of l, r, t and b, in this order.
  const char* images = "lrtb";
  switch (transform) {
    case Transform::MirrorLevel: images = "lrbt"; break;
    case Transform::MirrorRising: images = "btrl"; break;
    case Transform::MirrorUpright: images = "rltb"; break;
    case Transform::MirrorFalling: images = "tblr"; break;
    case Transform::TurnLeft: images = "btlr"; break;
    case Transform::TurnHalf: images = "rlbt"; break;
    case Transform::TurnRight: images = "tbrl"; break;
  }
  switch (letter) {
    case 'l': return images[0];
    case 'r': return images[1];
    case 't': return images[2];
    case 'b': return images[3];
    default: return letter;
  }
}

bool IsVertical(char letter) { return letter == 't' || letter == 'b'; }

// The new slope pair of a LaTeX line, and whether its length must be measured anew
// (the transforms that turn a flat line steep and back).
void TransformSlope(Line& line, Transform transform) {
  const std::int16_t sx = line.slopeX, sy = line.slopeY;
  const auto negate = [](std::int16_t v) { return static_cast<std::int16_t>(-v); };
  bool remeasure = true;
  switch (transform) {
    case Transform::MirrorLevel:
      line.slopeY = negate(sy);
      remeasure = false;
      break;
    case Transform::MirrorRising:
      line.slopeX = sy;
      line.slopeY = sx;
      break;
    case Transform::MirrorUpright:
      line.slopeX = negate(sx);
      remeasure = false;
      break;
    case Transform::MirrorFalling:
      line.slopeX = negate(sy);
      line.slopeY = negate(sx);
      break;
    case Transform::TurnLeft:
      line.slopeX = negate(sy);
      line.slopeY = sx;
      break;
    case Transform::TurnHalf:
      line.slopeX = negate(sx);
      line.slopeY = negate(sy);
      remeasure = false;
      break;
    case Transform::TurnRight:
      line.slopeX = sy;
      line.slopeY = negate(sx);
      break;
  }
  if (remeasure) line.length = LatexLength(line);
}

// A box or an oval's bounding box, by its lower-left corner and its size.
void TransformRectangle(Point& corner, Size& size, Transform transform, WorldPoint fixed) {
  const CornerRule rule = CornerOf(transform);
  const WorldPoint taken{rule.right ? corner.x + size.width : corner.x, rule.top ? corner.y + size.height : corner.y};
  corner = ImageOf(transform, taken, fixed);
  if (rule.exchanged) std::swap(size.width, size.height);
}

}  // namespace

WorldPoint ImageOf(Transform transform, WorldPoint point, WorldPoint fixed) {
  const Extended x = point.x, y = point.y, px = fixed.x, py = fixed.y;
  switch (transform) {
    case Transform::MirrorLevel:
      return {x, 2 * py - y};
    case Transform::MirrorRising: {
      const Extended d = (py - px) + x - y;
      return {x - d, y + d};
    }
    case Transform::MirrorUpright:
      return {2 * px - x, y};
    case Transform::MirrorFalling: {
      const Extended d = (px + py) - x - y;
      return {x + d, y + d};
    }
    case Transform::TurnLeft:
      return {px + py - y, x - px + py};
    case Transform::TurnHalf:
      return {2 * px - x, 2 * py - y};
    case Transform::TurnRight:
      return {y - py + px, py - (x - px)};
  }
  return point;
}

std::string TransformedPart(std::string_view part, Transform transform) {
  std::string letters(part);
  if (letters.size() == 2 && IsVertical(letters[0]) && !IsVertical(letters[1])) std::swap(letters[0], letters[1]);
  if (letters.empty()) return letters;
  const char first = MapLetter(letters[0], transform);
  if (letters.size() == 1) return std::string(1, first);
  switch (transform) {
    case Transform::MirrorLevel:
    case Transform::TurnHalf:
      return {first, MapLetter(letters[1], transform)};
    case Transform::MirrorUpright:
      return {first, letters[1]};
    default:
      // The vertical letter turns horizontal: it comes first, the mapped first letter
      // second.
      return {MapLetter(letters[1], transform), first};
  }
}

void TransformObject(PictureObject& object, Transform transform, WorldPoint fixed) {
  object.decimals = 0;  // changed: written as the editor writes numbers
  const auto image = [&](Point& point) { point = ImageOf(transform, point, fixed); };
  std::visit(Overloaded{
                 [&](Text& text) { image(text.at); },
                 [&](Box& box) { TransformRectangle(box.corner, box.size, transform, fixed); },
                 [&](Line& line) {
                   image(line.start);
                   image(line.end);
                   if (!line.anySlope) TransformSlope(line, transform);
                 },
                 [&](Circle& circle) { image(circle.centre); },
                 [&](Oval& oval) {
                   image(oval.centre);
                   TransformRectangle(oval.corner, oval.size, transform, fixed);
                   oval.part = TransformedPart(oval.part, transform);
                 },
                 [](Verbatim&) {},
                 [&](Put& put) { image(put.at); },
                 [&](Bezier& curve) {
                   image(curve.start);
                   image(curve.control);
                   image(curve.end);
                 },
             },
             object.shape);
}

}  // namespace pondra
