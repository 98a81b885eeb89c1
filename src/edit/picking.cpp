/*
 * Picking state and its display. The picking menu runs pick-by-point, pick-by-area and unpick;
 * each sets per-object picked flags through SetPicked and draws a mark with DrawPickMark.
 * editor.pickedCount counts picks made since PickMenu reset it, and commands test it against zero
 * to see whether they have operands. Displays with enough colours get recoloured objects; others
 * get marks of the object's own kind.
 */
#include "edit/picking.h"

#include <climits>

#include "edit/hit_test.h"
#include "editor/editor.h"
#include "history/picture_history.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"
#include "screen/rectangle_input.h"
#include "screen/renderer.h"
#include "screen/view.h"

namespace pondra {
namespace {

constexpr int kPickColour = 12;  // light red
// A display whose maximum colour index is at least this gets coloured marks; one below it gets the
// monochrome marks.
constexpr int kLeastColourMaximum = 15;
constexpr int kTextMarkRadius = 7;
constexpr int kEndMarkRadius = 3;
constexpr int kCircleMarkGap = 2;
constexpr int kPickPixels = 3;

void CountPick(Editor& editor) {
  // The count stops at INT_MAX instead of overflowing.
  if (editor.pickedCount < INT_MAX) ++editor.pickedCount;
}

// Two colours only: the marks are circles and gaps of the object's own kind.
void DrawMonochromeMark(Editor& editor, const PictureObject& object, bool picked) {
  Raster& screen = editor.platform.Graphics();
  const int drawColour = editor.layout.drawColor;
  // Unpicking draws the same rings in colour 0 over those that picking drew in the drawing colour.
  const int markColour = picked ? drawColour : 0;
  const auto ring = [&](Extended x, Extended y, int radius, int lift) {
    const ScreenPoint centre = WorldToScreen(editor, x, y);
    screen.SetColour(markColour);
    screen.Circle(centre.x, centre.y - lift, radius);
  };
  const auto dotted = [&] {
    screen.SetColour(0);
    screen.SetLineStyle(LineStyle::Dotted, 0, 1);
  };
  // Whether the object itself is drawn after its mark, in the colour its state gives.
  const bool drawn = std::visit(
      Overloaded{
          [&](const Text& text) {
            ring(text.at.x, text.at.y, kTextMarkRadius, 1);
            return false;
          },
          [&](const Put& put) {
            ring(put.at.x, put.at.y, kTextMarkRadius, 1);
            return false;
          },
          [&](const Circle& circle) {
            ring(circle.centre.x, circle.centre.y, NintInt16(editor.view.scaleX * circle.radius) + kCircleMarkGap,
                 0);
            return false;
          },
          [&](const Bezier& curve) {
            ring(curve.start.x, curve.start.y, kEndMarkRadius, 0);
            ring(curve.end.x, curve.end.y, kEndMarkRadius, 0);
            return false;
          },
          [&](const Box& box) {
            // An unpicked box is just drawn again whole, in the drawing colour set below.
            if (!picked) return true;
            const ScreenPoint low = WorldToScreen(editor, box.corner);
            const ScreenPoint high =
                WorldToScreen(editor, box.corner.x + box.size.width, box.corner.y + box.size.height);
            if (box.filled) {
              // The solid bar turns into a half-tone.
              screen.SetFillStyle(FillPattern::Interleaved, drawColour);
              screen.Bar(low.x, low.y, high.x, high.y);
            } else {
              // Gaps cut into the frame.
              dotted();
              screen.Rectangle(low.x, high.y, high.x, low.y);
            }
            return false;
          },
          [&](const Line&) {
            // A picked line or oval is drawn again dotted in colour 0, cutting gaps into it.
            // Unpicking draws it solid in the drawing colour, closing the gaps.
            if (picked) dotted();
            return true;
          },
          [&](const Oval&) {
            if (picked) dotted();
            return true;
          },
          [](const Verbatim&) { return false; },
      },
      object.shape);
  if (!drawn) return;
  // A picked object keeps colour 0 from dotted(); an unpicked one is drawn in the drawing colour.
  if (!picked) screen.SetColour(drawColour);
  DrawObject(editor, object);
}

void PickByPoint(Editor& editor) {
  // Points are asked for until one is cancelled, so several objects can be picked in one run; each
  // point picks at most one object.
  for (;;) {
    const PointInput point = AskPoint(editor, "Pick object:");
    if (point.cancelled) {
      ShowMessage(editor, "");
      return;
    }
    editor.pickPoint = point.point;
    bool accepted = false;
    // Declining an offer offers the next object under the point, in list order.
    for (std::size_t i = 0; i < editor.picture->objects.size(); ++i) {
      const PictureObject& object = editor.picture->objects[i];
      // Objects already picked are skipped, so clicking the same spot again offers the next object
      // under it.
      if (!HitTest(object, editor.pickPoint, PickTolerance(editor)) || editor.picture.Picked(i)) continue;
      // The flag is set before asking so the mark shows; declining clears it and draws the object
      // unmarked.
      SetPicked(editor, i, true);
      DrawPickMark(editor, object, true);
      ShowMessage(editor, "Pick [y/n]?");
      SelectDrawingArea(editor);
      if (AskYesNo(editor, 'y', 'n')) {
        // Only an accepted offer is counted.
        CountPick(editor);
        accepted = true;
        break;
      }
      SetPicked(editor, i, false);
      DrawPickMark(editor, object, false);
    }
    if (!accepted) {
      ShowMessage(editor, "Not found, ENTER!");
      WaitForEnter(editor);
    }
    ShowMessage(editor, "");
  }
}

void PickByArea(Editor& editor) {
  ShowMessage(editor, "Pick area:");
  const RectangleInput rectangle = GetRect(editor);
  // A cancelled rectangle skips the picking, but EraseBand below still runs.
  if (!rectangle.cancelled) {
    const WorldPoint low = ScreenToWorld(editor, rectangle.lowerLeft.x, rectangle.lowerLeft.y);
    const WorldPoint high = ScreenToWorld(editor, rectangle.upperRight.x, rectangle.upperRight.y);
    const Rectangle area{low, high};
    for (std::size_t i = 0; i < editor.picture->objects.size(); ++i) {
      const PictureObject& object = editor.picture->objects[i];
      if (!InsideArea(object, area)) continue;
      // Every object inside the area is counted, even one already picked. The count can therefore
      // exceed the number of picked objects; the code here only tests it against zero.
      CountPick(editor);
      SetPicked(editor, i, true);
      DrawPickMark(editor, object, true);
    }
  }
  EraseBand(editor, rectangle);
  ShowMessage(editor, "");
}

constexpr MenuEntry kPickEntries[] = {
    {"Pick objects", PickByPoint},
    {"Pick area", PickByArea},
    {"Unpick", UnpickAll},
};

}  // namespace

HitTolerance PickTolerance(const Editor& editor) {
  return ToleranceAt(editor.pickTolerance, kPickPixels, editor.view);
}

void DrawPickMark(Editor& editor, const PictureObject& object, bool picked) {
  Raster& screen = editor.platform.Graphics();
  const int drawColour = editor.layout.drawColor;
  if (editor.layout.maxColor >= kLeastColourMaximum) {
    const int colour = picked ? kPickColour : drawColour;
    screen.SetColour(colour);
    screen.SetFillStyle(FillPattern::Solid, colour);
    DrawObject(editor, object);
  } else {
    DrawMonochromeMark(editor, object, picked);
  }
  // Whichever path ran, the drawing colour, a solid fill and solid lines are restored, since the
  // monochrome marks change them.
  screen.SetColour(drawColour);
  screen.SetFillStyle(FillPattern::Solid, drawColour);
  screen.SetLineStyle(LineStyle::Solid, 0, 1);
}

void RemarkPicked(Editor& editor, bool newState) {
  for (std::size_t i = 0; i < editor.picture->objects.size(); ++i) {
    if (!editor.picture.Picked(i)) continue;
    SetPicked(editor, i, newState);
    DrawPickMark(editor, editor.picture->objects[i], newState);
  }
}

void UnpickAll(Editor& editor) {
  // A zero count returns at once without looking at the per-object flags.
  if (editor.pickedCount == 0) return;
  editor.pickedCount = 0;
  SelectDrawingArea(editor);
  RemarkPicked(editor, false);
}

void ForgetPicks(Editor& editor) {
  editor.pickedCount = 0;
  // Every flag is cleared, not only the set ones, and nothing is drawn.
  for (std::size_t i = 0; i < editor.picture->objects.size(); ++i) SetPicked(editor, i, false);
}

std::span<const MenuEntry> PickMenuEntries() { return kPickEntries; }

void PickMenu(Editor& editor, std::string_view title) {
  // The count starts at zero for each command, so it reflects only picks made in this menu; flags
  // left from earlier are not cleared here.
  editor.pickedCount = 0;
  RunMenu(editor, Menu{.title = title, .entries = kPickEntries});
}

}  // namespace pondra
