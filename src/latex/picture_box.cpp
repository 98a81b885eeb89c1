/*
 * Works out the \begin{picture} size and offset pairs. Bounds gives each object's rectangle,
 * BoundingBox merges them and PictureBox sets them against the file's own frame. BoxPairs and
 * PictureBoxPairs turn the result into "(w,h)" or "(w,h)(x,y)" text, preferring text already kept
 * on the frame. BoxCorner reads the offset back out of such text. NoteFileBox and NoteSavedBox
 * store their results on the frame, so they must run before PictureBoxPairs is asked for kept
 * text.
 */
#include "latex/picture_box.h"

#include <algorithm>
#include <optional>

#include "latex/tex_number.h"
#include "model/number_format.h"

namespace pondra {
namespace {

// A negative width or height puts the corner on the far side, so each axis takes the min and max
// of both ends.
Extent FileBox(const PictureFrame& frame) {
  Extent box;
  box.Take(std::min(frame.x, frame.x + frame.width), std::min(frame.y, frame.y + frame.height),
           std::max(frame.x, frame.x + frame.width), std::max(frame.y, frame.y + frame.height));
  return box;
}

// The box that holds every object, from the origin as far as they reach; the file's own
// is the least one where it is the author's or kept lines may draw beyond the objects.
Extent PictureBox(const Picture& picture) {
  const Extent reached = BoundingBox(picture.objects);
  // An Extent that took no rectangle reads as empty when its minimum lies above its maximum.
  const bool empty = reached.minX > reached.maxX;
  const PictureFrame& frame = picture.frame;
  Extent box;
  // The file's box is kept and only widened by objects reaching past it. Otherwise the box starts
  // at the origin, or at the objects' minimum where that is negative.
  if (frame.hasBox && (frame.authorsBox || reached.keptLines)) {
    box = FileBox(frame);
    if (!empty) box.Take(reached.minX, reached.minY, reached.maxX, reached.maxY);
  } else if (empty) {
    box.Take(0, 0, 0, 0);
  } else {
    box.Take(std::min<Extended>(0, reached.minX), std::min<Extended>(0, reached.minY), reached.maxX, reached.maxY);
  }
  return box;
}

}  // namespace

std::string Pair(Extended a, Extended b, int decimals) {
  NumberText first;
  NumberText second;
  return Join("(", FormatKept(a, decimals, first), ",", FormatKept(b, decimals, second), ")");
}

// Verbatim text has no known extent, so it gives no rectangle and the box is marked as holding
// kept lines instead.
std::optional<Rectangle> Bounds(const PictureObject& object) {
  return std::visit(
      Overloaded{
          [](const Text& text) -> std::optional<Rectangle> { return Rectangle{text.at, text.at}; },
          [](const Box& box) -> std::optional<Rectangle> { return Rectangle::Spanned(box.corner, box.size); },
          [](const Line& line) -> std::optional<Rectangle> { return Rectangle::Between(line.start, line.end); },
          [](const Circle& circle) -> std::optional<Rectangle> {
            const Point c = circle.centre;
            const Extended r = circle.radius;
            return Rectangle{{c.x - r, c.y - r}, {c.x + r, c.y + r}};
          },
          [](const Oval& oval) -> std::optional<Rectangle> {
            const Point c = oval.centre;
            const Size half{oval.size.width / 2, oval.size.height / 2};
            return Rectangle{{c.x - half.width, c.y - half.height}, {c.x + half.width, c.y + half.height}};
          },
          [](const Verbatim&) -> std::optional<Rectangle> { return std::nullopt; },
          [](const Put& put) -> std::optional<Rectangle> { return Rectangle{put.at, put.at}; },
          [](const Bezier& curve) -> std::optional<Rectangle> {
            // A quadratic Bezier lies within the hull of its three points, so their min and max
            // bound the whole curve.
            const Point a = curve.start, b = curve.control, c = curve.end;
            return Rectangle{{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
                             {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}};
          },
      },
      object.shape);
}

Extent BoundingBox(const ObjectList& objects) {
  Extent box;
  for (const PictureObject& object : objects) {
    if (const std::optional<Rectangle> bounds = Bounds(object)) {
      box.Take(*bounds);
    } else {
      box.keptLines = true;
    }
  }
  return box;
}

std::string BoxPairs(Extended width, Extended height, Extended x, Extended y, int decimals) {
  // The corner is compared in Pair's default formatting, so a corner that rounds to zero there is
  // left out even where the given decimals would show digits.
  const std::string corner = Pair(x, y);
  return Pair(width, height, decimals) + (corner == "(0.00,0.00)" ? std::string() : Pair(x, y, decimals));
}

std::string PictureBoxPairs(const Picture& picture, bool unchanged) {
  const PictureFrame& frame = picture.frame;
  // The written text wins, then the saved box when nothing changed; only otherwise is the box
  // measured.
  if (!frame.boxAsWritten.empty()) return frame.boxAsWritten;
  if (unchanged && !frame.savedBox.empty()) return frame.savedBox;
  const Extent box = PictureBox(picture);
  return BoxPairs(box.maxX - box.minX, box.maxY - box.minY, box.minX, box.minY);
}

std::string WithOffsetBefore(std::string pairs, std::string_view nextLine) {
  // Leading blanks and tabs are passed over, so an indented parenthesis on the next line still
  // counts.
  nextLine.remove_prefix(std::min(nextLine.size(), nextLine.find_first_not_of(" \t")));
  if (!nextLine.starts_with('(')) return pairs;
  int groups = 0;
  int depth = 0;
  // Only top-level opening brackets count as groups. For example, "(10,5)" with a next line "
  // (3,4)" becomes "(10,5)(0,0)", so TeX does not read (3,4) as the offset.
  for (const char c : pairs) {
    if (c == '(' && depth++ == 0) ++groups;
    if (c == ')') --depth;
  }
  return groups == 1 ? pairs + "(0,0)" : pairs;
}

std::pair<Extended, Extended> BoxCorner(std::string_view pairs) {
  // The offset is the pair after the first closing bracket: "(10,5)(2,3)" gives (2,3), and
  // "(10,5)" alone gives (0,0).
  const std::size_t first = pairs.find(')');
  const std::size_t open = pairs.find('(', first == std::string_view::npos ? pairs.size() : first);
  if (open == std::string_view::npos) return {0, 0};
  const std::size_t comma = pairs.find(',', open);
  const std::size_t close = pairs.find(')', open);
  if (comma == std::string_view::npos || close == std::string_view::npos || comma > close) return {0, 0};
  const std::optional<Extended> x = PlainTexNumber(pairs.substr(open + 1, comma - open - 1));
  const std::optional<Extended> y = PlainTexNumber(pairs.substr(comma + 1, close - comma - 1));
  // A part that is not a plain TeX number makes the whole corner (0,0).
  if (!x || !y) return {0, 0};
  return {*x, *y};
}

void NoteFileBox(Picture& picture) {
  PictureFrame& frame = picture.frame;
  if (!frame.hasBox) return;
  // authorsBox is cleared first so that the measurement follows the objects rather than the file's
  // box. It is then set only where the file's box differs from that measurement.
  frame.authorsBox = false;
  const std::string measured = PictureBoxPairs(picture, false);
  frame.authorsBox = BoxPairs(frame.width, frame.height, frame.x, frame.y) != measured;
  frame.savedBox = BoxPairs(frame.width, frame.height, frame.x, frame.y, frame.boxDecimals);
}

void NoteSavedBox(Picture& picture, bool unchanged) { picture.frame.savedBox = PictureBoxPairs(picture, unchanged); }

}  // namespace pondra
