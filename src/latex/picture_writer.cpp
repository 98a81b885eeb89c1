#include "latex/picture_writer.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "latex/curve_output.h"
#include "latex/keywords.h"
#include "latex/line_output.h"
#include "latex/picture_box.h"
#include "model/bezier_dots.h"
#include "model/latex_slopes.h"
#include "model/number_format.h"
#include "platform/file_system.h"

namespace pondra {
namespace {

// Texts this long go on a line of their own.
constexpr std::size_t kLongText = 50;

std::string_view Name(KeywordIndex index) { return KeywordOf(index).name; }

std::string_view Switch(bool on) { return on ? "{\\on}" : "{\\off}"; }

// The output mode: emTeX on, off, or pict2e, which a reader that knows only on and off
// takes for off, plain LaTeX.
std::string ModeSwitch(OutputMode mode) {
  return mode == OutputMode::Pict2e ? Join("{", kPict2eMode, "}") : std::string(Switch(mode == OutputMode::EmTex));
}

// The head of an arrow written as a tiny LaTeX vector at the end point.
std::string Arrowhead(Extended x, Extended y, LatexSlope slope, int decimals) {
  return Join("\\put", Pair(x, y, decimals), "{\\vector(", FormatI(slope.x), ",", FormatI(slope.y), "){0.2}}");
}

// A text read from more than one line keeps its line ends, written as the file's own.
std::string WrittenText(const std::string& text) {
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
  if (!HasWildcard(path)) return {};
  return Failure{EINVAL, "cannot write " + path + ": a file name cannot hold * or ?", "* or ? in the name"};
}

class FileWriter {
 public:
  FileWriter(PictureText& out, const Settings& settings, const Document& document, Extended originX,
             Extended originY)
      : out_(out), settings_(settings), document_(document), originX_(originX), originY_(originY) {}

  void Header() {
    out_.WriteLine("%Pondra Options");
    out_.WriteLine(Join(Name(kGrade), Switch(settings_.AnyLines)));
    out_.WriteLine(Join(Name(kEmlines), ModeSwitch(document_.Mode)));
    out_.WriteLine(Join(Name(kBeziermacro), Switch(document_.UseBezierSty)));
    out_.WriteLine(Join(Name(kReduce), Switch(document_.Reduce)));
    out_.WriteLine(Join(Name(kSnapping), Switch(settings_.SnapOn)));
    out_.WriteLine(Join(Name(kQuality), "{", FormatR(document_.Quality), "}"));
    out_.WriteLine(Join(Name(kGraddiff), "{", FormatFineR(document_.GradeDifference), "}"));
    out_.WriteLine(Join(Name(kSnapasp), "{", FormatI(settings_.SnapAspect), "}"));
    out_.WriteLine(Join(Name(kZoom), "{", FormatR(settings_.ZoomFactor), "}"));
    if (Emtex()) out_.WriteLine(Join("\\special{em:linewidth ", document_.LineThickness, "}"));
  }

  // The file's header lines in their order, the unit length and line thickness in the
  // places where the file set them.
  void KeptLines(const PictureFrame& frame) {
    for (std::size_t i = 0; i <= frame.headerLines.size(); ++i) {
      const bool unit = frame.unitLengthAt == i;
      const bool thickness = frame.lineThicknessAt == i;
      if (thickness && frame.thicknessFirst) LineThickness(frame.lineThicknessEnd);
      if (unit) UnitLength(frame.unitLengthEnd);
      if (thickness && !frame.thicknessFirst) LineThickness(frame.lineThicknessEnd);
      if (i < frame.headerLines.size()) out_.WriteLine(frame.headerLines[i]);
    }
  }

  void Lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) out_.WriteLine(line);
  }

  void UnitLength(std::string_view end) { out_.WriteLine(Join("\\unitlength ", document_.UnitLength, end)); }
  void LineThickness(std::string_view end) {
    out_.WriteLine(Join("\\linethickness{", document_.LineThickness, "}", end));
  }

  // The settings the file did not place, where it did not leave them to its document,
  // and the box.
  void Preamble(const PictureFrame& frame, std::string_view boxPairs) {
    if (!frame.unitLengthAt && !frame.unitLengthOmitted) UnitLength({});
    if (!frame.lineThicknessAt && !frame.lineThicknessOmitted) LineThickness({});
    out_.WriteLine(Join("\\begin{picture}", boxPairs));
  }

  void Object(const PictureObject& object) {
    decimals_ = object.decimals;
    std::visit(Overloaded{
                   [this](const Text& text) {
                     out_.Write(Join(At(text.at), "\\makebox(0,0)[", text.justification, "]"));
                     const std::string written = WrittenText(text.text);
                     if (written.size() >= kLongText) out_.EndLine();
                     out_.WriteLine(Join("{", written, "}}"));
                   },
                   [this](const Box& box) { WriteBox(box); },
                   [this](const Line& line) { WriteStraight(line); },
                   [this](const Circle& circle) {
                     SegmentWriter segments = Segments();
                     WriteCircle(segments, circle, decimals_);
                   },
                   [this](const Oval& oval) {
                     out_.WriteLine(Join(At(oval.centre), "\\oval", Pair(oval.size.width, oval.size.height, decimals_),
                                         "[", oval.part, "]}"));
                   },
                   [this](const Verbatim& kept) { out_.WriteLine(WrittenText(kept.text)); },
                   [this](const Put& put) { out_.WriteLine(Join(At(put.at), WrittenText(put.text), "}")); },
                   [this](const Bezier& curve) { WriteCurve(curve); },
               },
               AsWritten(object));
  }

  void Close(std::string_view rest) { out_.WriteLine(Join("\\end{picture}", rest)); }

 private:
  SegmentWriter Segments() { return SegmentWriter{out_, document_, counter_}; }
  bool Emtex() const { return document_.Mode == OutputMode::EmTex; }
  bool Pict2e() const { return document_.Mode == OutputMode::Pict2e; }

  // "\\put(x,y){", the opening of a command placed at the point.
  std::string At(Point point) const { return Join("\\put", Pair(point.x, point.y, decimals_), "{"); }

  void WriteBox(const Box& box) {
    const std::string at = At(box.corner);
    if (box.filled) {
      out_.WriteLine(
          Join(at, "\\rule{", Number(box.size.width), "\\unitlength}{", Number(box.size.height), "\\unitlength}}"));
      return;
    }
    const std::string size = Pair(box.size.width, box.size.height, decimals_);
    if (box.dashed) {
      out_.Write(Join(at, "\\dashbox{", Number(box.dashLength), "}", size, "[", box.justification, "]"));
    } else {
      out_.Write(Join(at, "\\framebox", size, "[", box.justification, "]"));
    }
    if (box.text.size() >= kLongText) out_.EndLine();
    out_.WriteLine(Join("{", WrittenText(box.text), "}}"));
  }

  void WriteStraight(const Line& line) {
    const char* command = line.arrow ? "\\vector(" : "\\line(";
    if (!line.anySlope) {
      out_.WriteLine(Join(At(line.start), command, FormatI(line.slopeX), ",", FormatI(line.slopeY), "){",
                          Number(line.length), "}}"));
      return;
    }
    const Extended x = line.start.x, y = line.start.y, x2 = line.end.x, y2 = line.end.y;
    if (Pict2e()) {
      // pict2e draws any slope, arrowhead and all: no comment line, no approximation.
      out_.WriteLine(Join(line.arrow ? kPict2eVector : kPict2eLine, Pair(x, y, decimals_), Pair(x2, y2, decimals_)));
      return;
    }
    if (line.arrow) {
      out_.WriteLine(Join("%\\vector", Pair(x, y, decimals_), Pair(x2, y2, decimals_)));
      out_.WriteLine(Arrowhead(x2, y2, NearestLatexSlope(x2 - x, y2 - y, true), decimals_));
    } else if (!Emtex()) {
      out_.WriteLine(Join("%\\emline", Pair(x, y, decimals_), Pair(x2, y2, decimals_)));
    }
    SegmentWriter segments = Segments();
    segments.curX = x;
    segments.curY = y;
    // The one \emline of emTeX mode is the line itself; LaTeX's staircase only draws it.
    if (Emtex()) segments.decimals = decimals_;
    WriteSegment(segments, x2, y2);
    if (line.arrow || !Emtex()) out_.WriteLine("%\\end");
  }

  void WriteCurve(const Bezier& curve) {
    if (curve.arrow) {
      out_.WriteLine(Join("%\\bezvec{", FormatN(curve.pointCount), "}", Points(curve)));
      out_.WriteLine(Arrowhead(curve.end.x, curve.end.y, ArrowheadSlope(curve, grid_), decimals_));
      if (Pict2e() || document_.UseBezierSty) {
        out_.WriteLine(Pict2e() ? Join("\\qbezier", Points(curve)) : BezierLine(curve));
        out_.WriteLine("%\\end");
      } else {
        Approximate(curve);
      }
    } else if (Pict2e()) {
      // The count is kept in the comment: given one, pict2e would fall back to LaTeX's
      // dotted curves, which fill TeX's memory.
      out_.WriteLine(Join("%", BezierLine(curve)));
      out_.WriteLine(Join("\\qbezier", Points(curve)));
      out_.WriteLine("%\\end");
    } else if (document_.UseBezierSty) {
      out_.WriteLine(BezierLine(curve));
    } else {
      out_.WriteLine(Join("%", BezierLine(curve)));
      Approximate(curve);
    }
  }

  std::string Points(const Bezier& curve) const {
    return Join(Pair(curve.start.x, curve.start.y, decimals_), Pair(curve.control.x, curve.control.y, decimals_),
                Pair(curve.end.x, curve.end.y, decimals_));
  }

  std::string BezierLine(const Bezier& curve) const {
    return Join("\\bezier{", FormatN(curve.pointCount), "}", Points(curve));
  }

  void Approximate(const Bezier& curve) {
    SegmentWriter segments = Segments();
    WriteBezierApproximation(segments, curve);
    out_.WriteLine("%\\end");
  }

  // The object as its file gives it back: its points relative to the file's origin, every
  // number as it is written. Approximations, arrowheads and slopes are worked out from
  // these, so that the file read back writes the same lines again.
  Shape AsWritten(const PictureObject& object) const {
    const auto number = [this](Extended value) { return WrittenValue(value, decimals_); };
    const auto point = [&](Point p) { return Point{number(p.x - originX_), number(p.y - originY_)}; };
    const auto size = [&](Size s) { return Size{number(s.width), number(s.height)}; };
    Shape shape = object.shape;
    std::visit(Overloaded{
                   [&](Text& text) { text.at = point(text.at); },
                   [&](Box& box) {
                     box.corner = point(box.corner);
                     box.size = size(box.size);
                     box.dashLength = number(box.dashLength);
                   },
                   [&](Line& line) {
                     line.start = point(line.start);
                     if (line.anySlope) {
                       line.end = point(line.end);
                     } else {
                       line.length = number(line.length);
                     }
                   },
                   [&](Circle& circle) {
                     circle.centre = point(circle.centre);
                     circle.radius = number(2 * circle.radius) / 2;  // the file gives the diameter
                   },
                   [&](Oval& oval) {
                     oval.centre = point(oval.centre);
                     oval.size = size(oval.size);
                   },
                   [](Verbatim&) {},
                   [&](Put& put) { put.at = point(put.at); },
                   [&](Bezier& curve) {
                     curve.start = point(curve.start);
                     curve.control = point(curve.control);
                     curve.end = point(curve.end);
                     curve.pointCount = WrittenWhole(curve.pointCount);
                   },
               },
               shape);
    return shape;
  }

  // A number of the object being written, in its decimals.
  std::string Number(Extended value) const { return FormatKept(value, decimals_); }

  PictureText& out_;
  const Settings& settings_;  // the header's lines of the view
  const Document& document_;
  // A Bezier vector's arrowhead follows the curve's last dots as the start-up view shows
  // them, whatever the view at the time: the same picture always writes the same file.
  const PixelGrid grid_ = FileGrid();
  Extended originX_;
  Extended originY_;
  int decimals_ = 0;
  std::int16_t counter_ = 0;
};

// The document as the header gives it back: the approximations follow the quality and
// grade difference the file states, so that it writes the same lines again.
Document AsWritten(const Document& document) {
  Document written = document;
  written.Quality = WrittenValue(document.Quality, 2);
  written.GradeDifference = WrittenValue(document.GradeDifference, 6);
  return written;
}

void WritePicture(PictureText& out, const Picture& picture, const Settings& settings, const WriteRequest& request) {
  const Document document = AsWritten(picture.document);
  const bool macro = request.macro;
  // A macro's objects are written from its lower-left corner.
  const Extent box = macro ? BoundingBox(picture.objects) : Extent{.minX = 0, .minY = 0};
  const PictureFrame noFrame;
  const PictureFrame& frame = macro ? noFrame : picture.frame;
  FileWriter writer(out, settings, document, box.minX, box.minY);
  writer.Header();
  writer.KeptLines(frame);
  const ObjectList& objects = picture.objects;
  const std::string_view next = objects.empty()                   ? std::string_view()
                                : objects.front().Is<Verbatim>() ? std::string_view(objects.front().As<Verbatim>().text)
                                                                  : std::string_view("\\");
  writer.Preamble(frame, WithOffsetBefore(macro ? Pair(box.maxX - box.minX, box.maxY - box.minY)
                                                : PictureBoxPairs(picture, request.unchanged),
                                          next));
  for (const PictureObject& object : objects) writer.Object(object);
  writer.Close(frame.endLineRest);
  writer.Lines(frame.trailerLines);
}

}  // namespace

std::string PictureFileText(const Picture& picture, const Settings& settings, const WriteRequest& request) {
  PictureText out;
  WritePicture(out, picture, settings, request);
  return out.Text();
}

Result WritePictureFile(const std::string& path, const Picture& picture, const Settings& settings,
                        const WriteRequest& request) {
  if (Result refused = RefuseWildcards(path); !refused) return refused;
  TextFileWriter file;
  if (Result created = file.Create(path, request.userOnly); !created) return created;
  {
    PictureText out(file);
    WritePicture(out, picture, settings, request);
  }
  return file.Commit();
}

Result WritePictureFile(const std::string& path, const std::string& text) {
  if (Result refused = RefuseWildcards(path); !refused) return refused;
  TextFileWriter file;
  if (Result created = file.Create(path); !created) return created;
  file.Write(text);
  return file.Commit();
}

}  // namespace pondra
