/*
 * Reads a picture or macro file in two phases over one scanner. Header lines set the Settings
 * until \begin{picture}; the picture's size is then read and dropped, and each line up to
 * \end{picture} becomes an object appended to the caller's list. In a macro read every object is
 * shifted by the view origin. Each object is drawn through the optional drawer and appended only
 * while no scan error is recorded. The first error is returned and makes every later read do
 * nothing, and objects appended before it stay in the list.
 */
#include "files/picture_reader.h"

#include <cstdio>
#include <memory>

#include "files/keywords.h"
#include "files/number_format.h"
#include "model/bounded_string.h"

namespace pondra {
namespace {

constexpr std::size_t kGroupLength = 255;
// A \put argument holds a text of up to 255 characters and the command around it, so
// that every text the editor writes also reads back.
constexpr std::size_t kPutArgumentLength = 1024;

// Holds references to the request, settings, list and drawer it was built with, so it is used only
// within ReadPictureText's call, while all of them are alive.
class PictureReader {
 public:
  PictureReader(ScanInput input, const ReadRequest& request, Settings& settings, ObjectList& objects,
                const ObjectDrawer& draw)
      : scan_(std::move(input)), request_(request), settings_(settings), objects_(objects), draw_(draw) {}

  std::optional<ScanError> Read() {
    scan_.Start();
    HeaderPhase();
    if (!scan_.Failed()) {
      Extended width = 0, height = 0;
      scan_.ReadPair(width, height);  // the size is computed anew when the picture is written
    }
    ObjectPhase();
    return scan_.Error();
  }

 private:
  // Option words are looked up in the option range; unknown ones, and \begin, which lies outside
  // it, come back as kUnknownObject.
  void HeaderPhase() {
    for (;;) {
      scan_.GetToken();
      if (scan_.Failed()) return;
      int index = LookupKeyword(scan_.Token(), true).index;
      const bool kept = index == kUnitlength || index == kSpecial || index == kLinethickness;
      // A recompile keeps only the unit, the \special line width and \linethickness; every other
      // setting line is passed over like an unknown one, so the editor's current values stay.
      if (request_.recompile && !kept) index = kUnknownObject;
      const bool begin = scan_.Token() == "\\begin";
      if (index == kUnitlength) {
        UnitLength();
      } else if (index == kUnknownObject && !begin) {
        scan_.SkipRestOfTokenLine();
      } else {
        // The braced argument is scanned as a string, so HeaderGroup reads only inside it, and
        // EndString returns to the file whatever part was left unread.
        const std::string group = scan_.ReadGroup('{', '}', kGroupLength);
        scan_.BeginString(group);
        if (!begin) HeaderGroup(index, group);
        scan_.EndString();
        // A \begin of any other environment is read and passed over; only picture ends the header.
        if (begin && group == "picture") return;
      }
    }
  }

  // The number is written back with two decimals, followed by the lowercase letters of its unit,
  // so 1 followed by mm becomes 1.00mm.
  void UnitLength() {
    std::string unit = FormatR(scan_.ReadNumber());
    while (scan_.Current() == ' ') scan_.NextChar();
    while (scan_.Current() >= 'a' && scan_.Current() <= 'z' && !scan_.Failed()) {
      unit += scan_.Current();
      scan_.NextChar();
    }
    settings_.UnitLength = Bounded(unit, kDimensionLength);
  }

  void HeaderGroup(int index, const std::string& group) {
    switch (index) {
      case kSpecial:
        // The width starts after 13 characters, the 12 of em:linewidth and one separator:
        // em:linewidth 0.4pt gives 0.4pt.
        if (group.find("em:linewidth") != std::string::npos) {
          settings_.LineThickness = Bounded(group.size() > 13 ? group.substr(13) : std::string(), kDimensionLength);
        }
        return;
      case kLinethickness:
        settings_.LineThickness = Bounded(group, kDimensionLength);
        return;
      case kQuality:
        settings_.Quality = scan_.ReadNumber();
        return;
      case kGraddiff:
        settings_.GradeDifference = scan_.ReadNumber();
        return;
      case kZoom:
        settings_.ZoomFactor = scan_.ReadNumber();
        return;
      case kSnapasp:
        settings_.SnapAspect = NintInt16(scan_.ReadNumber());
        return;
      default:
        break;
    }
    // The remaining options hold a command: \on turns the switch on, anything else turns it off.
    scan_.GetToken();
    const bool on = scan_.Token() == "\\on";
    switch (index) {
      case kGrade:
        settings_.AnyLines = on;
        break;
      case kEmlines:
        settings_.EmTexCompatible = on;
        // \pict as the value sets the pict2e mode and, not being \on, clears emTeX compatibility.
        settings_.Pict2e = scan_.Token() == kPict2eMode;
        break;
      case kBeziermacro:
        settings_.UseBezierSty = on;
        break;
      case kReduce:
        settings_.Reduce = on;
        break;
      case kSnapping:
        settings_.SnapOn = on;
        break;
      default:
        scan_.NextChar();
        break;
    }
  }

  // Each token starts a fresh object whose kind is the keyword's kind byte, possibly a marker byte
  // until a case below replaces it; a macro's objects start picked.
  void ObjectPhase() {
    bool finished = false;
    while (!finished && !scan_.Failed()) {
      scan_.GetToken();
      if (scan_.Failed()) return;
      auto object = std::make_unique<PictureObject>();
      const KeywordMatch match = LookupKeyword(scan_.Token(), false);
      object->kind = static_cast<ObjectKind>(match.kind);
      object->picked = request_.macro;
      // \Line and \Vector are outside the table, so they are tested before the switch; their
      // lookup gives the unknown entry.
      if (const std::optional<ObjectKind> kind = Pict2eStraight(scan_.Token())) {
        object->kind = *kind;
        Pict2eLine(*object);
        if (!scan_.Failed()) AppendObject(objects_, std::move(object));
        continue;
      }
      switch (match.index) {
        case kEmline:
          Emline(*object);
          break;
        case kEmlineComment:
        case kVectorComment:
          object->anySlope = true;
          scan_.ReadPair(object->x, object->y);
          scan_.ReadPair(object->x2, object->y2);
          Shift(object->x, object->y);
          Shift(object->x2, object->y2);
          Draw(*object);
          // The LaTeX approximation that follows these comment forms is skipped up to the %\end
          // line, so it is not read as objects too.
          scan_.SkipToEnd("%\\end");
          break;
        case kBezier:
        case kBezierComment:
        case kBezvecComment:
          object->pointCount = scan_.ReadBracedNumber();
          scan_.ReadPair(object->x, object->y);
          scan_.ReadPair(object->x2, object->y2);
          scan_.ReadPair(object->x3, object->y3);
          Shift(object->x, object->y);
          Shift(object->x2, object->y2);
          Shift(object->x3, object->y3);
          Draw(*object);
          scan_.SkipToEnd("%\\end");
          break;
        case kCircleComment:
          object->filled = false;
          scan_.ReadPair(object->x, object->y);
          // The file gives the diameter: {10} becomes radius 5.
          object->radius = scan_.ReadBracedNumber() / 2;
          Shift(object->x, object->y);
          Draw(*object);
          scan_.SkipToEnd("%\\end");
          break;
        case kPut:
          scan_.ReadPair(object->x, object->y);
          Shift(object->x, object->y);
          PutArgument(*object);
          break;
        case kEnd: {
          const std::string group = scan_.ReadGroup('{', '}', kGroupLength);
          finished = group == "picture";
          if (!finished) {
            // Another environment's end has no reading here; it is kept with the rest of
            // its line, like any line the reader does not understand, so that the line
            // is written back as one.
            const std::string taken = scan_.TakeRestOfTokenLine();
            // The taken text starts with the token \end; that part is replaced by \end with its
            // group, which ReadGroup already consumed.
            const std::size_t token = scan_.Token().size();
            KeepAsVerbatim(*object, "\\end{" + group + "}" + (taken.size() > token ? taken.substr(token) : ""));
          }
          break;
        }
        default:
          // A line the reader does not understand, or a command that has no reading
          // outside a \put: the line is kept as it stands.
          KeepAsVerbatim(*object, scan_.TakeRestOfTokenLine());
          break;
      }
      // The \end{picture} object is dropped, as is an object whose reading failed.
      if (!finished && !scan_.Failed()) AppendObject(objects_, std::move(object));
    }
  }

  // pict2e's \Line and \Vector: any slope, the end points in the command.
  static std::optional<ObjectKind> Pict2eStraight(const std::string& token) {
    if (token == kPict2eLine) return ObjectKind::Line;
    if (token == kPict2eVector) return ObjectKind::Vector;
    return std::nullopt;
  }

  void Pict2eLine(PictureObject& object) {
    object.anySlope = true;
    scan_.ReadPair(object.x, object.y);
    scan_.ReadPair(object.x2, object.y2);
    Shift(object.x, object.y);
    Shift(object.x2, object.y2);
    Draw(object);
  }

  void Emline(PictureObject& object) {
    object.anySlope = true;
    object.x = scan_.ReadBracedNumber();
    object.y = scan_.ReadBracedNumber();
    scan_.ReadGroup('{', '}', kGroupLength);  // the point number, given anew on writing
    object.x2 = scan_.ReadBracedNumber();
    object.y2 = scan_.ReadBracedNumber();
    scan_.ReadGroup('{', '}', kGroupLength);
    Shift(object.x, object.y);
    Shift(object.x2, object.y2);
    Draw(object);
  }

  // The whole argument is scanned as a string; its first token chooses the object, and the default
  // case keeps the argument's full text.
  void PutArgument(PictureObject& object) {
    const std::string group = scan_.ReadGroup('{', '}', kPutArgumentLength);
    scan_.BeginString(group);
    scan_.GetToken();
    const KeywordMatch match = LookupKeyword(scan_.Token(), false);
    object.kind = static_cast<ObjectKind>(match.kind);
    switch (match.index) {
      case kMakebox: {
        Extended ignored = 0;
        scan_.ReadPair(ignored, ignored);
        object.justification = scan_.ReadGroup('[', ']', kJustificationLength);
        object.SetText(scan_.ReadGroup('{', '}', kGroupLength));
        Draw(object);
        break;
      }
      case kFramebox:
      case kDashbox: {
        object.filled = false;
        object.dashed = match.index == kDashbox;
        // A dash box carries its dash length in braces before the size; the size goes to x2 and
        // y2, and an empty text is not set.
        if (object.dashed) object.dashLength = scan_.ReadBracedNumber();
        scan_.ReadPair(object.x2, object.y2);
        object.justification = scan_.ReadGroup('[', ']', kJustificationLength);
        const std::string text = scan_.ReadGroup('{', '}', kGroupLength);
        if (!text.empty()) object.SetText(text);
        Draw(object);
        break;
      }
      case kRule:
        object.filled = true;
        object.dashed = false;
        scan_.Expect('{');
        object.x2 = scan_.ReadNumber();
        // Each dimension's unit is passed over by ReadIdentifier; only the numbers are kept as
        // width and height.
        scan_.ReadIdentifier();
        scan_.Expect('}');
        scan_.Expect('{');
        object.y2 = scan_.ReadNumber();
        scan_.ReadIdentifier();
        scan_.Expect('}');
        Draw(object);
        break;
      case kLine:
      case kVector:
        object.anySlope = false;
        scan_.Expect('(');
        object.slopeX = scan_.ReadSlopeDigit();
        scan_.Expect(',');
        object.slopeY = scan_.ReadSlopeDigit();
        scan_.Expect(')');
        object.length = scan_.ReadBracedNumber();
        EndPoint(object);
        Draw(object);
        break;
      case kCircle:
        object.filled = scan_.Current() == '*';
        if (object.filled) scan_.NextChar();
        object.radius = scan_.ReadBracedNumber() / 2;
        Draw(object);
        break;
      case kOval:
        scan_.ReadPair(object.x2, object.y2);
        // x2 and y2 hold the size and the put point is the centre: a put at (10,20) with size
        // (6,4) gives the corner (7,18).
        object.cornerX = object.x - object.x2 / 2;
        object.cornerY = object.y - object.y2 / 2;
        object.part = scan_.ReadGroup('[', ']', kJustificationLength);
        Draw(object);
        break;
      default:
        // Anything else, keywords without a reading here included, is a free \put
        // parameter, written back as it was.
        object.kind = ObjectKind::Put;
        object.SetText(group);
        Draw(object);
        break;
    }
    scan_.EndString();
  }

  // The length is the horizontal extent unless the line is vertical: slope (-2,1) and length 10
  // from (0,0) end at (-10,5); slope (0,-1) and length 4 end 4 below the start.
  static void EndPoint(PictureObject& line) {
    const Extended length = line.length;
    if (line.slopeX != 0) {
      line.x2 = line.slopeX > 0 ? line.x + length : line.x - length;
      line.y2 = line.y + length / std::abs(line.slopeX) * line.slopeY;
    } else {
      line.x2 = line.x;
      line.y2 = line.y + line.slopeY * length;
    }
  }

  // Kept lines are never picked, even in a macro read.
  void KeepAsVerbatim(PictureObject& object, std::string text) {
    object.kind = ObjectKind::Verbatim;
    object.picked = false;
    object.SetText(text);
  }

  void Shift(Extended& x, Extended& y) const {
    if (!request_.macro) return;
    x += request_.offsetX;
    y += request_.offsetY;
  }

  // A drawer is optional, and nothing is drawn once an error is recorded, so a half-read object is
  // not shown.
  void Draw(PictureObject& object) {
    if (draw_ && !scan_.Failed()) draw_(object);
  }

  LatexScanner scan_;
  const ReadRequest& request_;
  Settings& settings_;
  ObjectList& objects_;
  const ObjectDrawer& draw_;
};

}  // namespace

std::optional<ScanError> ReadPictureText(ScanInput input, const ReadRequest& request, Settings& settings,
                                         ObjectList& objects, const ObjectDrawer& draw) {
  return PictureReader(std::move(input), request, settings, objects, draw).Read();
}

std::optional<ScanError> ReadPictureText(std::string content, const ReadRequest& request, Settings& settings,
                                         ObjectList& objects, const ObjectDrawer& draw) {
  return ReadPictureText(ScanInput(std::move(content)), request, settings, objects, draw);
}

// "Line", the number right-aligned in four columns and ": " make an 11-character prefix for
// numbers of up to four digits, so a caretColumn of 11 puts the caret under the line's first
// character.
std::string ScanErrorLine(const ScanError& error) {
  char number[16];
  std::snprintf(number, sizeof number, "%4d", error.lineNumber);
  return "Line " + std::string(number) + ": " + error.line;
}

std::string ScanErrorMessage(const ScanError& error, const std::string& fileName) {
  return error.message + "!" + " in " + fileName;
}

std::string ScanErrorReport(const ScanError& error, const std::string& fileName) {
  // A negative caret column gives no spaces rather than a huge count after the conversion to
  // size_t.
  return ScanErrorLine(error) + "\n" + std::string(static_cast<std::size_t>(std::max(error.caretColumn, 0)), ' ') +
         "^\n" + ScanErrorMessage(error, fileName) + "\n";
}

}  // namespace pondra
