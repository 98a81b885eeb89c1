#pragma once
// The box of a picture's \begin{picture}: what its objects reach, or the box its file
// gave where that is the author's own choice.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/number_format.h"
#include "model/picture_object.h"

namespace pondra {

// What objects reach, from the least to the greatest coordinates.
struct Extent {
  Extended minX = kLargestWrittenCoordinate;
  Extended minY = kLargestWrittenCoordinate;
  Extended maxX = -kLargestWrittenCoordinate;
  Extended maxY = -kLargestWrittenCoordinate;
  bool keptLines = false;  // Verbatim lines, whose extent is unknown

  void Take(Extended lowX, Extended lowY, Extended highX, Extended highY) {
    minX = std::min(minX, lowX);
    minY = std::min(minY, lowY);
    maxX = std::max(maxX, highX);
    maxY = std::max(maxY, highY);
  }
  void Take(const Rectangle& rectangle) { Take(rectangle.low.x, rectangle.low.y, rectangle.high.x, rectangle.high.y); }
};

// The least rectangle that holds the object; nothing for a kept line, whose extent is
// unknown.
std::optional<Rectangle> Bounds(const PictureObject& object);
// What the objects reach.
Extent BoundingBox(const ObjectList& objects);

// "(a,b)" in two decimals, as the file writes every pair of numbers; in more where they
// were read so (see FormatKept).
std::string Pair(Extended a, Extended b, int decimals = 2);
// "(width,height)", and "(x,y)" where the corner is not the origin, in two decimals, or
// more as above.
std::string BoxPairs(Extended width, Extended height, Extended x, Extended y, int decimals = 2);
// What follows \begin{picture}: the file's pairs of TeX's own as they stood; the pairs in
// the file as it stands where the picture is `unchanged` since it was loaded or saved
// (a recompile, a save with nothing changed); else the box that holds every object.
std::string PictureBoxPairs(const Picture& picture, bool unchanged);

// The pairs, with the offset pair (0,0) where there is none and the line after them
// opens with a parenthesis: TeX, and the reader, would take that line's pair for the
// box's offset.
std::string WithOffsetBefore(std::string pairs, std::string_view nextLine);

// The picture's point (x, y) at the lower-left corner of the box the pairs give: their
// offset pair, (0, 0) without one. An offset in TeX's lengths is no number of units and
// counts as (0, 0) too.
std::pair<Extended, Extended> BoxCorner(std::string_view pairs);

// After a picture is read: whether the box its file gave is the author's, one the editor
// would not have written for its objects, and the pairs the file has.
void NoteFileBox(Picture& picture);
// After the picture is saved: the pairs written are the file's from now on.
void NoteSavedBox(Picture& picture, bool unchanged);

}  // namespace pondra
