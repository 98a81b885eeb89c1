#pragma once
// The geometry of a picture: points, sizes and rectangles in picture units, y upwards.

#include <algorithm>

#include "model/numbers.h"

namespace pondra {

struct Point {
  Extended x = 0;
  Extended y = 0;
  bool operator==(const Point&) const = default;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

// A width and a height; either may be negative where a file gave it so, and the shape
// then reaches from its corner to the left or downwards.
struct Size {
  Extended width = 0;
  Extended height = 0;
  bool operator==(const Size&) const = default;
};

// The points between two corners, the edges included.
struct Rectangle {
  Point low;
  Point high;

  // The rectangle from the corner across the size, whichever way the size points.
  static Rectangle Spanned(Point corner, Size size) {
    return {{std::min(corner.x, corner.x + size.width), std::min(corner.y, corner.y + size.height)},
            {std::max(corner.x, corner.x + size.width), std::max(corner.y, corner.y + size.height)}};
  }
  static Rectangle Between(Point a, Point b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }

  bool Holds(Point point) const {
    return low.x <= point.x && point.x <= high.x && low.y <= point.y && point.y <= high.y;
  }
  bool Holds(const Rectangle& other) const { return Holds(other.low) && Holds(other.high); }
  // Whether the two share a point, their edges included.
  bool Meets(const Rectangle& other) const {
    return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y;
  }
  bool operator==(const Rectangle&) const = default;
};

}  // namespace pondra
