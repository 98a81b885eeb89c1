#pragma once
// The editor's screen: one software framebuffer of colour indices with the drawing
// state of a classic PC graphics library. Both backends show the same pixels, so
// everything drawn is deterministic and tests compare exact pixels.
//
// Coordinates given to drawing operations are relative to the current viewport and
// drawing is clipped to it (or to the screen when the viewport does not clip).
// Lines and rectangles honour the write mode; bars, circles, arcs, ellipses, pixels and
// text always copy.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/font8x8.h"

namespace pondra {

enum class WriteMode { Copy, Xor };
enum class LineStyle { Solid, Dotted, Dashed, User };
enum class FillPattern { Empty, Solid, Interleaved };
enum class HorizontalJustify { Left, Centre, Right };
enum class VerticalJustify { Bottom, Centre, Top };
enum class PutOperation { Copy, Xor };

// The 16-bit patterns of the built-in line styles, most significant bit first.
inline constexpr std::uint16_t kSolidPattern = 0xFFFF;
inline constexpr std::uint16_t kDottedPattern = 0xCCCC;
inline constexpr std::uint16_t kDashedPattern = 0xF8F8;

struct Viewport {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  bool clip = true;
};

// A saved screen rectangle.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row by row, colour indices
};

class Raster {
 public:
  // Every text-out call, visible or clipped away: the absolute pixel of the text's
  // top-left corner after justification, the colour and the text.
  using TextObserver = std::function<void(int x, int y, int colour, std::string_view text)>;

  Raster(int width, int height, int maxColour, int xAspect, int yAspect);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int MaxX() const { return width_ - 1; }
  int MaxY() const { return height_ - 1; }
  int MaxColour() const { return maxColour_; }
  int XAspect() const { return xAspect_; }
  int YAspect() const { return yAspect_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Grows with every change of the pixels; a backend presents only when it moved.
  std::uint64_t Version() const { return version_; }

  // The state right after the graphics start: whole screen as clipping viewport,
  // largest colour, solid fill in it, solid one-pixel lines, copy mode, left and top
  // text justification. The pixels are cleared to colour 0.
  void Reset();
  void SetTextObserver(TextObserver observer) { textObserver_ = std::move(observer); }

  int Colour() const { return colour_; }
  void SetColour(int colour);
  void SetViewport(int x1, int y1, int x2, int y2, bool clip);
  const Viewport& GetViewport() const { return viewport_; }
  void ClearViewport();
  void SetLineStyle(LineStyle style, std::uint16_t userPattern, int thickness);
  std::uint16_t LinePattern() const { return linePattern_; }
  void SetFillStyle(FillPattern pattern, int colour);
  void SetWriteMode(WriteMode mode) { writeMode_ = mode; }
  WriteMode GetWriteMode() const { return writeMode_; }
  void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);

  void Line(int x1, int y1, int x2, int y2);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Bar(int x1, int y1, int x2, int y2);
  void Circle(int x, int y, int radius);
  void Arc(int x, int y, int startAngle, int endAngle, int radius);
  void FillEllipse(int x, int y, int xRadius, int yRadius);
  void PutPixel(int x, int y, int colour);
  // The colour at (x, y) relative to the viewport; 0 outside the screen.
  int GetPixel(int x, int y) const;
  void OutText(int x, int y, std::string_view text);
  // One 8x8 cell with its top-left corner at (x, y), whatever the justification; for
  // drawing overlaid characters as one.
  void DrawGlyph(int x, int y, const Glyph& glyph);
  Image GetImage(int x1, int y1, int x2, int y2) const;
  void PutImage(int x, int y, const Image& image, PutOperation operation);

  static constexpr int kCharSize = 8;

 private:
  // The pixels drawing may touch, in absolute coordinates: the screen, and within it the
  // viewport when that clips. Kept up to date with the viewport.
  struct ClipBox {
    long left = 0;
    long top = 0;
    long right = -1;
    long bottom = -1;
  };
  void UpdateClip();

  // Absolute-coordinate pixel writes, clipped; every primitive goes through these.
  bool Visible(long x, long y) const {
    return x >= clip_.left && x <= clip_.right && y >= clip_.top && y <= clip_.bottom;
  }
  // Whether the box of an ellipse lies wholly outside the clip: nothing of it is plotted,
  // however large it is.
  bool OutsideClip(long cx, long cy, long rx, long ry) const {
    return cx + rx < clip_.left || cx - rx > clip_.right || cy + ry < clip_.top || cy - ry > clip_.bottom;
  }
  void Plot(long x, long y, int colour, WriteMode mode) {
    if (!Visible(x, y)) return;
    auto& pixel = pixels_[static_cast<std::size_t>(y * width_ + x)];
    pixel = static_cast<std::uint8_t>(mode == WriteMode::Xor ? (pixel ^ colour) : colour);
  }
  // The pixels from left to right of one row, clipped, in the fill pattern and colour.
  void FillSpan(long y, long left, long right);
  void PatternedLine(long x1, long y1, long x2, long y2);
  void PlotGlyph(long left, long top, const Glyph& glyph);
  template <typename VisitOffset>
  static void EllipseOffsets(long rx, long ry, VisitOffset visit);
  template <typename PlotPoint>
  void EllipsePoints(long cx, long cy, long rx, long ry, PlotPoint plot) const;
  void ArcOfEllipse(long cx, long cy, long rx, long ry, double start, double end);
  int AspectRadius(int radius) const;

  int width_;
  int height_;
  int maxColour_;
  int xAspect_;
  int yAspect_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 0;

  Viewport viewport_;
  ClipBox clip_;
  int colour_ = 0;
  std::uint16_t linePattern_ = kSolidPattern;
  FillPattern fillPattern_ = FillPattern::Solid;
  int fillColour_ = 0;
  WriteMode writeMode_ = WriteMode::Copy;
  HorizontalJustify horizontal_ = HorizontalJustify::Left;
  VerticalJustify vertical_ = VerticalJustify::Top;
  TextObserver textObserver_;
};

}  // namespace pondra
