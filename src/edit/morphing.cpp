#include "edit/morphing.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "edit/list_operations.h"
#include "edit/picking.h"
#include "editor/editor.h"
#include "history/picture_history.h"
#include "model/latex_line.h"
#include "model/latex_slopes.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"
#include "screen/renderer.h"
#include "screen/view.h"

namespace pondra {
namespace {

constexpr Extended kFarthest = 1000;
constexpr Extended kGrow = 1.05L;
constexpr Extended kShrink = 1 / 1.05L;

void ScaleAbout(Point& point, WorldPoint centre, Extended fx, Extended fy) {
  point.x = (point.x - centre.x) * fx + centre.x;
  point.y = (point.y - centre.y) * fy + centre.y;
}

// A LaTeX line whose ends were scaled about one point keeps its slope while it is
// scaled evenly or is level or upright; stretched in one direction it turns any-slope.
// Ends scaled about different points take the slope nearest to their new direction, as
// drawing gives it.
void KeepSlopeInAgreement(Line& line, Extended fx, Extended fy, bool sameCentre) {
  if (line.anySlope) return;
  if (!sameCentre) {
    const LatexSlope slope = NearestLatexSlope(line.end.x - line.start.x, line.end.y - line.start.y, line.arrow);
    line.slopeX = slope.x;
    line.slopeY = slope.y;
    EndOnSlope(line, line.end);
  } else if (line.slopeX == 0 && std::abs(line.slopeY) == 1) {
    line.length = std::fabs(line.start.y - line.end.y);
  } else if (line.slopeY == 0 && std::abs(line.slopeX) == 1) {
    line.length = std::fabs(line.start.x - line.end.x);
  } else if (fx == fy) {
    line.length = line.length * fx;
  } else {
    line.anySlope = true;
  }
}

// An object is scaled about the morphing point nearest to its reference point (a text's
// or put's place, a box's corner, a circle's or oval's centre, a line's or curve's
// start); the other end of a line or curve about the one nearest to that end.
void ScaleObject(PictureObject& object, MorphPoints& points, Extended fx, Extended fy) {
  const auto scaled = [&](Point& reference) -> std::optional<WorldPoint> {
    const std::optional<WorldPoint> centre = points.Nearest(reference.x, reference.y);
    if (!centre) return std::nullopt;
    object.decimals = 0;  // changed: written as the editor writes numbers
    ScaleAbout(reference, *centre, fx, fy);
    return centre;
  };
  std::visit(Overloaded{
                 [&](Text& text) { scaled(text.at); },
                 [&](Box& box) {
                   if (scaled(box.corner)) box.size = {box.size.width * fx, box.size.height * fy};
                 },
                 [&](Line& line) {
                   const std::optional<WorldPoint> centre = scaled(line.start);
                   if (!centre) return;
                   const WorldPoint endCentre = *points.Nearest(line.end.x, line.end.y);
                   ScaleAbout(line.end, endCentre, fx, fy);
                   KeepSlopeInAgreement(line, fx, fy, endCentre == *centre);
                 },
                 [&](Circle& circle) {
                   if (scaled(circle.centre)) circle.radius = (fx + fy) * circle.radius / 2;
                 },
                 [&](Oval& oval) {
                   if (!scaled(oval.centre)) return;
                   oval.size = {oval.size.width * fx, oval.size.height * fy};
                   // The corner stays where the centre and the size put it, whichever
                   // morphing point is nearest to it.
                   oval.corner = {oval.centre.x - oval.size.width / 2, oval.centre.y - oval.size.height / 2};
                 },
                 // A kept line is never picked.
                 [](Verbatim&) {},
                 [&](Put& put) { scaled(put.at); },
                 [&](Bezier& curve) {
                   if (!scaled(curve.start)) return;
                   const WorldPoint endCentre = *points.Nearest(curve.end.x, curve.end.y);
                   ScaleAbout(curve.control, endCentre, fx, fy);
                   ScaleAbout(curve.end, endCentre, fx, fy);
                 },
             },
             object.shape);
}

// Redraw without the picked objects.
void RedrawUnpicked(Editor& editor) {
  DrawScales(editor);
  for (std::size_t i = 0; i < editor.picture->objects.size(); ++i) {
    if (!editor.picture.Picked(i)) DrawObject(editor, editor.picture->objects[i]);
  }
}

// After every step: the picked objects on top, with their marks.
void RedrawMarked(Editor& editor) {
  RedrawUnpicked(editor);
  RemarkPicked(editor, true);
}

void EnterMorphPoints(Editor& editor, MorphPoints& points) {
  while (points.Count() < MorphPoints::kMost) {
    const PointInput point = AskPoint(editor, "MorphingPoint: " + std::to_string(points.Count() + 1));
    if (point.cancelled) return;
    points.Add(point.point);
  }
}

// The scale factors of a scale key, or nothing for another key.
std::optional<std::pair<Extended, Extended>> ScaleKey(Editor& editor, std::uint8_t key) {
  switch (key) {
    case '+': return std::pair{kGrow, kGrow};
    case '-': return std::pair{kShrink, kShrink};
    case kExtendedKey:
      switch (editor.platform.ReadKey()) {
        case kUpKey: return std::pair{Extended{1}, kGrow};
        case kDownKey: return std::pair{Extended{1}, kShrink};
        case kLeftKey: return std::pair{kShrink, Extended{1}};
        case kRightKey: return std::pair{kGrow, Extended{1}};
        default: return std::nullopt;
      }
    default: return std::nullopt;
  }
}

// Drags and stretches until Enter or a click keeps the result, or Esc or the right button
// abandons a copy (the original keeps what was done).
void Interact(Editor& editor, MorphPoints& points, bool copy) {
  PointerState& pointer = editor.pointer;
  const ScreenPoint reference{pointer.pointerX, pointer.pointerY};
  for (Answer answer = Answer::None; answer == Answer::None;) {
    if (editor.platform.KeyPressed()) {
      // The command reads keys itself: the pointer input would take the cursor keys.
      const std::uint8_t key = editor.platform.ReadKey();
      if (const auto factors = ScaleKey(editor, key)) {
        ScaleStep(editor, points, factors->first, factors->second);
        RedrawMarked(editor);
      }
      answer = AnswerOf(key);
    } else {
      const int polled = PollInput(editor, true);
      answer = AnswerOf(polled);
      if (polled == kNothing && (pointer.pointerX != reference.x || pointer.pointerY != reference.y)) {
        // One picture unit a pixel, whatever the zoom.
        const Extended dx = pointer.pointerX - reference.x;
        const Extended dy = reference.y - pointer.pointerY;
        points.Shift(dx, dy);
        ShiftPicked(editor, {dx, dy});
        RedrawMarked(editor);  // which puts the pointer back on the reference position
      } else if (polled == 'P') {
        ToggleSnap(editor);
      }
    }
    // The command redraws the picture once it ends.
    if (answer == Answer::Cancel && copy) RemovePicked(editor);
  }
}

}  // namespace

void MorphPoints::Shift(Extended dx, Extended dy) {
  for (WorldPoint& point : points_) {
    point.x += dx;
    point.y += dy;
  }
}

std::optional<WorldPoint> MorphPoints::Nearest(Extended x, Extended y) {
  Extended best = kFarthest;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const Extended distance = Distance(x - points_[i].x, y - points_[i].y);
    if (distance < best) {
      best = distance;
      last_ = i;
    }
  }
  if (!last_) return std::nullopt;
  return points_[*last_];
}

void ScaleStep(Editor& editor, MorphPoints& points, Extended fx, Extended fy) {
  for (std::size_t i = 0; i < editor.picture->objects.size(); ++i) {
    if (editor.picture.Picked(i)) ScaleObject(ChangeObject(editor, i), points, fx, fy);
  }
}

void MorphCommand(Editor& editor, bool copy) {
  PickMenu(editor, "New Size");
  if (editor.pickedCount == 0) {
    ShowMessage(editor, "");
    return;
  }
  MorphPoints points;
  EnterMorphPoints(editor, points);
  ShowMessage(editor, "");
  ShowMessage(editor, "Move and Morph !");
  if (copy) CopyPicked(editor, {}, 1);
  Interact(editor, points, copy);
  RedrawUnpicked(editor);
  RemarkPicked(editor, false);
  ShowMessage(editor, "");
}

}  // namespace pondra
