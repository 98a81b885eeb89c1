/*
 * Turns a Picture into the text of a LaTeX picture environment, either gathered into a string or
 * written straight into a file that is committed at the end. WritePicture first works out the
 * extent. For a whole picture that is PictureBox; for a macro it is the bounding box of the
 * written objects, whose lower-left corner becomes the origin. It then drives one FileWriter in a
 * fixed order: the settings header, the kept header lines, the unit length and picture preamble,
 * each written object, the closing line and the kept trailer lines. FileWriter subtracts its
 * origin from every coordinate it writes. Written chooses the objects both for the box and for the
 * output, so the two agree.
 */
#include "files/picture_writer.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "files/curve_output.h"
#include "files/keywords.h"
#include "files/line_output.h"
#include "files/number_format.h"
#include "model/latex_slopes.h"
#include "platform/file_system.h"
#include "screen/bezier_dots.h"

namespace pondra {
namespace {

// Texts this long go on a line of their own.
constexpr std::size_t kLongText = 50;
// The box starts inverted, with its minima at the largest coordinate and its maxima at the
// negation, so the first Take sets all four edges. A box still inverted afterwards (minX > maxX)
// took nothing, which PictureBox tests.
constexpr Extended kBoxStart = kLargestWrittenCoordinate;

std::string_view Name(KeywordIndex index) { return KeywordOf(index).name; }

std::string_view Switch(bool on) { return on ? "{\\on}" : "{\\off}"; }

// The output mode: emTeX on, off, or pict2e, which a reader that knows only on and off
// takes for off, plain LaTeX.
std::string OutputMode(const Settings& settings) {
  // pict2e takes precedence: with Pict2e set, the mode is kPict2eMode in braces, whatever
  // EmTexCompatible holds.
  return settings.Pict2e ? Join("{", kPict2eMode, "}") : std::string(Switch(settings.EmTexCompatible));
}

// Preamble recognises an origin corner by comparing this text with "(0.00,0.00)", so it depends on
// how FormatR prints zero.
std::string Pair(Extended a, Extended b) { return Join("(", FormatR(a), ",", FormatR(b), ")"); }

// The head of an arrow written as a tiny LaTeX vector at the end point.
std::string Arrowhead(Extended x, Extended y, int slopeX, int slopeY) {
  // Only the point and the slope pair vary; the vector's length is always 0.2 units, just enough
  // to draw the head.
  return Join("\\put", Pair(x, y), "{\\vector(", FormatI(slopeX), ",", FormatI(slopeY), "){0.2}}");
}

// A text read from more than one line keeps its line ends, written as the file's own.
std::string TextOf(const PictureObject& object) {
  const std::string& text = object.text;
  // Text without a line end is returned as it is. Otherwise each '\n' becomes "\r\n", so "a\nb" is
  // written as "a\r\nb".
  if (text.find('\n') == std::string::npos) return text;
  std::string lines;
  for (const char c : text) {
    if (c == '\n') lines += '\r';
    lines += c;
  }
  return lines;
}

// A name with a wildcard is a pattern (a folder answered at the prompt becomes
// "folder/*.pic"), never the name of a picture.
Result RefuseWildcards(const std::string& path) {
  // Checked before any file is created, so a pattern never leaves a file behind.
  if (!HasWildcard(path)) return {};
  return Failure{EINVAL, "cannot write " + path + ": a file name cannot hold * or ?", "* or ? in the name"};
}

// A full picture writes every object. A macro writes only picked objects and Verbatim lines.
bool Written(const PictureObject& object, bool macro) {
  return !macro || object.picked || object.kind == ObjectKind::Verbatim;
}

struct Box {
  Extended minX = kBoxStart;
  Extended minY = kBoxStart;
  Extended maxX = -kBoxStart;
  Extended maxY = -kBoxStart;
  bool keptLines = false;  // Verbatim lines, whose extent is unknown

  // Widens the box to include the rectangle from (lowX, lowY) to (highX, highY); callers pass the
  // corners already ordered.
  void Take(Extended lowX, Extended lowY, Extended highX, Extended highY) {
    minX = std::min(minX, lowX);
    minY = std::min(minY, lowY);
    maxX = std::max(maxX, highX);
    maxY = std::max(maxY, highY);
  }
};

// Texts and puts count as their anchor point only, and Verbatim lines only set keptLines. Objects
// left out by Written do not widen the box.
Box BoundingBox(const ObjectList& objects, bool macro) {
  Box box;
  for (const PictureObject& o : objects) {
    if (!Written(o, macro)) continue;
    switch (o.kind) {
      case ObjectKind::Text:
      case ObjectKind::Put:
        box.Take(o.x, o.y, o.x, o.y);
        break;
      case ObjectKind::Box:
        // Of negative size a box reaches from its corner to the left or downwards.
        box.Take(std::min(o.x, o.x + o.x2), std::min(o.y, o.y + o.y2), std::max(o.x, o.x + o.x2),
                 std::max(o.y, o.y + o.y2));
        break;
      case ObjectKind::Line:
      case ObjectKind::Vector:
        box.Take(std::min(o.x, o.x2), std::min(o.y, o.y2), std::max(o.x, o.x2), std::max(o.y, o.y2));
        break;
      case ObjectKind::Circle:
        box.Take(o.x - o.radius, o.y - o.radius, o.x + o.radius, o.y + o.radius);
        break;
      case ObjectKind::Oval:
        // x2 and y2 are the oval's full width and height, so half of each lies on either side of
        // the centre: an oval at (10,10) of size (4,6) spans (8,7) to (12,13).
        box.Take(o.x - o.x2 / 2, o.y - o.y2 / 2, o.x + o.x2 / 2, o.y + o.y2 / 2);
        break;
      case ObjectKind::Bezier:
      case ObjectKind::BezierVector:
        // A quadratic Bézier curve stays within the triangle of its three control points, so their
        // minima and maxima bound it.
        box.Take(std::min({o.x, o.x2, o.x3}), std::min({o.y, o.y2, o.y3}), std::max({o.x, o.x2, o.x3}),
                 std::max({o.y, o.y2, o.y3}));
        break;
      case ObjectKind::Verbatim:
        box.keptLines = true;
        break;
    }
  }
  return box;
}

// Writes the parts of one picture environment; the caller calls Header, KeptLines, Preamble,
// Object for each object and Close, in that order.
class FileWriter {
 public:
  FileWriter(PictureText& out, const Settings& settings, const PixelGrid& grid, Extended originX, Extended originY)
      : out_(out), settings_(settings), grid_(grid), originX_(originX), originY_(originY) {}

  // Writes a comment line, then one line per setting, each a keyword followed by its value. The
  // emTeX line-width special is added only when Emtex() holds.
  void Header() {
    out_.WriteLine("%Pondra Options");
    out_.WriteLine(Join(Name(kGrade), Switch(settings_.AnyLines)));
    out_.WriteLine(Join(Name(kEmlines), OutputMode(settings_)));
    out_.WriteLine(Join(Name(kBeziermacro), Switch(settings_.UseBezierSty)));
    out_.WriteLine(Join(Name(kReduce), Switch(settings_.Reduce)));
    out_.WriteLine(Join(Name(kSnapping), Switch(settings_.SnapOn)));
    out_.WriteLine(Join(Name(kQuality), "{", FormatR(settings_.Quality), "}"));
    out_.WriteLine(Join(Name(kGraddiff), "{", FormatFineR(settings_.GradeDifference), "}"));
    out_.WriteLine(Join(Name(kSnapasp), "{", FormatI(settings_.SnapAspect), "}"));
    out_.WriteLine(Join(Name(kZoom), "{", FormatR(settings_.ZoomFactor), "}"));
    if (Emtex()) out_.WriteLine(Join("\\special{em:linewidth ", settings_.LineThickness, "}"));
  }

  void KeptLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) out_.WriteLine(line);
  }

  // The size, and the lower-left corner where it is not the origin.
  void Preamble(Extended width, Extended height, Extended x, Extended y, const std::string& boxAsWritten) {
    out_.WriteLine(Join("\\unitlength ", settings_.UnitLength));
    out_.WriteLine(Join("\\linethickness{", settings_.LineThickness, "}"));
    // A box the file gave as it was written is repeated as it stands, in place of the computed
    // size and corner.
    if (!boxAsWritten.empty()) {
      out_.WriteLine(Join("\\begin{picture}", boxAsWritten));
      return;
    }
    const std::string corner = Pair(x, y);
    // The corner is left out when it prints as the origin, giving just the size.
    out_.WriteLine(Join("\\begin{picture}", Pair(width, height), corner == "(0.00,0.00)" ? std::string() : corner));
  }

  void Object(const PictureObject& o) {
    // Built once here, although only the kinds placed with \put use it.
    const std::string at = Join("\\put", Pair(o.x - originX_, o.y - originY_), "{");
    const std::string text = TextOf(o);
    switch (o.kind) {
      case ObjectKind::Verbatim:
        out_.WriteLine(text);
        break;
      case ObjectKind::Text:
        out_.Write(Join(at, "\\makebox(0,0)[", o.justification, "]"));
        // A text of kLongText (50) characters or more puts its braced text on a new line after the
        // \makebox.
        if (text.size() >= kLongText) out_.EndLine();
        out_.WriteLine(Join("{", text, "}}"));
        break;
      case ObjectKind::Box:
        WriteBox(o, at, text);
        break;
      case ObjectKind::Line:
      case ObjectKind::Vector:
        WriteStraight(o, at);
        break;
      case ObjectKind::Circle: {
        SegmentWriter segments = Segments();
        // The circle is drawn as segments; WriteCircle is given the origin so that it can shift
        // the centre itself.
        WriteCircle(segments, o, originX_, originY_);
        break;
      }
      case ObjectKind::Oval:
        out_.WriteLine(Join(at, "\\oval", Pair(o.x2, o.y2), "[", o.part, "]}"));
        break;
      case ObjectKind::Put:
        out_.WriteLine(Join(at, text, "}"));
        break;
      case ObjectKind::Bezier:
        if (settings_.Pict2e) {
          // The count is kept in the comment: given one, pict2e would fall back to
          // LaTeX's dotted curves, which fill TeX's memory.
          out_.WriteLine(Join("%", BezierLine(o)));
          out_.WriteLine(Join("\\qbezier", Points(o)));
          out_.WriteLine("%\\end");
        } else if (settings_.UseBezierSty) {
          out_.WriteLine(BezierLine(o));
        } else {
          out_.WriteLine(Join("%", BezierLine(o)));
          Approximate(o);
        }
        break;
      case ObjectKind::BezierVector: {
        // The exact curve always goes into a %\bezvec comment. The arrowhead is a vector at the
        // third point, whose slope ArrowheadSlope chooses on the pixel grid.
        out_.WriteLine(Join("%\\bezvec{", FormatN(o.pointCount), "}", Points(o)));
        const LatexSlope head = ArrowheadSlope(o, grid_);
        out_.WriteLine(Arrowhead(o.x3 - originX_, o.y3 - originY_, head.x, head.y));
        if (settings_.Pict2e || settings_.UseBezierSty) {
          out_.WriteLine(settings_.Pict2e ? Join("\\qbezier", Points(o)) : BezierLine(o));
          out_.WriteLine("%\\end");
        } else {
          Approximate(o);
        }
        break;
      }
    }
  }

  // rest is whatever followed \end{picture} on that line in the file that was read; a macro passes
  // nothing.
  void Close(std::string_view rest) { out_.WriteLine(Join("\\end{picture}", rest)); }

 private:
  SegmentWriter Segments() { return SegmentWriter{out_, settings_, counter_}; }
  // emTeX output needs EmTexCompatible, and it is switched off by pict2e.
  bool Emtex() const { return settings_.EmTexCompatible && !settings_.Pict2e; }

  void WriteBox(const PictureObject& o, const std::string& at, const std::string& text) {
    // A filled box becomes a \rule of its width and height in unit lengths; its text and
    // justification are not written.
    if (o.filled) {
      out_.WriteLine(Join(at, "\\rule{", FormatR(o.x2), "\\unitlength}{", FormatR(o.y2), "\\unitlength}}"));
      return;
    }
    if (o.dashed) {
      out_.Write(Join(at, "\\dashbox{", FormatR(o.dashLength), "}", Pair(o.x2, o.y2), "[", o.justification, "]"));
    } else {
      out_.Write(Join(at, "\\framebox", Pair(o.x2, o.y2), "[", o.justification, "]"));
    }
    if (o.text.size() >= kLongText) out_.EndLine();
    out_.WriteLine(Join("{", text, "}}"));
  }

  void WriteStraight(const PictureObject& o, const std::string& at) {
    const bool vector = o.kind == ObjectKind::Vector;
    const char* command = vector ? "\\vector(" : "\\line(";
    // A line of a LaTeX slope is written with its stored slope pair and length, placed by \put.
    if (!o.anySlope) {
      out_.WriteLine(Join(at, command, FormatI(o.slopeX), ",", FormatI(o.slopeY), "){", FormatR(o.length), "}}"));
      return;
    }
    // The end points are shifted once here and used by all three branches below.
    const Extended x = o.x - originX_, y = o.y - originY_, x2 = o.x2 - originX_, y2 = o.y2 - originY_;
    if (settings_.Pict2e) {
      // pict2e draws any slope, arrowhead and all: no comment line, no approximation.
      out_.WriteLine(Join(vector ? kPict2eVector : kPict2eLine, Pair(x, y), Pair(x2, y2)));
      return;
    }
    // Without pict2e, a vector gets a comment with its exact end points and an arrowhead with the
    // LaTeX slope nearest its direction. A plain line gets an %\emline comment only when emTeX is
    // off. In every case the segments follow.
    if (vector) {
      const LatexSlope head = NearestLatexSlope(x2 - x, y2 - y, true);
      out_.WriteLine(Join("%\\vector", Pair(x, y), Pair(x2, y2)));
      out_.WriteLine(Arrowhead(x2, y2, head.x, head.y));
    } else if (!Emtex()) {
      out_.WriteLine(Join("%\\emline", Pair(x, y), Pair(x2, y2)));
    }
    SegmentWriter segments = Segments();
    segments.curX = x;
    segments.curY = y;
    WriteSegment(segments, x2, y2);
    // %\end closes the comment block above, so it is written exactly when a comment line was.
    if (vector || !Emtex()) out_.WriteLine("%\\end");
  }

  // The three control points, each shifted by the origin.
  std::string Points(const PictureObject& o) const {
    return Join(Pair(o.x - originX_, o.y - originY_), Pair(o.x2 - originX_, o.y2 - originY_),
                Pair(o.x3 - originX_, o.y3 - originY_));
  }

  std::string BezierLine(const PictureObject& o) const {
    return Join("\\bezier{", FormatN(o.pointCount), "}", Points(o));
  }

  // Writes the segment approximation and closes, with %\end, the comment the caller wrote before
  // it.
  void Approximate(const PictureObject& o) {
    SegmentWriter segments = Segments();
    WriteBezierApproximation(segments, o, originX_, originY_);
    out_.WriteLine("%\\end");
  }

  PictureText& out_;
  const Settings& settings_;
  const PixelGrid& grid_;
  Extended originX_;
  Extended originY_;
  std::int16_t counter_ = 0;
};

// A picture's box holds every object, from the origin as far as they reach; below zero
// it reaches down to them, so that no size is negative. Kept lines may draw anywhere, so
// then the box the file gave is the least one.
Box PictureBox(const Picture& picture) {
  // The test relies on the inverted start of Box: an empty result still has minX greater than
  // maxX.
  const Box reached = BoundingBox(picture.objects, false);
  const bool empty = reached.minX > reached.maxX;
  const PictureFrame& frame = picture.frame;
  Box box;
  // With kept lines, the file's box is the starting point, normalised for a negative width or
  // height, and it grows only to take in the objects.
  if (frame.hasBox && reached.keptLines) {
    box.Take(std::min(frame.x, frame.x + frame.width), std::min(frame.y, frame.y + frame.height),
             std::max(frame.x, frame.x + frame.width), std::max(frame.y, frame.y + frame.height));
    if (!empty) box.Take(reached.minX, reached.minY, reached.maxX, reached.maxY);
  } else if (empty) {
    box.Take(0, 0, 0, 0);
  } else {
    // Otherwise the box reaches from the origin: objects spanning (-5,3) to (20,40) give (-5,0) to
    // (20,40), a size of 25 by 40 with corner (-5,0).
    box.Take(std::min<Extended>(0, reached.minX), std::min<Extended>(0, reached.minY), reached.maxX, reached.maxY);
  }
  return box;
}

void WritePicture(PictureText& out, const Picture& picture, const Settings& settings, const WriteRequest& request) {
  const bool macro = request.macro;
  // A macro ignores the picture's frame: no kept header or trailer lines, no box as written and no
  // rest of the end line.
  const Box box = macro ? BoundingBox(picture.objects, true) : PictureBox(picture);
  const PictureFrame noFrame;
  const PictureFrame& frame = macro ? noFrame : picture.frame;
  // A macro's origin is its box's lower-left corner, so its preamble corner is (0,0) and every
  // object is written relative to it; a picture keeps its coordinates.
  const Extended originX = macro ? box.minX : 0;
  const Extended originY = macro ? box.minY : 0;
  FileWriter writer(out, settings, request.grid, originX, originY);
  writer.Header();
  writer.KeptLines(frame.headerLines);
  // The corner is relative to the origin, so for a macro it is always zero.
  writer.Preamble(box.maxX - box.minX, box.maxY - box.minY, box.minX - originX, box.minY - originY,
                  frame.boxAsWritten);
  for (const PictureObject& object : picture.objects) {
    if (Written(object, macro)) writer.Object(object);
  }
  writer.Close(frame.endLineRest);
  writer.KeptLines(frame.trailerLines);
}

}  // namespace

// Gathers the whole text in memory, for callers that need it as a string.
std::string PictureFileText(const Picture& picture, const Settings& settings, const WriteRequest& request) {
  PictureText out;
  WritePicture(out, picture, settings, request);
  return out.Text();
}

Result WritePictureFile(const std::string& path, const Picture& picture, const Settings& settings,
                        const WriteRequest& request) {
  // Wildcards are refused before Create, so a refused name never creates a file.
  if (Result refused = RefuseWildcards(path); !refused) return refused;
  TextFileWriter file;
  if (Result created = file.Create(path); !created) return created;
  {
    PictureText out(file);
    WritePicture(out, picture, settings, request);
  }
  return file.Commit();
}

// Same steps as above for a text that is already made: refuse wildcards, create, write, commit.
Result WritePictureFile(const std::string& path, const std::string& text) {
  if (Result refused = RefuseWildcards(path); !refused) return refused;
  TextFileWriter file;
  if (Result created = file.Create(path); !created) return created;
  file.Write(text);
  return file.Commit();
}

}  // namespace pondra
