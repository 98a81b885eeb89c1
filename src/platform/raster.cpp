/*
 * Implements Raster's drawing. The drawing calls add the viewport's top-left to their coordinates,
 * then write pixels through Plot or FillSpan, which check clip_, or, when a shape's box lies
 * wholly inside clip_, through direct pointer writes that skip the per-pixel test. clip_ is
 * derived from the viewport by UpdateClip, so Reset and SetViewport must call it before anything
 * draws. Circles, arcs and ellipse outlines share the midpoint walker EllipseOffsets. Most calls
 * bump version_ even when nothing was visible; Circle and FillEllipse return without bumping it
 * when wholly outside the clip.
 */
#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pondra {
namespace {

// Eight rows of eight bits, anchored to absolute screen pixels so that neighbouring
// bars line up.
constexpr std::uint8_t kInterleavedRows[8] = {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00};

// y & 7 picks the pattern row and x & 7 the bit within it, counting from the most significant bit,
// so the pattern repeats every eight pixels both ways.
bool FillBit(FillPattern pattern, long x, long y) {
  switch (pattern) {
    case FillPattern::Empty:
      return false;
    case FillPattern::Solid:
      return true;
    case FillPattern::Interleaved:
      return (kInterleavedRows[y & 7] >> (7 - (x & 7))) & 1;
  }
  // Reached only by a value outside the enumerators, which fills as solid.
  return true;
}

}  // namespace

Raster::Raster(int width, int height, int maxColour, int xAspect, int yAspect)
    : width_(width),
      height_(height),
      maxColour_(maxColour),
      xAspect_(xAspect),
      yAspect_(yAspect),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {
  // Reset sets every drawing field and the clip box, and leaves version_ at 1.
  Reset();
}

void Raster::Reset() {
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  ++version_;
  viewport_ = Viewport{0, 0, MaxX(), MaxY(), true};
  // The clip box must follow the new viewport before anything draws.
  UpdateClip();
  colour_ = maxColour_;
  linePattern_ = kSolidPattern;
  fillPattern_ = FillPattern::Solid;
  fillColour_ = maxColour_;
  writeMode_ = WriteMode::Copy;
  horizontal_ = HorizontalJustify::Left;
  vertical_ = VerticalJustify::Top;
}

// With maxColour 15, colour 17 becomes 17 & 15 = 1.
void Raster::SetColour(int colour) {
  // The colour counts are powers of two, so out-of-range numbers wrap as on the
  // hardware's colour planes.
  colour_ = colour & maxColour_;
}

void Raster::SetViewport(int x1, int y1, int x2, int y2, bool clip) {
  viewport_ = Viewport{x1, y1, x2, y2, clip};
  UpdateClip();
}

// The clip is the screen intersected with the viewport when it clips: a viewport partly off-screen
// is trimmed, and one with x1 > x2 leaves left > right, so nothing draws. A non-clipping viewport
// still offsets coordinates but clips only to the screen.
void Raster::UpdateClip() {
  clip_ = ClipBox{0, 0, MaxX(), MaxY()};
  if (!viewport_.clip) return;
  clip_.left = std::max<long>(clip_.left, viewport_.x1);
  clip_.top = std::max<long>(clip_.top, viewport_.y1);
  clip_.right = std::min<long>(clip_.right, viewport_.x2);
  clip_.bottom = std::min<long>(clip_.bottom, viewport_.y2);
}

// Clears the viewport's rectangle, trimmed to the screen whatever its clip flag, to colour 0; the
// left <= right test skips every row when the trimmed width is empty.
void Raster::ClearViewport() {
  const long left = std::max(0, viewport_.x1);
  const long top = std::max(0, viewport_.y1);
  const long right = std::min(MaxX(), viewport_.x2);
  const long bottom = std::min(MaxY(), viewport_.y2);
  for (long y = top; y <= bottom && left <= right; ++y) {
    const auto row = pixels_.begin() + y * width_;
    std::fill(row + left, row + right + 1, std::uint8_t{0});
  }
  ++version_;
}

void Raster::SetLineStyle(LineStyle style, std::uint16_t userPattern, [[maybe_unused]] int thickness) {
  // Only one-pixel lines are drawn; the editor never asks for thicker ones.
  switch (style) {
    case LineStyle::Solid:
      linePattern_ = kSolidPattern;
      break;
    case LineStyle::Dotted:
      linePattern_ = kDottedPattern;
      break;
    case LineStyle::Dashed:
      linePattern_ = kDashedPattern;
      break;
    case LineStyle::User:
      linePattern_ = userPattern;
      break;
  }
}

void Raster::SetFillStyle(FillPattern pattern, int colour) {
  fillPattern_ = pattern;
  // The fill colour wraps to the colour count just as SetColour does.
  fillColour_ = colour & maxColour_;
}

void Raster::SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
}

// Solid spans take one std::fill; other patterns go pixel by pixel and write 0 where the pattern
// bit is clear, so an Empty fill clears the span to colour 0.
void Raster::FillSpan(long y, long left, long right) {
  if (y < clip_.top || y > clip_.bottom) return;
  left = std::max(left, clip_.left);
  right = std::min(right, clip_.right);
  if (left > right) return;
  const auto row = pixels_.begin() + y * width_;
  if (fillPattern_ == FillPattern::Solid) {
    std::fill(row + left, row + right + 1, static_cast<std::uint8_t>(fillColour_));
    return;
  }
  for (long x = left; x <= right; ++x) {
    row[x] = static_cast<std::uint8_t>(FillBit(fillPattern_, x, y) ? fillColour_ : 0);
  }
}

// Bresenham from the first to the second end point, both included. The pattern runs
// along the drawn pixels from its most significant bit, clipped ones counting too, so a
// clipped line shows the same dashes where it is visible.
void Raster::PatternedLine(long x1, long y1, long x2, long y2) {
  // A line wholly outside the clip draws nothing, however it is patterned.
  if (std::max(x1, x2) < clip_.left || std::min(x1, x2) > clip_.right || std::max(y1, y2) < clip_.top ||
      std::min(y1, y2) > clip_.bottom) {
    // Returns before the pattern counter starts, so an invisible line costs nothing.
    return;
  }
  // Bresenham for all octants: dy is kept negative and error starts at dx + dy, so one loop serves
  // every direction.
  const long dx = std::labs(x2 - x1);
  const long dy = -std::labs(y2 - y1);
  const long sx = x1 < x2 ? 1 : -1;
  const long sy = y1 < y2 ? 1 : -1;
  long error = dx + dy;
  // The fast path needs the whole bounding box inside the clip, since it writes without testing
  // each pixel.
  if (linePattern_ == kSolidPattern && std::min(x1, x2) >= clip_.left && std::max(x1, x2) <= clip_.right &&
      std::min(y1, y2) >= clip_.top && std::max(y1, y2) <= clip_.bottom) {
    // Solid and wholly visible: the same pixels, straight into the screen.
    const auto colour = static_cast<std::uint8_t>(colour_);
    const bool exclusive = writeMode_ == WriteMode::Xor;
    // Stepping x moves the pointer by one byte and stepping y by a whole row, width_ bytes.
    std::uint8_t* pixel = pixels_.data() + y1 * width_ + x1;
    const long stepX = sx;
    const long stepY = sy * width_;
    for (;;) {
      *pixel = exclusive ? static_cast<std::uint8_t>(*pixel ^ colour) : colour;
      // Tested after the write, so the end point is drawn.
      if (x1 == x2 && y1 == y2) return;
      const long twice = 2 * error;
      // On a diagonal step both branches run, moving x and y together.
      if (twice >= dy) {
        error += dy;
        x1 += sx;
        pixel += stepX;
      }
      if (twice <= dx) {
        error += dx;
        y1 += sy;
        pixel += stepY;
      }
    }
  }
  // step counts every pixel walked, clipped or not.
  unsigned step = 0;
  for (;;) {
    // Step 0 tests bit 15 and step 16 tests it again, so the 16-bit pattern repeats along the
    // line.
    if ((linePattern_ >> (15 - (step & 15))) & 1) Plot(x1, y1, colour_, writeMode_);
    ++step;
    if (x1 == x2 && y1 == y2) break;
    const long twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void Raster::Line(int x1, int y1, int x2, int y2) {
  // The viewport offset is added in long, so a large relative coordinate does not overflow int.
  PatternedLine(long{viewport_.x1} + x1, long{viewport_.y1} + y1, long{viewport_.x1} + x2,
                long{viewport_.y1} + y2);
  ++version_;
}

void Raster::Rectangle(int x1, int y1, int x2, int y2) {
  long left = long{viewport_.x1} + std::min(x1, x2);
  long right = long{viewport_.x1} + std::max(x1, x2);
  long top = long{viewport_.y1} + std::min(y1, y2);
  long bottom = long{viewport_.y1} + std::max(y1, y2);
  // Each edge pixel is drawn once, so an XOR rectangle shows its corners too.
  PatternedLine(left, top, right, top);
  // A one-row rectangle draws only its top edge.
  if (bottom != top) PatternedLine(left, bottom, right, bottom);
  // The sides cover only the rows between the two edges: top 0 and bottom 1 leave no side pixels,
  // both rows being edges already.
  if (bottom - top > 1) {
    PatternedLine(left, top + 1, left, bottom - 1);
    // A zero-width rectangle would draw the same column twice, which XOR would cancel.
    if (right != left) PatternedLine(right, top + 1, right, bottom - 1);
  }
  ++version_;
}

void Raster::Bar(int x1, int y1, int x2, int y2) {
  const long left = long{viewport_.x1} + std::min(x1, x2);
  const long right = long{viewport_.x1} + std::max(x1, x2);
  const long top = long{viewport_.y1} + std::min(y1, y2);
  const long bottom = long{viewport_.y1} + std::max(y1, y2);
  // Bar fills with the fill style and colour, not colour_, and draws no outline; rows are cut to
  // the clip here and columns in FillSpan.
  for (long y = std::max(top, clip_.top); y <= std::min(bottom, clip_.bottom); ++y) FillSpan(y, left, right);
  ++version_;
}

int Raster::AspectRadius(int radius) const {
  // With xAspect 3 and yAspect 4, radius 10 gives 7.5, which nearbyint rounds to 8 in the default
  // rounding mode.
  return static_cast<int>(std::nearbyint(static_cast<double>(radius) * xAspect_ / yAspect_));
}

// The midpoint algorithm over the first quadrant, as offsets (x, y) with y upwards;
// the arithmetic is scaled by 4 to stay in integers.
template <typename VisitOffset>
void Raster::EllipseOffsets(long rx, long ry, VisitOffset visit) {
  rx = std::labs(rx);
  ry = std::labs(ry);
  // A zero radius walks a straight segment along each axis: rx 3, ry 0 visits (0,0) to (3,0), then
  // (0,0) once more.
  if (rx == 0 || ry == 0) {
    for (long x = 0; x <= rx; ++x) visit(x, 0L);
    for (long y = 0; y <= ry; ++y) visit(0L, y);
    return;
  }
  // The squares and the products below are taken in long long, since rx² · ry² soon exceeds a long
  // of 32 bits.
  const long long rx2 = static_cast<long long>(rx) * rx;
  const long long ry2 = static_cast<long long>(ry) * ry;
  long x = 0;
  long y = ry;
  long long dx = 0;
  long long dy = 2 * rx2 * y;
  long long d = 4 * ry2 - 4 * rx2 * ry + rx2;  // 4 * (ry² − rx²·ry + rx²/4)
  // dx and dy are the slope terms 2·ry²·x and 2·rx²·y; while dx < dy the curve is flatter than 45
  // degrees and x advances on each visit.
  while (dx < dy) {
    visit(x, y);
    ++x;
    dx += 2 * ry2;
    if (d < 0) {
      d += 4 * (dx + ry2);
    } else {
      --y;
      dy -= 2 * rx2;
      d += 4 * (dx - dy + ry2);
    }
  }
  // 4 * (ry²(x + ½)² + rx²(y − 1)² − rx²ry²)
  d = ry2 * (2 * x + 1) * (2 * x + 1) + 4 * rx2 * (y - 1) * (y - 1) - 4 * rx2 * ry2;
  // Past the 45-degree point y falls on each visit down to 0 inclusive, and x advances only when d
  // is not positive.
  while (y >= 0) {
    visit(x, y);
    --y;
    dy -= 2 * rx2;
    if (d > 0) {
      d += 4 * (rx2 - dy);
    } else {
      ++x;
      dx += 2 * ry2;
      d += 4 * (dx - dy + rx2);
    }
  }
}

// Every offset mirrored into the four quadrants.
template <typename PlotPoint>
void Raster::EllipsePoints(long cx, long cy, long rx, long ry, PlotPoint plot) const {
  // Offsets on an axis map to the same pixel twice; the callers plot in copy mode, so this is
  // harmless.
  EllipseOffsets(rx, ry, [&](long x, long y) {
    plot(cx + x, cy - y);
    plot(cx - x, cy - y);
    plot(cx + x, cy + y);
    plot(cx - x, cy + y);
  });
}

void Raster::Circle(int x, int y, int radius) {
  const long cx = long{viewport_.x1} + x;
  const long cy = long{viewport_.y1} + y;
  const long rx = std::labs(long{radius});
  // The vertical radius is corrected for the pixel aspect, so the circle looks round on screen.
  const long ry = std::labs(long{AspectRadius(radius)});
  if (OutsideClip(cx, cy, rx, ry)) return;
  // The fast path writes colour_ directly, ignoring the write mode, as the slow path does through
  // Copy.
  if (cx - rx >= clip_.left && cx + rx <= clip_.right && cy - ry >= clip_.top && cy + ry <= clip_.bottom) {
    // Wholly visible: straight into the screen.
    const auto colour = static_cast<std::uint8_t>(colour_);
    // Offsets are measured with y upwards, so -dy * width_ reaches rows above the centre.
    std::uint8_t* const centre = pixels_.data() + cy * width_ + cx;
    EllipseOffsets(rx, ry, [&](long dx, long dy) {
      centre[-dy * width_ + dx] = colour;
      centre[-dy * width_ - dx] = colour;
      centre[dy * width_ + dx] = colour;
      centre[dy * width_ - dx] = colour;
    });
  } else {
    EllipsePoints(cx, cy, rx, ry, [&](long px, long py) { Plot(px, py, colour_, WriteMode::Copy); });
  }
  ++version_;
}

void Raster::ArcOfEllipse(long cx, long cy, long rx, long ry, double start, double end) {
  if (OutsideClip(cx, cy, std::labs(rx), std::labs(ry))) return;
  // A quarter between two axes, as the corners of ovals are: a point belongs to it by the
  // signs of its offsets, the points on both axes included, and the centre counting as a
  // point on the right, as its angle of 0 makes it below. No angle need be computed.
  const double quarter = std::fmod(std::fmod(start, 360.0) + 360.0, 360.0);
  // An exact quarter takes the fast path: start 450, end 540 normalises to quarter 90, giving
  // sideX -1 and sideY -1, the upper-left quarter.
  if (end - start == 90.0 && (quarter == 0.0 || quarter == 90.0 || quarter == 180.0 || quarter == 270.0)) {
    const long sideX = quarter == 0.0 || quarter == 270.0 ? 1 : -1;
    const long sideY = quarter == 0.0 || quarter == 90.0 ? -1 : 1;
    // Only the quarter's own mirror of each offset: the other mirrors fall into it only
    // on the axes, where they are the same pixels.
    EllipseOffsets(rx, ry, [&](long x, long y) {
      if (sideX < 0 && x == 0 && y == 0) return;
      Plot(cx + sideX * x, cy + sideY * y, colour_, WriteMode::Copy);
    });
    return;
  }
  constexpr double kDegrees = 180.0 / 3.14159265358979323846;
  double span = end - start;
  // A span of 360 degrees or more draws the whole ellipse; others are reduced into [0, 360).
  const bool whole = span >= 360.0 || span <= -360.0;
  span = std::fmod(span, 360.0);
  // Start 300 and end 30 give span -270, which becomes 90; a point at angle 0 then has offset 60,
  // within the span, and is plotted.
  if (span < 0) span += 360.0;
  const double from = std::fmod(std::fmod(start, 360.0) + 360.0, 360.0);
  // A zero radius is replaced by 1 only to avoid dividing by zero.
  const double fx = rx == 0 ? 1.0 : static_cast<double>(rx);
  const double fy = ry == 0 ? 1.0 : static_cast<double>(ry);
  EllipsePoints(cx, cy, rx, ry, [&](long px, long py) {
    // The angle of the point on the undistorted circle, upwards positive.
    double angle = std::atan2(static_cast<double>(cy - py) / fy, static_cast<double>(px - cx) / fx) * kDegrees;
    // angle is at least -180 and from below 360, so adding 720 keeps fmod's argument positive and
    // offset in [0, 360).
    double offset = std::fmod(angle - from + 720.0, 360.0);
    // The small tolerances let the points exactly on either end angle count, the start end
    // appearing as an offset just under 360.
    if (whole || offset <= span + 1e-9 || offset >= 360.0 - 1e-9) Plot(px, py, colour_, WriteMode::Copy);
  });
}

void Raster::Arc(int x, int y, int startAngle, int endAngle, int radius) {
  // The horizontal radius is the given one and the vertical one is aspect-corrected, as in Circle.
  ArcOfEllipse(long{viewport_.x1} + x, long{viewport_.y1} + y, radius, AspectRadius(radius), startAngle,
               endAngle);
  ++version_;
}

void Raster::FillEllipse(int x, int y, int xRadius, int yRadius) {
  const long cx = long{viewport_.x1} + x;
  const long cy = long{viewport_.y1} + y;
  // FillEllipse takes both radii as given, with no aspect correction.
  const long long rx = std::llabs(xRadius);
  const long long ry = std::llabs(yRadius);
  if (OutsideClip(cx, cy, static_cast<long>(rx), static_cast<long>(ry))) return;
  // Interior spans first: the widest dx with dx²·ry² + dy²·rx² ≤ rx²·ry².
  for (long long dy = -ry; dy <= ry; ++dy) {
    const long row = cy + static_cast<long>(dy);
    if (row < 0 || row > MaxY()) continue;
    long long half = rx;
    if (ry > 0) {
      // The half width is rx · sqrt(1 − dy²/ry²), truncated: rx 10, ry 5, dy 3 give sqrt(0.64) ·
      // 10 = 8, a span from cx − 8 to cx + 8.
      const double ratio = 1.0 - static_cast<double>(dy * dy) / static_cast<double>(ry * ry);
      half = static_cast<long long>(std::sqrt(std::max(0.0, ratio)) * static_cast<double>(rx));
    }
    FillSpan(row, cx - static_cast<long>(half), cx + static_cast<long>(half));
  }
  // The outline goes over the fill in colour_, while the interior uses the fill pattern and
  // colour.
  EllipsePoints(cx, cy, static_cast<long>(rx), static_cast<long>(ry),
                [&](long px, long py) { Plot(px, py, colour_, WriteMode::Copy); });
  ++version_;
}

void Raster::PutPixel(int x, int y, int colour) {
  // The colour wraps as in SetColour and ignores the write mode.
  Plot(long{viewport_.x1} + x, long{viewport_.y1} + y, colour & maxColour_, WriteMode::Copy);
  ++version_;
}

int Raster::GetPixel(int x, int y) const {
  const long ax = long{viewport_.x1} + x;
  const long ay = long{viewport_.y1} + y;
  // Reads the screen, not the clip: a pixel outside the viewport but on the screen is returned.
  if (ax < 0 || ay < 0 || ax > MaxX() || ay > MaxY()) return 0;
  return pixels_[static_cast<std::size_t>(ay * width_ + ax)];
}

void Raster::OutText(int x, int y, std::string_view text) {
  const long width = static_cast<long>(text.size()) * kCharSize;
  long left = long{viewport_.x1} + x;
  long top = long{viewport_.y1} + y;
  // Each character is kCharSize wide: "abc" is 24 pixels, so centring moves left back 12.
  if (horizontal_ == HorizontalJustify::Centre) left -= width / 2;
  if (horizontal_ == HorizontalJustify::Right) left -= width;
  if (vertical_ == VerticalJustify::Centre) top -= kCharSize / 2;
  if (vertical_ == VerticalJustify::Bottom) top -= kCharSize;
  // Called before drawing, so the observer also sees text that the clip hides.
  if (textObserver_) textObserver_(static_cast<int>(left), static_cast<int>(top), colour_, text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The character is passed as an unsigned byte, so codes above 127 do not become negative
    // indices.
    PlotGlyph(left + static_cast<long>(i) * kCharSize, top, GlyphFor(static_cast<std::uint8_t>(text[i])));
  }
  ++version_;
}

void Raster::DrawGlyph(int x, int y, const Glyph& glyph) {
  PlotGlyph(long{viewport_.x1} + x, long{viewport_.y1} + y, glyph);
  ++version_;
}

void Raster::PlotGlyph(long left, long top, const Glyph& glyph) {
  // A glyph wholly outside the clip is skipped without testing each pixel.
  if (left > clip_.right || left + kCharSize - 1 < clip_.left || top > clip_.bottom ||
      top + kCharSize - 1 < clip_.top) {
    return;
  }
  const auto colour = static_cast<std::uint8_t>(colour_);
  if (left >= clip_.left && left + kCharSize - 1 <= clip_.right && top >= clip_.top &&
      top + kCharSize - 1 <= clip_.bottom) {
    // Wholly visible: straight into the rows.
    for (int row = 0; row < kCharSize; ++row) {
      const std::uint8_t bits = glyph[static_cast<std::size_t>(row)];
      // Blank rows are skipped; clear bits leave the screen untouched, so glyphs have no
      // background.
      if (bits == 0) continue;
      std::uint8_t* pixel = pixels_.data() + (top + row) * width_ + left;
      for (int column = 0; column < kCharSize; ++column) {
        // Bit 7 is the leftmost column.
        if ((bits >> (7 - column)) & 1) pixel[column] = colour;
      }
    }
    return;
  }
  for (int row = 0; row < kCharSize; ++row) {
    for (int column = 0; column < kCharSize; ++column) {
      if ((glyph[static_cast<std::size_t>(row)] >> (7 - column)) & 1) {
        Plot(left + column, top + row, colour_, WriteMode::Copy);
      }
    }
  }
}

Image Raster::GetImage(int x1, int y1, int x2, int y2) const {
  Image image;
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  // Inclusive corners in either order: x1 5 and x2 2 give width 4, starting at column 2.
  image.width = static_cast<int>(std::labs(long{x2} - x1) + 1);
  image.height = static_cast<int>(std::labs(long{y2} - y1) + 1);
  image.pixels.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  for (int row = 0; row < image.height; ++row) {
    for (int column = 0; column < image.width; ++column) {
      // Through GetPixel, so the corners are viewport-relative and pixels off the screen read as
      // 0.
      image.pixels.push_back(static_cast<std::uint8_t>(GetPixel(left + column, top + row)));
    }
  }
  return image;
}

void Raster::PutImage(int x, int y, const Image& image, PutOperation operation) {
  const long left = long{viewport_.x1} + x;
  const long top = long{viewport_.y1} + y;
  // Row by row, each clipped once: a full-area image (the typeset layer) goes under
  // every redraw.
  const long firstColumn = std::max(left, clip_.left);
  // The columns are clipped once for all rows; if none remain, the loop below does not run.
  const long lastColumn = std::min(left + image.width - 1, clip_.right);
  for (int row = 0; row < image.height && firstColumn <= lastColumn; ++row) {
    const long y = top + row;
    if (y < clip_.top || y > clip_.bottom) continue;
    // Skips the source columns clipped on the left: with left -3 and clip left 0, copying starts
    // at image column 3.
    const std::uint8_t* from = image.pixels.data() + static_cast<long>(row) * image.width + (firstColumn - left);
    std::uint8_t* to = pixels_.data() + y * width_ + firstColumn;
    const long count = lastColumn - firstColumn + 1;
    if (operation == PutOperation::Xor) {
      for (long i = 0; i < count; ++i) to[i] ^= from[i];
    } else {
      std::copy_n(from, count, to);
    }
  }
  ++version_;
}

}  // namespace pondra
