#pragma once
// The objects a picture is made of, the list that holds them, and the picture: the list
// with what its file held around it.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/bounded_string.h"
#include "model/document.h"
#include "model/numbers.h"

namespace pondra {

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

// One object, a plain value: copied, compared and stored like a number. The common part
// comes first; of the members after it each kind uses only its own (see each group), and
// nothing reads another kind's.
struct PictureObject {
  Extended x = 0;   // reference point, lower-left corner, start point or centre
  Extended y = 0;
  Extended x2 = 0;  // width and height, end point or control point
  Extended y2 = 0;
  bool picked = false;
  ObjectKind kind = ObjectKind::Text;

  // Text, Put, Verbatim, Box: at most kTextLength characters, unless read as it stands.
  std::string text{};
  std::string justification{};  // horizontal l/r/c, then vertical t/b/c
  // Box (filled also for Circle: a disc).
  bool dashed = false;
  bool filled = false;
  Extended dashLength = 0;
  // Line, Vector: a LaTeX line's slope and length; an any-slope line has only its ends.
  bool anySlope = false;
  std::int16_t slopeX = 0;
  std::int16_t slopeY = 0;
  Extended length = 0;
  // Circle.
  Extended radius = 0;
  // Oval: the lower-left corner, always (x - x2/2, y - y2/2), and the part letters.
  Extended cornerX = 0;
  Extended cornerY = 0;
  std::string part{};
  // Bezier, BezierVector: the end point and the number of points.
  Extended x3 = 0;
  Extended y3 = 0;
  Extended pointCount = 0;
  // Read with numbers finer than the editor's two decimals: written with this many (at
  // most six), so that a picture from elsewhere comes back where it was; 0 for the
  // editor's own. A change to the object ends it.
  std::uint8_t decimals = 0;

  // Stores a text typed or read for editing, cut to kTextLength.
  void SetText(std::string_view content) { text = Bounded(content, kTextLength); }

  bool operator==(const PictureObject&) const = default;
};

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
void MoveObject(PictureObject& object, Extended dx, Extended dy);

// Four points for every picture unit of a Bezier curve's control polygon: the count a
// curve gets when it is drawn, or read without one.
Extended BezierPointCount(const PictureObject& curve);

}  // namespace pondra
