#include "screen/renderer.h"

#include <cmath>

#include "editor/editor.h"
#include "model/bezier_dots.h"
#include "screen/view.h"

namespace pondra {
namespace {

// The preview caps an oval's corner radius in picture units, whatever the unit length.
constexpr Extended kLargestOvalRadius = 7;

// Writes a marker centred on a picture point; the justification goes back to the
// left-and-top that every other text of the editor assumes.
void DrawCentredMarker(Editor& editor, Extended x, Extended y, const char* marker) {
  Raster& screen = editor.platform.Graphics();
  const ScreenPoint anchor = WorldToScreen(editor, x, y);
  screen.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  screen.OutText(anchor.x, anchor.y, marker);
  screen.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
}

void DrawBoxObject(Editor& editor, const Box& box) {
  Raster& screen = editor.platform.Graphics();
  const ScreenPoint lowerLeft = WorldToScreen(editor, box.corner);
  const ScreenPoint upperRight = WorldToScreen(editor, box.corner.x + box.size.width, box.corner.y + box.size.height);
  if (box.filled) {
    // A rule has no text to show.
    screen.Bar(lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y);
    return;
  }
  // The preview shows that a box is dashed, not how long its dashes are.
  if (box.dashed) screen.SetLineStyle(LineStyle::Dashed, 0, 1);
  screen.Rectangle(lowerLeft.x, upperRight.y, upperRight.x, lowerLeft.y);
  if (box.dashed) screen.SetLineStyle(LineStyle::Solid, 0, 1);
  DrawBoxText(editor, box);
}

void DrawLineObject(Editor& editor, const Line& line) {
  Raster& screen = editor.platform.Graphics();
  const ScreenPoint start = WorldToScreen(editor, line.start);
  const ScreenPoint end = WorldToScreen(editor, line.end);
  screen.Line(start.x, start.y, end.x, end.y);
  // A small ring marks the head, so the preview need not know the arrow's slope.
  if (line.arrow) screen.Circle(end.x, end.y, 3);
}

void DrawCircleObject(Editor& editor, const Circle& circle) {
  Raster& screen = editor.platform.Graphics();
  const ScreenPoint centre = WorldToScreen(editor, circle.centre);
  const ViewState& view = editor.view;
  if (circle.filled) {
    screen.FillEllipse(centre.x, centre.y, NintInt16(view.scaleX * circle.radius),
                       NintInt16(view.scaleY * circle.radius));
  } else {
    // The platform stretches the vertical radius by the pixel aspect itself.
    screen.Circle(centre.x, centre.y, NintInt16(view.scaleX * circle.radius));
  }
}

// Which sides and corners of an oval a part argument keeps. Each side is whole or one
// of its halves, split at the oval's centre line; the first half is where the side
// starts going counter-clockwise.
enum class Side { None, Whole, FirstHalf, SecondHalf };
struct OvalPieces {
  Side bottom = Side::None;  // first half: left of the centre
  Side right = Side::None;   // first half: below the centre
  Side top = Side::None;     // first half: right of the centre
  Side left = Side::None;    // first half: above the centre
  bool lowerLeft = false;
  bool lowerRight = false;
  bool upperRight = false;
  bool upperLeft = false;
};

OvalPieces PiecesOfPart(const std::string& part) {
  OvalPieces pieces;
  if (part.empty()) {
    pieces.bottom = pieces.right = pieces.top = pieces.left = Side::Whole;
    pieces.lowerLeft = pieces.lowerRight = pieces.upperRight = pieces.upperLeft = true;
    return pieces;
  }
  if (part.size() == 1) {
    switch (part[0]) {
      case 'l':
        pieces.bottom = Side::FirstHalf;
        pieces.top = Side::SecondHalf;
        pieces.left = Side::Whole;
        pieces.lowerLeft = pieces.upperLeft = true;
        break;
      case 'r':
        pieces.bottom = Side::SecondHalf;
        pieces.right = Side::Whole;
        pieces.top = Side::FirstHalf;
        pieces.lowerRight = pieces.upperRight = true;
        break;
      case 't':
        pieces.right = Side::SecondHalf;
        pieces.top = Side::Whole;
        pieces.left = Side::FirstHalf;
        pieces.upperRight = pieces.upperLeft = true;
        break;
      case 'b':
        pieces.bottom = Side::Whole;
        pieces.right = Side::FirstHalf;
        pieces.left = Side::SecondHalf;
        pieces.lowerLeft = pieces.lowerRight = true;
        break;
      default:
        break;
    }
    return pieces;
  }
  // Two letters are read horizontal first, as the oval command stores them; any second
  // letter but "t" counts as the bottom.
  const bool upper = part[1] == 't';
  if (part[0] == 'l') {
    if (upper) {
      pieces.top = Side::SecondHalf;
      pieces.left = Side::FirstHalf;
      pieces.upperLeft = true;
    } else {
      pieces.bottom = Side::FirstHalf;
      pieces.left = Side::SecondHalf;
      pieces.lowerLeft = true;
    }
  } else if (part[0] == 'r') {
    if (upper) {
      pieces.right = Side::SecondHalf;
      pieces.top = Side::FirstHalf;
      pieces.upperRight = true;
    } else {
      pieces.bottom = Side::SecondHalf;
      pieces.right = Side::FirstHalf;
      pieces.lowerRight = true;
    }
  }
  return pieces;
}

struct Pixel {
  int x;
  int y;
};

// A side runs counter-clockwise round the oval from start to end; a half of it meets
// the other half on the centre line.
void DrawSide(Raster& screen, Side side, Pixel start, Pixel middle, Pixel end) {
  switch (side) {
    case Side::Whole:
      screen.Line(start.x, start.y, end.x, end.y);
      break;
    case Side::FirstHalf:
      screen.Line(start.x, start.y, middle.x, middle.y);
      break;
    case Side::SecondHalf:
      screen.Line(middle.x, middle.y, end.x, end.y);
      break;
    case Side::None:
      break;
  }
}

void DrawOvalObject(Editor& editor, const Oval& oval) {
  Raster& screen = editor.platform.Graphics();
  const Extended cornerX = oval.corner.x;
  const Extended cornerY = oval.corner.y;
  const Extended w = oval.size.width;
  const Extended h = oval.size.height;

  Extended r = NintInt16(w / 2);
  if (r > h / 2) r = NintInt16(h / 2);
  if (r > kLargestOvalRadius) r = kLargestOvalRadius;

  const ScreenPoint outerLow = WorldToScreen(editor, cornerX, cornerY);
  const ScreenPoint innerLow = WorldToScreen(editor, cornerX + r, cornerY + r);
  const ScreenPoint innerHigh = WorldToScreen(editor, cornerX + w - r, cornerY + h - r);
  const ScreenPoint outerHigh = WorldToScreen(editor, cornerX + w, cornerY + h);
  const ScreenPoint middle = WorldToScreen(editor, cornerX + w / 2, cornerY + h / 2);
  const int xL = outerLow.x, yB = outerLow.y, xa = innerLow.x, ya = innerLow.y;
  const int xb = innerHigh.x, yb = innerHigh.y, xR = outerHigh.x, yT = outerHigh.y;
  const int xM = middle.x, yM = middle.y;
  const int rp = NintInt16(r * editor.view.scaleX);

  const OvalPieces pieces = PiecesOfPart(oval.part);
  DrawSide(screen, pieces.bottom, {xa, yB}, {xM, yB}, {xb, yB});
  DrawSide(screen, pieces.right, {xR, ya}, {xR, yM}, {xR, yb});
  DrawSide(screen, pieces.top, {xb, yT}, {xM, yT}, {xa, yT});
  DrawSide(screen, pieces.left, {xL, yb}, {xL, yM}, {xL, ya});
  if (pieces.lowerLeft) screen.Arc(xa, ya, 180, 270, rp);
  if (pieces.lowerRight) screen.Arc(xb, ya, 270, 360, rp);
  if (pieces.upperRight) screen.Arc(xb, yb, 0, 90, rp);
  if (pieces.upperLeft) screen.Arc(xa, yb, 90, 180, rp);
}

void DrawBezierObject(Editor& editor, const Bezier& curve) {
  Raster& screen = editor.platform.Graphics();
  const int colour = screen.Colour();
  const BezierDotEnds ends =
      PlotBezierDots(curve, CurrentGrid(editor), [&](ScreenPoint dot) { screen.PutPixel(dot.x, dot.y, colour); });
  if (curve.arrow) screen.Circle(ends.last.x, ends.last.y, 3);
}

}  // namespace

void DrawObject(Editor& editor, const PictureObject& object) {
  std::visit(Overloaded{
                 [&](const Text& text) { DrawCentredMarker(editor, text.at.x, text.at.y, "T"); },
                 [&](const Box& box) { DrawBoxObject(editor, box); },
                 [&](const Line& line) { DrawLineObject(editor, line); },
                 [&](const Circle& circle) { DrawCircleObject(editor, circle); },
                 [&](const Oval& oval) { DrawOvalObject(editor, oval); },
                 // Raw LaTeX has no shape the editor could preview.
                 [](const Verbatim&) {},
                 [&](const Put& put) { DrawCentredMarker(editor, put.at.x, put.at.y, "U"); },
                 [&](const Bezier& curve) { DrawBezierObject(editor, curve); },
             },
             object.shape);
}

void DrawBoxText(Editor& editor, const Box& box) {
  if (box.text.empty()) return;
  // Each letter is read for what it means to LaTeX, l and r across, t and b up and
  // down, so a stray or missing letter leaves that direction centred as LaTeX would.
  HorizontalJustify horizontal = HorizontalJustify::Centre;
  VerticalJustify vertical = VerticalJustify::Centre;
  const Point corner = box.corner;
  const Size size = box.size;
  Extended anchorX = corner.x + size.width / 2;
  Extended anchorY = corner.y + size.height / 2;
  for (const char letter : box.justification) {
    switch (letter) {
      case 'l':
        horizontal = HorizontalJustify::Left;
        anchorX = corner.x;
        break;
      case 'r':
        horizontal = HorizontalJustify::Right;
        anchorX = corner.x + size.width;
        break;
      case 't':
        vertical = VerticalJustify::Top;
        anchorY = corner.y + size.height;
        break;
      case 'b':
        vertical = VerticalJustify::Bottom;
        anchorY = corner.y;
        break;
      default:
        break;
    }
  }
  Raster& screen = editor.platform.Graphics();
  const ScreenPoint anchor = WorldToScreen(editor, anchorX, anchorY);
  screen.SetTextJustify(horizontal, vertical);
  screen.OutText(anchor.x, anchor.y, "BT");
  screen.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
}

void Redraw(Editor& editor) {
  DrawScales(editor);
  for (const PictureObject& object : editor.picture->objects) DrawObject(editor, object);
}

}  // namespace pondra
