#include "screen/scale_drawing.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace pondra {
namespace {

// Up to this many labels on one pixel each is written; more are drawn as their union.
constexpr Extended kSeparateLabelLimit = 16;
constexpr int kCell = Raster::kCharSize;

std::string WholeNumberText(Extended value) {
  value += 0.0L;  // no "-0"
  if (std::fabs(value) < 9.0e18L) return std::to_string(static_cast<long long>(value));
  char text[5000];
  std::snprintf(text, sizeof text, "%.0Lf", value);
  return text;
}

// The number of decimal digits of a whole number of at least one; beyond the exact
// integers the logarithm is as good as the digits themselves.
int DecimalLength(Extended value) {
  if (value < 9.0e18L) return static_cast<int>(std::to_string(static_cast<long long>(value)).size());
  return static_cast<int>(std::floor(std::log10(value))) + 1;
}

// The last decimal digit of a whole number; fmod would be exact but slow for the huge
// numbers whose digits are only approximate anyway.
int LastDigit(Extended value) {
  if (value < 9.0e18L) return static_cast<int>(static_cast<long long>(value) % 10);
  const int digit = static_cast<int>(value - 10 * std::floor(value / 10));
  return std::clamp(digit, 0, 9);
}

bool IsMultiple(Extended unit, int of) { return std::fmod(unit, static_cast<Extended>(of)) == 0; }

class ScalePainter {
 public:
  ScalePainter(Raster& screen, const TickDrawer& tick, const LabelCorner& corner)
      : screen_(screen), tick_(tick), corner_(corner) {}

  void Unit(Extended unit, int pixel) {
    const bool fifth = IsMultiple(unit, 5);
    if (fifth && IsMultiple(unit, 10)) Label(WholeNumberText(unit / 10), pixel);
    tick_(pixel, fifth);
  }

  // All units from low to high (whole numbers) on one pixel.
  void Units(Extended low, Extended high, int pixel) {
    const bool fifth = std::floor(high / 5) * 5 >= low;
    const Extended first = std::ceil(low / 10);
    const Extended last = std::floor(high / 10);
    if (last - first + 1 > kSeparateLabelLimit) {
      LabelUnion(first, last, pixel);
    } else {
      // Counted, not stepped: beyond 2^64 adding one to a label changes nothing, and a
      // loop waiting for it to pass the last one would never end.
      const int count = static_cast<int>(last - first) + 1;
      for (int k = 0; k < count; ++k) Label(WholeNumberText(first + k), pixel);
    }
    tick_(pixel, fifth);
  }

 private:
  void Label(const std::string& text, int pixel) {
    const ScreenPoint at = corner_(pixel, static_cast<int>(text.size()));
    screen_.OutText(at.x, at.y, text);
  }

  // The labels first..last (many) overlap on one pixel; what they leave on the screen is,
  // for every length and character place, the glyphs of every character that occurs
  // there among them. Labels of many lengths put their characters on the same cells, so
  // the glyphs of each cell are gathered first and drawn once: glyphs only ever light
  // pixels, so the union drawn once is what drawing each would leave.
  void LabelUnion(Extended first, Extended last, int pixel) {
    overlays_.clear();
    if (first < 0) Magnitudes(std::max<Extended>(1, -last), -first, true, pixel);
    if (first <= 0 && last >= 0) Label("0", pixel);
    if (last >= 1) Magnitudes(std::max<Extended>(1, first), last, false, pixel);
    for (const auto& [cell, glyph] : overlays_) screen_.DrawGlyph(cell.first, cell.second, glyph);
  }

  void Overlay(int x, int y, const Glyph& glyph) {
    Glyph& overlay = overlays_[{x, y}];
    for (std::size_t row = 0; row < overlay.size(); ++row) overlay[row] |= glyph[row];
  }

  void Magnitudes(Extended low, Extended high, bool negative, int pixel) {
    const int lowLength = DecimalLength(low);
    const int highLength = DecimalLength(high);
    for (int length = lowLength; length <= highLength; ++length) {
      const Extended from = std::max(low, std::pow(10.0L, length - 1));
      const Extended to = std::min(high, std::pow(10.0L, length) - 1);
      if (from <= to) SameLength(from, to, length, negative, pixel);
    }
  }

  void SameLength(Extended low, Extended high, int digits, bool negative, int pixel) {
    const int length = digits + (negative ? 1 : 0);
    const ScreenPoint corner = corner_(pixel, length);
    // Only the character places that can show in the viewport are worth drawing.
    const int width = screen_.GetViewport().x2 - screen_.GetViewport().x1;
    const int firstPlace = std::max(0, (-corner.x) / kCell - 1);
    const int lastPlace = std::min(length - 1, (width - corner.x) / kCell + 1);
    // The power of ten of each place (the sign's place has the one above the first
    // digit's), divided down from the first place drawn.
    Extended block = std::pow(10.0L, length - 1 - firstPlace);
    // Once a place shows every digit, every place after it does too: its blocks are ten
    // times finer.
    bool everyDigit = false;
    for (int place = firstPlace; place <= lastPlace; ++place, block /= 10) {
      const int x = corner.x + place * kCell;
      if (negative && place == 0) {
        Overlay(x, corner.y, GlyphFor('-'));
        continue;
      }
      if (!everyDigit) {
        const Extended lowBlock = std::floor(low / block);
        const Extended highBlock = std::floor(high / block);
        everyDigit = highBlock - lowBlock >= 9;
        if (!everyDigit) {
          const int lowDigit = LastDigit(lowBlock);
          for (int k = 0; k <= static_cast<int>(highBlock - lowBlock); ++k) {
            Overlay(x, corner.y, GlyphFor(static_cast<std::uint8_t>('0' + (lowDigit + k) % 10)));
          }
          continue;
        }
      }
      Overlay(x, corner.y, everyDigit_);
    }
  }

  static Glyph EveryDigit() {
    Glyph overlay{};
    for (char digit = '0'; digit <= '9'; ++digit) {
      const Glyph& glyph = GlyphFor(static_cast<std::uint8_t>(digit));
      for (std::size_t row = 0; row < overlay.size(); ++row) overlay[row] |= glyph[row];
    }
    return overlay;
  }

  Raster& screen_;
  const TickDrawer& tick_;
  const LabelCorner& corner_;
  std::map<std::pair<int, int>, Glyph> overlays_;  // by cell corner
  const Glyph everyDigit_ = EveryDigit();
};

}  // namespace

void DrawScale(Raster& screen, const ScaleAxis& axis, const TickDrawer& tick, const LabelCorner& corner,
               Extended unitByUnitLimit) {
  ScalePainter painter(screen, tick, corner);
  // Labels are placed by their top-left corners, which the axis computes.
  screen.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  const auto inside = [&](Extended position) {
    return axis.direction > 0 ? position < axis.limit : position > axis.limit;
  };
  const Extended first = std::ceil(axis.origin);
  Extended position = axis.base + axis.direction * (first - axis.origin) * axis.scale;
  const Extended units = std::fabs(axis.limit - position) / axis.scale;

  if (!(units > unitByUnitLimit)) {
    // Unit by unit: the position advances by the scale, as the edge is walked.
    Extended unit = first;
    for (Extended step = 0; inside(position) && step <= units + 1; step += 1) {
      painter.Unit(unit, NintInt16(position));
      position += axis.direction * axis.scale;
      unit += 1;
    }
    return;
  }

  // Pixel by pixel: the units whose position rounds to a pixel form one run. At the
  // smallest scales the units run past the largest real before the edge; the last one
  // is then the largest real, and the pixel that reaches it ends the walk.
  const Extended last = std::min(
      std::ceil(axis.origin + axis.direction * (axis.limit - axis.base) / axis.scale) - 1, LDBL_MAX);
  Extended low = first;
  int pixel = NintInt16(position);
  // Beyond 2^64 the units of neighbouring pixels may not tell apart, so the walk ends at
  // the edge rather than waiting for the units to run out.
  const auto beyond = [&](int at) { return axis.direction * (at - axis.limit) > 1; };
  for (; low <= last && !beyond(pixel); pixel += axis.direction) {
    const Extended edge = axis.direction * (pixel - axis.base) + 0.5L;
    const Extended next = std::ceil(axis.origin + edge / axis.scale);
    const Extended high = std::min(next - 1, last);
    if (low <= high) painter.Units(low, high, pixel);
    low = std::max(low, next);
  }
}

}  // namespace pondra
