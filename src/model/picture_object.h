#pragma once
// The objects a picture is made of, the list that holds them, and the picture: the list
// with what its file held around it.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/bounded_string.h"
#include "model/document.h"
#include "model/geometry.h"
#include "model/numbers.h"
#include "model/style.h"

namespace pondra {

// The kinds of object, by name: a shape and, for a line or a curve, whether it ends in
// an arrowhead.
enum class ObjectKind : std::uint8_t {
  Text = 0,
  Box = 1,
  Line = 2,
  Vector = 3,
  Circle = 4,
  Oval = 5,
  Verbatim = 6,  // a line of LaTeX the loader did not understand, written back unchanged
  Put = 7,
  Bezier = 8,
  BezierVector = 9,
};

inline constexpr std::size_t kTextLength = 255;
inline constexpr std::size_t kJustificationLength = 2;

// A text typed or read for editing, cut to kTextLength.
inline std::string EditableText(std::string_view content) { return Bounded(content, kTextLength); }

// The shapes, one plain struct each. A text, box or put holds at most kTextLength
// characters, unless read as it stands; a justification is horizontal l/r/c, then
// vertical t/b/c.
struct Text {
  Point at{};
  std::string text{};
  std::string justification{};
  bool operator==(const Text&) const = default;
};

// A frame with a text inside (dashed or not), or a filled rule, which has no text.
struct Box {
  Point corner{};  // lower left, where the size is positive
  Size size{};
  std::string text{};
  std::string justification{};
  bool dashed = false;
  bool filled = false;
  Extended dashLength = 0;
  bool operator==(const Box&) const = default;
};

// A line or a vector: of a LaTeX slope pair and length, which its end agrees with, or of
// any slope, given by its ends alone.
struct Line {
  Point start{};
  Point end{};
  bool arrow = false;
  bool anySlope = false;
  std::int16_t slopeX = 0;
  std::int16_t slopeY = 0;
  Extended length = 0;
  bool operator==(const Line&) const = default;
};

// A circle, or a disc where it is filled.
struct Circle {
  Point centre{};
  Extended radius = 0;
  bool filled = false;
  bool operator==(const Circle&) const = default;
};

// An oval about its centre, or the part of it its letters name; its lower-left corner is
// kept as well, always (centre - size/2), as the file gave it.
struct Oval {
  Point centre{};
  Size size{};
  Point corner{};
  std::string part{};
  bool operator==(const Oval&) const = default;
};

// A line of LaTeX the reader did not understand, written back unchanged.
struct Verbatim {
  std::string text{};
  bool operator==(const Verbatim&) const = default;
};

// A \put of a parameter of the user's own, written as it stands.
struct Put {
  Point at{};
  std::string text{};
  bool operator==(const Put&) const = default;
};

// A quadratic Bezier curve, with an arrowhead at its end or without, and the number of
// points LaTeX plots it with.
struct Bezier {
  Point start{};
  Point control{};
  Point end{};
  Extended pointCount = 0;
  bool arrow = false;
  bool operator==(const Bezier&) const = default;
};

using Shape = std::variant<Text, Box, Line, Circle, Oval, Verbatim, Put, Bezier>;

// One object, a plain value: copied, compared and stored like a number. Whatever is done
// to every kind of object is a visit of its shape, so that a new kind left out of one
// fails to compile.
struct PictureObject {
  Shape shape{};
  Style style{};
  // Read with numbers finer than the editor's two decimals: written with this many (at
  // most six), so that a picture from elsewhere comes back where it was; 0 for the
  // editor's own. A change to the object ends it.
  std::uint8_t decimals = 0;

  ObjectKind kind() const;
  template <typename Kind>
  bool Is() const {
    return std::holds_alternative<Kind>(shape);
  }
  template <typename Kind>
  Kind& As() {
    return std::get<Kind>(shape);
  }
  template <typename Kind>
  const Kind& As() const {
    return std::get<Kind>(shape);
  }

  bool operator==(const PictureObject&) const = default;
};

// The text an object shows or writes as it stands: a text's, a box's, a put's parameter
// or a kept line; empty for the other kinds.
const std::string& TextOf(const PictureObject& object);

// What a picture file held around its objects that the reader does not understand,
// kept so that a picture from elsewhere is written back whole.
struct PictureFrame {
  std::vector<std::string> headerLines;  // before \begin{picture}, in order
  std::string endLineRest;               // what followed \end{picture} on its line
  std::vector<std::string> trailerLines;  // the lines after it
  // The box of \begin{picture}(width,height)(x,y), when a file gave one.
  bool hasBox = false;
  Extended width = 0;
  Extended height = 0;
  Extended x = 0;
  Extended y = 0;
  int boxDecimals = 0;  // as an object's decimals: the box written as the file had it
  // That box is not the one the editor gives the objects: the author's, which the
  // picture keeps as it grows.
  bool authorsBox = false;
  // The box as the file wrote it, where it holds TeX's expressions or lengths
  // ((\textwidth,30mm)): written back unchanged.
  std::string boxAsWritten{};
  // The pairs after \begin{picture} in the file as it stands: the file's own when it was
  // read, the ones written at the last save.
  std::string savedBox{};
  // Where the file set the unit length and the line thickness: before the header line of
  // that index, with what ended the line (a "%"). A file that set none the editor reads
  // (it uses its document's, or sets it in a line kept as it stands) gets none written
  // until the user sets one; a picture made in the editor gets both before
  // \begin{picture}.
  std::optional<std::size_t> unitLengthAt{};
  std::optional<std::size_t> lineThicknessAt{};
  std::string unitLengthEnd{};
  std::string lineThicknessEnd{};
  bool thicknessFirst = false;  // read before the unit length, at the same place
  bool unitLengthOmitted = false;
  bool lineThicknessOmitted = false;

  bool operator==(const PictureFrame&) const = default;
};

// The unit length and line thickness are the user's now (an options file, a value typed):
// written, even where the file left them to its document.
inline void StateBothSettings(PictureFrame& frame) {
  frame.unitLengthOmitted = false;
  frame.lineThicknessOmitted = false;
}

// The objects in creation order, which is also the order of drawing and of writing. A
// deque: appending never moves the objects there already, so a million of them grow
// without a second copy, and a reference to one stays good while others are appended.
using ObjectList = std::deque<PictureObject>;

// A whole picture: its objects, what its file held around them, and what it draws
// besides them.
struct Picture {
  ObjectList objects{};
  PictureFrame frame{};
  Document document{};

  bool operator==(const Picture&) const = default;
};

// Adds the vector to every point of the object; sizes, radii and a LaTeX line's slope
// and length stay. A moved object is written as the editor writes numbers.
void MoveObject(PictureObject& object, Point by);

// Four points for every picture unit of a Bezier curve's control polygon: the count a
// curve gets when it is drawn, or read without one.
Extended BezierPointCount(const Bezier& curve);

// Calls the one of the callables that takes the shape.
template <typename... Callables>
struct Overloaded : Callables... {
  using Callables::operator()...;
};
template <typename... Callables>
Overloaded(Callables...) -> Overloaded<Callables...>;

}  // namespace pondra
