#include "latex/line_output.h"

#include <algorithm>
#include <cmath>

#include "model/number_format.h"

namespace pondra {
namespace {

// The longest offset along the shorter axis between two pieces of a staircase, and the
// movement below which the Reduce filter does not even look at the slopes.
constexpr Extended kStepLimit = 0.12L;
constexpr Extended kMinimumMovement = 0.01L;
// TeX counts no further than this; a longer staircase is written with this many pieces,
// which also keeps the conversion of the count to an integer well defined.
constexpr Extended kLargestPieceCount = 2147483647.0L;

// The next \emline point number. The save's counter is 16 bits wide; going past 32767
// wraps around instead of overflowing.
std::int16_t NextPoint(std::int16_t& counter) {
  counter = static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint16_t>(counter) + 1u));
  return counter;
}

void WriteEmLine(SegmentWriter& writer, Extended x, Extended y) {
  PictureText& out = writer.out;
  NumberText number;
  const int decimals = writer.decimals;
  out.Write("\\emline{");
  out.Write(FormatKept(writer.curX, decimals, number));
  out.Write("}{");
  out.Write(FormatKept(writer.curY, decimals, number));
  out.Write("}{");
  out.Write(FormatI(NextPoint(writer.counter)));
  out.Write("}{");
  out.Write(FormatKept(x, decimals, number));
  out.Write("}{");
  out.Write(FormatKept(y, decimals, number));
  out.Write("}{");
  out.Write(FormatI(NextPoint(writer.counter)));
  out.WriteLine("}");
}

// The start of a \put or \multiput: the current point.
void WritePosition(SegmentWriter& writer, const char* command) {
  NumberText number;
  writer.out.Write(command);
  writer.out.Write(FormatR(writer.curX, number));
  writer.out.Write(",");
  writer.out.Write(FormatR(writer.curY, number));
  writer.out.Write(")");
}

// The \line piece of a staircase or a single line, ending the line: along x when
// horizontal, else along y.
void WriteLinePiece(PictureText& out, bool horizontal, int sx, int sy, Extended length) {
  out.Write("{\\line(");
  out.Write(horizontal ? FormatI(sx) + ",0" : "0," + FormatI(sy));
  NumberText number;
  out.Write("){");
  out.Write(FormatR(length, number));
  out.WriteLine("}}");
}

void WriteLatexSegment(SegmentWriter& writer, Extended x, Extended y) {
  const Extended dx = x - writer.curX;
  const Extended dy = y - writer.curY;
  const int sx = Sign(dx);
  const int sy = Sign(dy);
  const Extended e = std::min(std::fabs(dx), std::fabs(dy));
  // A segment that is no number on one axis gets no staircase: it could not be counted.
  if (e <= kStepLimit || std::isnan(dx) || std::isnan(dy)) {
    const bool horizontal = std::fabs(dy) < std::fabs(dx);
    WritePosition(writer, "\\put(");
    WriteLinePiece(writer.out, horizontal, sx, sy, horizontal ? std::fabs(dx) : std::fabs(dy));
    return;
  }
  // e > 0.12, so k is at least 2 and never divides by zero.
  const Extended pieces = e / kStepLimit + 0.5L;
  const Extended k =
      pieces >= kLargestPieceCount ? kLargestPieceCount : static_cast<Extended>(RoundHalfEven(pieces));
  const Extended stepX = dx / k;
  const Extended stepY = dy / k;
  const bool horizontal = std::fabs(stepY) < std::fabs(stepX);
  WritePosition(writer, "\\multiput(");
  NumberText number;
  writer.out.Write("(");
  writer.out.Write(FormatR(stepX, number));
  writer.out.Write(",");
  writer.out.Write(FormatR(stepY, number));
  writer.out.Write("){");
  writer.out.Write(FormatI(static_cast<long long>(k)));
  writer.out.Write("}");
  WriteLinePiece(writer.out, horizontal, sx, sy, horizontal ? std::fabs(stepX) : std::fabs(stepY));
}

// Whether Reduce keeps the edge from the current point to the pending one, given the
// next sample: only where the polygon turns by more than GradeDifference.
bool EdgeTurns(const SegmentWriter& writer, Extended x, Extended y) {
  if (!(std::fabs(x - writer.curX) > kMinimumMovement && std::fabs(y - writer.curY) > kMinimumMovement)) {
    return false;
  }
  const Extended run1 = writer.prevX - writer.curX;
  const Extended run2 = x - writer.prevX;
  // A vertical edge next to one that is not (both cannot be vertical once the sample
  // has moved in x): the slopes differ, so the corner is kept.
  if (run1 == 0 || run2 == 0) return true;
  const Extended s1 = (writer.prevY - writer.curY) / run1;
  const Extended s2 = (y - writer.prevY) / run2;
  return std::fabs(s1 - s2) > writer.document.GradeDifference;
}

}  // namespace

int Sign(Extended value) { return value < 0 ? -1 : 1; }

void WriteSegment(SegmentWriter& writer, Extended x, Extended y) {
  if (writer.document.Mode == OutputMode::EmTex) {
    WriteEmLine(writer, x, y);
  } else {
    WriteLatexSegment(writer, x, y);
  }
  writer.curX = x;
  writer.curY = y;
}

void PolylineStep(SegmentWriter& writer, Extended t, Extended x, Extended y, Extended step) {
  // The first sample only becomes the pending point: there is no edge to it yet.
  if (t != step && (!writer.document.Reduce || EdgeTurns(writer, x, y))) {
    WriteSegment(writer, writer.prevX, writer.prevY);
  }
  writer.prevX = x;
  writer.prevY = y;
}

}  // namespace pondra
