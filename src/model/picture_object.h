#pragma once
// The objects a picture is made of, and the list that holds them in creation order,
// which is also the order of drawing and of writing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// An object's text, allocated when a text is first stored; it belongs to its object.
struct TextBlock {
  explicit TextBlock(std::string_view content);
  void Assign(std::string_view content);
  std::string text;  // at most kTextLength characters, unless read as it stands
};

// One object. The common part comes first; of the members after it each kind uses only
// its own (see each group), and nothing reads another kind's.
struct PictureObject {
  Extended x = 0;   // reference point, lower-left corner, start point or centre
  Extended y = 0;
  Extended x2 = 0;  // width and height, end point or control point
  Extended y2 = 0;
  PictureObject* next = nullptr;  // owned by the list
  bool picked = false;
  ObjectKind kind = ObjectKind::Text;

  // Text, Put, Verbatim, Box.
  std::unique_ptr<TextBlock> text;
  std::string justification;  // horizontal l/r/c, then vertical t/b/c
  // Box (filled also for Circle: a disc).
  bool dashed = false;
  bool filled = false;
  Extended dashLength = 0;
  // Line, Vector.
  bool anySlope = false;
  std::int16_t slopeX = 0;
  std::int16_t slopeY = 0;
  Extended length = 0;
  // Circle.
  Extended radius = 0;
  // Oval: the lower-left corner, always (x - x2/2, y - y2/2), and the part letters.
  Extended cornerX = 0;
  Extended cornerY = 0;
  std::string part;
  // Bezier, BezierVector: the end point, the number of points, the arrowhead slope.
  Extended x3 = 0;
  Extended y3 = 0;
  Extended pointCount = 0;
  std::int16_t arrowSlopeX = 0;
  std::int16_t arrowSlopeY = 0;

  // Stores a text, allocating the block on first use; cut to kTextLength.
  void SetText(std::string_view content);
  // Stores a text read from a file as it stands, however long: a line kept unchanged.
  void SetWholeText(std::string_view content);
  void SetJustification(std::string_view letters);
  void SetPart(std::string_view letters);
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
};

// The picture: head to tail through next; the tail's next is always null. Owns its
// objects and releases them without recursion, however long the list.
struct ObjectList {
  ObjectList() = default;
  ObjectList(const ObjectList&) = delete;
  ObjectList& operator=(const ObjectList&) = delete;
  ~ObjectList();

  PictureObject* head = nullptr;
  PictureObject* tail = nullptr;
  PictureFrame frame;
};

// A copy of every member but next, with a text block of its own.
std::unique_ptr<PictureObject> CloneObject(const PictureObject& source);

// Four points for every picture unit of a Bezier curve's control polygon: the count a
// curve gets when it is drawn, or read without one.
Extended BezierPointCount(const PictureObject& curve);

void AppendObject(ObjectList& list, std::unique_ptr<PictureObject> object);
// Moves every object of from, in order, behind the list's last one; from is left empty.
void AppendObjects(ObjectList& list, ObjectList& from);
// Releases every object and forgets the frame: an empty new picture.
void ClearObjectList(ObjectList& list);

}  // namespace pondra
