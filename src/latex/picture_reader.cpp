#include "latex/picture_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "latex/keywords.h"
#include "latex/picture_box.h"
#include "latex/tex_text.h"
#include "latex/tex_units.h"
#include "model/bounded_string.h"
#include "model/number_format.h"

namespace pondra {
namespace {

constexpr std::size_t kGroupLength = 255;
// A \put argument is kept whole, however long.
constexpr std::size_t kPutArgumentLength = kScanLineLength;

class PictureReader {
 public:
  PictureReader(ScanInput input, const ReadRequest& request, Settings& settings, Picture& picture,
                const ObjectDrawer& draw)
      : scan_(std::move(input)), request_(request), settings_(settings), picture_(picture), draw_(draw) {}

  std::optional<ScanError> Read() {
    scan_.Start();
    HeaderPhase();
    PictureBox();
    ObjectPhase();
    const bool ownMode = !request_.macro && (!request_.recompile || request_.ownMode);
    if (ownMode && !modeStated_ && !scan_.Failed()) document_.Mode = FoundMode();
    return scan_.Error();
  }

 private:
  // Up to \begin{picture}: the settings comments and the preamble are read; every other
  // line is kept for the frame, as it stands, blank lines included.
  void HeaderPhase() {
    for (;;) {
      scan_.GetToken();
      if (scan_.Failed()) return;
      KeepBlankLines();
      const std::string line = scan_.TokenLineText();
      if (UnitLengthFollows()) {
        UnitLengthSetting(line, true);
        continue;
      }
      const KeywordIndex index = LookupKeyword(scan_.Token(), KeywordRange::Options);
      const bool understood = (index != kUnknownObject && index != kUnknownOption) || line == "%Pondra Options";
      const bool begin = scan_.Token() == "\\begin";
      if (!understood && !begin) {
        // A command, comment or text the editor does not know, or a group that may run on
        // past \end{picture} (closed by a kept line after it); the picture may begin
        // further on the line (\noindent \begin{picture}).
        if (!KeepUpToPicture(line)) Keep(line);
        continue;
      }
      const bool recompiled = index == kUnitlength || index == kSpecial || index == kLinethickness ||
                              (request_.ownMode && index == kEmlines);
      if (request_.recompile && !recompiled && !begin) {
        scan_.SkipRestOfTokenLine();  // the editor's own settings, which Recompile ignores
        continue;
      }
      if (index == kUnitlength) {
        UnitLengthSetting(line, false);
      } else if (index == kLinethickness) {
        LineThicknessSetting(line);
      } else if (index == kUnknownObject && !begin) {
        scan_.SkipRestOfTokenLine();
      } else if (GroupOverLines(scan_.RestOfTokenLine())) {
        Keep(line);  // a group over lines is no setting; its other lines are kept as they come
      } else {
        const std::string group = scan_.ReadGroup('{', '}', kGroupLength);
        if (begin && group == "picture") {
          frame_.unitLengthOmitted = !frame_.unitLengthAt;
          frame_.lineThicknessOmitted = !frame_.lineThicknessAt;
          return;
        }
        if (index == kSpecial && group.starts_with("em:")) emtexSeen_ = true;
        if (begin || (index == kSpecial && !EmLineWidth(group))) {
          Keep(line);  // another environment, or a \special of another kind
          continue;
        }
        scan_.BeginString(group);
        HeaderGroup(index, group);
        scan_.EndString();
      }
    }
  }

  // Where \begin{picture} stands later on the line, outside a comment: what comes before
  // it is kept, and the scanner stands at it.
  bool KeepUpToPicture(const std::string& line) {
    const std::string_view rest = scan_.RestOfLine();
    const std::size_t ahead = rest.find(kBeginPicture);
    if (ahead == std::string_view::npos || !std::string_view(line).ends_with(rest)) return false;
    const std::size_t at = line.size() - rest.size() + ahead;
    if (line.find('%') < at) return false;
    std::string before = line.substr(0, at);
    before.erase(before.find_last_not_of(kBlanks) + 1);
    frame_.headerLines.push_back(std::move(before));
    for (std::size_t i = 0; i < ahead; ++i) scan_.NextChar();
    return true;
  }

  // A kept header line; the rest of it is not read again.
  void Keep(const std::string& line) {
    frame_.headerLines.push_back(line);
    scan_.SkipRestOfTokenLine();
  }

  void KeepBlankLines() {
    for (int blank = scan_.TakeBlankLinesBeforeToken(); blank > 0; --blank) frame_.headerLines.emplace_back();
  }

  // \setlength{\unitlength}{LENGTH}, or \setlength\unitlength{LENGTH}, sets the unit
  // length as \unitlength LENGTH does.
  bool UnitLengthFollows() const {
    if (scan_.Token() != "\\setlength") return false;
    std::string_view rest = scan_.RestOfLine();
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(kBlanks)));
    return rest.starts_with("{\\unitlength}") || BareUnitLength(rest);
  }

  // \unitlength LENGTH (or = LENGTH), or \setlength{\unitlength}{LENGTH}: read where the
  // length is a number and a unit, and placed where only a "%" follows; otherwise the
  // line is kept as it stands (\setlength\unitlength{.007\linewidth}, a setting with
  // \thicklines after it), and it sets the unit. The last setting placed is the editor's,
  // the one in force at the picture; an earlier one goes back among the kept lines.
  void UnitLengthSetting(const std::string& line, bool setlength) {
    // A group over lines, or a \setlength that takes its arguments from the lines after
    // it (nothing but a comment after it on its line), is no setting: its other lines are
    // kept as they come.
    const std::string_view rest = scan_.RestOfTokenLine();
    const std::size_t argument = rest.find_first_not_of(kBlanks);
    if (GroupOpenPastLine(rest) || (setlength && (argument == std::string_view::npos || rest[argument] == '%'))) {
      Keep(line);
      return;
    }
    std::string value;
    std::optional<std::string> end;
    bool pictureFollows = false;
    if (setlength) {
      scan_.SkipBlanks();
      if (scan_.Current() == '{') {
        scan_.ReadGroup('{', '}', kGroupLength);
      } else {
        for (std::size_t i = 0; i < kUnitLengthWord.size(); ++i) scan_.NextChar();
      }
      value = scan_.ReadGroup('{', '}', kGroupLength);
      end = LineEnd(scan_.RestOfTokenLine());
      pictureFollows = PictureFollows(scan_.RestOfTokenLine());
    } else {
      const std::size_t start = std::min(rest.size(), rest.find_first_not_of(" ="));
      const std::size_t length = PlainLengthSize(rest.substr(start));
      value = std::string(rest.substr(start, length));
      end = LineEnd(rest.substr(start + length));
      pictureFollows = PictureFollows(rest.substr(start + length));
      // The picture stands further on this line: the scanner goes up to it.
      if (pictureFollows) {
        for (std::size_t i = 0; i < start + length; ++i) scan_.NextChar();
      }
    }
    if (scan_.Failed()) return;
    const bool plain = SettingLength(value);
    if (plain) {
      scan_.BeginString(value);
      UnitLength();
      scan_.EndString();
    }
    if (!plain || (!end && !pictureFollows)) {
      KeepSetting(line);
      return;
    }
    if (frame_.unitLengthAt) {
      Unplace(frame_.unitLengthAt, unitLengthLine_, frame_.lineThicknessAt, !frame_.thicknessFirst);
    }
    frame_.unitLengthAt = frame_.headerLines.size();
    frame_.unitLengthEnd = pictureFollows ? std::string() : *end;
    unitLengthLine_ = line;
    if (frame_.lineThicknessAt == frame_.unitLengthAt) frame_.thicknessFirst = true;
    if (!pictureFollows) scan_.SkipRestOfTokenLine();
  }

  // \linethickness{LENGTH}, read or kept as a unit length is.
  void LineThicknessSetting(const std::string& line) {
    if (GroupOpenPastLine(scan_.RestOfTokenLine())) {
      Keep(line);
      return;
    }
    const std::string value = scan_.ReadGroup('{', '}', kGroupLength);
    const std::optional<std::string> end = LineEnd(scan_.RestOfTokenLine());
    const bool pictureFollows = PictureFollows(scan_.RestOfTokenLine());
    if (scan_.Failed()) return;
    if (!SettingLength(value) || (!end && !pictureFollows)) {
      KeepSetting(line);
      return;
    }
    document_.LineThickness = Bounded(value, kDimensionLength);
    if (frame_.lineThicknessAt) {
      Unplace(frame_.lineThicknessAt, lineThicknessLine_, frame_.unitLengthAt, frame_.thicknessFirst);
    }
    frame_.lineThicknessAt = frame_.headerLines.size();
    frame_.lineThicknessEnd = pictureFollows ? std::string() : *end;
    lineThicknessLine_ = line;
    frame_.thicknessFirst = frame_.unitLengthAt != frame_.lineThicknessAt;
    if (!pictureFollows) scan_.SkipRestOfTokenLine();
  }

  // A setting kept as it stands; \begin{picture} may follow it on its line.
  void KeepSetting(const std::string& line) {
    if (!KeepUpToPicture(line)) Keep(line);
  }

  // The setting placed earlier gives way to a later one: its line goes back among the
  // kept lines as it stood, and the other setting, placed after it (at the same place,
  // where `otherFollows`), moves along.
  void Unplace(std::optional<std::size_t>& placed, const std::string& line, std::optional<std::size_t>& other,
               bool otherFollows) {
    const std::size_t at = *placed;
    frame_.headerLines.insert(frame_.headerLines.begin() + static_cast<std::ptrdiff_t>(at), line);
    if (other && (*other > at || (*other == at && otherFollows))) ++*other;
    placed.reset();
  }

  // \begin{picture}(width,height), and the offset pair (x,y) where one follows; pairs of
  // TeX's expressions or lengths are kept as written.
  void PictureBox() {
    if (scan_.Failed()) return;
    const std::string_view pairs = PairsAhead(scan_.RestOfLine(), 2);
    if (TexPairs(pairs)) {
      frame_.boxAsWritten = std::string(pairs);
      for (std::size_t i = 0; i < pairs.size(); ++i) scan_.NextChar();
      return;
    }
    scan_.TakeMostDecimals();
    scan_.ReadPair(frame_.width, frame_.height);
    scan_.SkipBlanks();
    if (scan_.Current() == '(') scan_.ReadPair(frame_.x, frame_.y);
    frame_.hasBox = !scan_.Failed();
    frame_.boxDecimals = std::min(scan_.TakeMostDecimals(), kMostDecimals);
  }

  // The number as the file writes it (1mm stays 1mm, 0.00087in keeps its digits), so
  // that the unit is written back as it was read; blanks dropped.
  void UnitLength() {
    // TeX's assignment may have an equals sign: \unitlength = 1in.
    scan_.SkipBlanks();
    if (scan_.Current() == '=') scan_.NextChar();
    std::string unit;
    scan_.ReadNumber(&unit);
    while (IsTexBlank(scan_.Current())) scan_.NextChar();
    while (scan_.Current() >= 'a' && scan_.Current() <= 'z' && !scan_.Failed()) {
      unit += scan_.Current();
      scan_.NextChar();
    }
    document_.UnitLength = Bounded(unit, kDimensionLength);
    unitStated_ = true;
  }

  // A length the editor takes for a setting: a number and a unit, short enough to be
  // held whole (cut, it would not be written back as it was).
  static bool SettingLength(std::string_view value) { return PlainLength(value) && value.size() <= kDimensionLength; }

  // The line width of the emTeX special "em:linewidth LENGTH", where it is one the
  // editor takes; a special of another kind or width is kept as it stands.
  static std::optional<std::string> EmLineWidth(std::string_view special) {
    constexpr std::string_view kLineWidth = "em:linewidth";
    if (!special.starts_with(kLineWidth)) return std::nullopt;
    special.remove_prefix(kLineWidth.size());
    special.remove_prefix(std::min(special.size(), special.find_first_not_of(kBlanks)));
    if (!SettingLength(special)) return std::nullopt;
    return std::string(special);
  }

  void HeaderGroup(KeywordIndex index, const std::string& group) {
    if (index == kEmlines) modeStated_ = true;
    switch (index) {
      case kSpecial:
        document_.LineThickness = *EmLineWidth(group);
        return;
      case kQuality:
        document_.Quality = scan_.ReadNumber();
        return;
      case kGraddiff:
        document_.GradeDifference = scan_.ReadNumber();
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
    scan_.GetToken();
    const bool on = scan_.Token() == "\\on";
    switch (index) {
      case kGrade:
        settings_.AnyLines = on;
        break;
      case kEmlines:
        document_.Mode = scan_.Token() == kPict2eMode ? OutputMode::Pict2e : on ? OutputMode::EmTex : OutputMode::Latex;
        break;
      case kBeziermacro:
        document_.UseBezierSty = on;
        break;
      case kReduce:
        document_.Reduce = on;
        break;
      case kSnapping:
        settings_.SnapOn = on;
        break;
      default:
        scan_.NextChar();
        break;
    }
  }

  void ObjectPhase() {
    bool finished = false;
    while (!finished && !scan_.Failed()) {
      scan_.TakeMostDecimals();
      scan_.GetToken();
      if (scan_.Failed()) return;
      PictureObject object;
      const KeywordIndex keyword = LookupKeyword(scan_.Token(), KeywordRange::Objects);
      switch (keyword) {
        case kEmline:
          emtexSeen_ = true;
          object.shape = Emline();
          Draw(object);
          break;
        case kEmlineComment:
        case kVectorComment:
          object.shape = ReadStraight(keyword == kVectorComment);
          Draw(object);
          scan_.SkipToEnd("%\\end");
          break;
        case kBezier:
        case kBezierComment:
        case kBezvecComment: {
          Bezier curve{.arrow = keyword == kBezvecComment};
          curve.pointCount = scan_.ReadBracedNumber();
          ReadCurvePoints(curve);
          object.shape = curve;
          Draw(object);
          scan_.SkipToEnd("%\\end");
          break;
        }
        case kCircleComment: {
          Circle circle;
          scan_.ReadPair(circle.centre.x, circle.centre.y);
          circle.radius = scan_.ReadBracedNumber() / 2;
          Shift(circle.centre);
          object.shape = circle;
          Draw(object);
          scan_.SkipToEnd("%\\end");
          break;
        }
        case kPut: {
          // A place of TeX's expressions or lengths: the line is kept as it stands.
          const std::string_view place = PairsAhead(scan_.RestOfLine(), 1);
          if (TexPairs(place)) {
            KeepAsVerbatim(object, scan_.TakeRestOfTokenLine());
            break;
          }
          if (place.empty() && TexPlaceOverLines()) {
            KeepPutOverLines(object);
            break;
          }
          Point at;
          scan_.ReadPair(at.x, at.y);
          Shift(at);
          object.shape = PutArgument(at);
          Draw(object);
          break;
        }
        case kEnd: {
          const int line = scan_.LineNumber();
          // Kept whole where it is another environment's.
          const std::string group = scan_.ReadGroup('{', '}', kPutArgumentLength, true);
          finished = group == "picture";
          if (finished) {
            scan_.TakeRestOfInput(line, frame_.endLineRest, frame_.trailerLines);
          } else {
            // Another environment's end has no reading here; it is kept with the rest of
            // its line, like any line the reader does not understand, so that the line
            // is written back as one.
            const std::string taken = scan_.TakeRestOfTokenLine();
            const std::size_t token = scan_.Token().size();
            KeepAsVerbatim(object, "\\end{" + group + "}" + (taken.size() > token ? taken.substr(token) : ""));
          }
          break;
        }
        default:
          // pict2e's commands, else a line the reader does not understand, or a command
          // that has no reading outside a \put: the line is kept as it stands.
          if (std::optional<Shape> shape = Pict2eCommand()) {
            object.shape = std::move(*shape);
            Draw(object);
          } else {
            if (scan_.Token() == "\\polygon") pict2eSeen_ = true;
            KeepAsVerbatim(object, KeptCommand());
            NoteEmtexSpecial(object.As<Verbatim>().text);
          }
          break;
      }
      const int decimals = scan_.TakeMostDecimals();
      if (decimals > 2 && !object.Is<Verbatim>()) {
        object.decimals = static_cast<std::uint8_t>(std::min(decimals, kMostDecimals));
      }
      if (!finished && !scan_.Failed()) picture_.objects.push_back(std::move(object));
    }
  }

  // Whether a place of TeX's own opens on the line and closes only on a later one
  // (\put(-\dimexpr, then 3em-1pt\relax,0)). A brace before the line's end says the
  // pair is malformed instead, and a pair of numbers over lines is read as on one.
  bool TexPlaceOverLines() {
    std::string_view rest = scan_.RestOfTokenLine();
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(kBlanks)));
    return rest.starts_with('(') && rest.find_first_of("{}") == std::string_view::npos && TexPairs(rest);
  }

  // Such a \put is kept as it stands, with the rest of the line its argument ends on.
  void KeepPutOverLines(PictureObject& object) {
    scan_.BeginRecording();
    scan_.ReadGroup('(', ')', kPutArgumentLength);
    scan_.ReadGroup('{', '}', kPutArgumentLength);
    KeepAsVerbatim(object, scan_.Token() + scan_.EndRecording(true));
  }

  // A command the reader keeps as it stands: the rest of its line; on the line of
  // \end{picture} only the command with its arguments, so that the objects after it
  // are read and the picture ends where LaTeX ends it.
  std::string KeptCommand() {
    const std::string_view rest = scan_.RestOfTokenLine();
    if (scan_.Token().starts_with('%') || !EndsPicture(rest)) return scan_.TakeRestOfTokenLine();
    std::size_t size = ArgumentsSize(rest);
    // Text that is no command runs on to the next one.
    if (size == 0 && scan_.Token().empty()) size = std::max<std::size_t>(1, std::min(rest.find('\\'), rest.size()));
    std::string kept = scan_.Token() + std::string(rest.substr(0, size));
    kept.erase(kept.find_last_not_of(kBlanks) + 1);
    for (std::size_t i = 0; i < size; ++i) scan_.NextChar();
    return kept;
  }

  // pict2e's \Line and \Vector, of any slope, and its \qbezier, which gets the count
  // the editor gives a curve it draws. A \qbezier with a count in brackets stays as it
  // is: pict2e draws it in dots, where the editor's curves of pict2e mode are solid.
  std::optional<Shape> Pict2eCommand() {
    const std::string& token = scan_.Token();
    if (token == kPict2eLine || token == kPict2eVector) {
      pict2eSeen_ = true;
      return ReadStraight(token == kPict2eVector);
    }
    if (token != "\\qbezier") return std::nullopt;
    scan_.SkipBlanks();
    if (scan_.Current() != '(') return std::nullopt;
    pict2eSeen_ = true;
    Bezier curve;
    ReadCurvePoints(curve);
    curve.pointCount = BezierPointCount(curve);
    return curve;
  }

  // The two points of an any-slope line or vector.
  Line ReadStraight(bool arrow) {
    Line line{.arrow = arrow, .anySlope = true};
    scan_.ReadPair(line.start.x, line.start.y);
    scan_.ReadPair(line.end.x, line.end.y);
    Shift(line.start);
    Shift(line.end);
    return line;
  }

  void ReadCurvePoints(Bezier& curve) {
    scan_.ReadPair(curve.start.x, curve.start.y);
    scan_.ReadPair(curve.control.x, curve.control.y);
    scan_.ReadPair(curve.end.x, curve.end.y);
    Shift(curve.start);
    Shift(curve.control);
    Shift(curve.end);
  }

  Line Emline() {
    Line line{.anySlope = true};
    line.start.x = scan_.ReadBracedNumber();
    line.start.y = scan_.ReadBracedNumber();
    scan_.ReadGroup('{', '}', kGroupLength);  // the point number, given anew on writing
    line.end.x = scan_.ReadBracedNumber();
    line.end.y = scan_.ReadBracedNumber();
    scan_.ReadGroup('{', '}', kGroupLength);
    Shift(line.start);
    Shift(line.end);
    return line;
  }

  // The argument of a \put at the point. A command the editor writes becomes its object
  // when the argument holds it exactly as the editor would write it back; anything else,
  // and whatever would not come back the same (a \makebox of a size, a \rule in other
  // units, a text too long to edit, more after the command), is a free \put parameter,
  // kept as it stands.
  Shape PutArgument(Point at) {
    const std::string group = scan_.ReadGroup('{', '}', kPutArgumentLength);
    NoteEmtexSpecial(group);
    scan_.BeginString(group);
    scan_.GetToken();
    NoteModeCommand();
    const KeywordIndex keyword = LookupKeyword(scan_.Token(), KeywordRange::Objects);
    std::optional<Shape> shape;
    bool same = true;
    switch (keyword) {
      case kMakebox: {
        Text text{.at = at};
        Extended width = 0, height = 0;
        scan_.ReadPair(width, height);
        same = Justification(text.justification) && width == 0 && height == 0;
        // Without its text (LaTeX takes what \put sets after it) it is kept as written.
        if (TextMissing()) {
          same = false;
          break;
        }
        const std::string content = scan_.ReadGroup('{', '}', kPutArgumentLength);
        same = same && content.size() <= kTextLength;
        text.text = EditableText(content);
        shape = std::move(text);
        break;
      }
      case kFramebox:
      case kDashbox: {
        Box box{.corner = at, .dashed = keyword == kDashbox};
        if (box.dashed) box.dashLength = scan_.ReadBracedNumber();
        scan_.ReadPair(box.size.width, box.size.height);
        scan_.SkipBlanks();
        const bool placed = scan_.Current() == '[';
        same = Justification(box.justification);
        // Without its text LaTeX takes what \put sets after the box, which shows nothing:
        // a box with an empty text, wherever it would have stood.
        if (TextMissing()) {
          if (!placed) {
            box.justification = "cc";
            same = true;
          }
          shape = std::move(box);
          break;
        }
        const std::string content = scan_.ReadGroup('{', '}', kPutArgumentLength);
        same = same && content.size() <= kTextLength;
        box.text = EditableText(content);
        shape = std::move(box);
        break;
      }
      case kRule: {
        Box rule{.corner = at, .filled = true};
        // A rule raised or lowered ([-0.2pt]) is not the editor's.
        scan_.SkipBlanks();
        if (scan_.Current() == '[') {
          same = false;
          scan_.ReadGroup('[', ']', kGroupLength);
        }
        rule.size.width = RuleLength(same);
        rule.size.height = RuleLength(same);
        shape = rule;
        break;
      }
      case kLine:
      case kVector: {
        Line line{.start = at, .arrow = keyword == kVector};
        LineOfSlope(line);
        shape = line;
        break;
      }
      case kCircle: {
        Circle circle{.centre = at};
        // TeX takes blanks before the star as well as after it.
        scan_.SkipBlanks();
        circle.filled = scan_.Current() == '*';
        if (circle.filled) scan_.NextChar();
        circle.radius = scan_.ReadBracedNumber() / 2;
        NoteCircle(2 * circle.radius, circle.filled);
        shape = circle;
        break;
      }
      case kOval: {
        Oval oval{.centre = at};
        // pict2e's radius of the corners, \oval[R](W,H): kept as it stands.
        scan_.SkipBlanks();
        if (scan_.Current() == '[') {
          same = false;
          scan_.ReadGroup('[', ']', kGroupLength);
          pict2eSeen_ = true;
        }
        scan_.ReadPair(oval.size.width, oval.size.height);
        oval.corner = {at.x - oval.size.width / 2, at.y - oval.size.height / 2};
        // Without its parts an oval is whole, as the editor's "[]" says.
        scan_.SkipBlanks();
        if (scan_.Current() == '[' && !Letters(oval.part)) same = false;
        shape = std::move(oval);
        break;
      }
      default:
        break;
    }
    // A macro, an expression or a unit where a number stands is TeX's, not malformed.
    if (scan_.ForgiveTexInString()) same = false;
    scan_.SkipBlanks();
    if (!shape || !same || scan_.Current() != kEndMarker) shape = Put{.at = at, .text = group};
    scan_.EndString();
    return std::move(*shape);
  }

  // Whether the argument ends where a box's text should follow.
  bool TextMissing() {
    scan_.SkipBlanks();
    return scan_.Current() == kEndMarker && !scan_.Failed();
  }

  // [POSITION] of a box; a box without one (centred by LaTeX) is not the editor's.
  bool Justification(std::string& justification) {
    scan_.SkipBlanks();
    return scan_.Current() == '[' && Letters(justification);
  }

  // [LETTERS] as the editor writes them back: at most two lower-case letters; anything
  // else is not the editor's (and cut to two, it would not be written back the same).
  bool Letters(std::string& letters) {
    const std::string group = scan_.ReadGroup('[', ']', kGroupLength);
    letters = Bounded(group, kJustificationLength);
    return letters == group &&
           std::all_of(group.begin(), group.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  }

  // {LENGTH\unitlength}; a length in other units is not the editor's.
  Extended RuleLength(bool& same) {
    scan_.Expect('{');
    const Extended length = scan_.ReadNumber();
    const std::size_t before = scan_.Token().size();
    scan_.ReadIdentifier();  // appends the unit to the token
    if (scan_.Token().substr(before) != "\\unitlength") same = false;
    scan_.Expect('}');
    return length;
  }

  // \line(A,B){L} or \vector(A,B){L}. A slope LaTeX draws (coprime, up to 6 for a line
  // and 4 for a vector) makes a LaTeX line; any other only pict2e draws, as the line to
  // (x + L·sign(A), y + L·B/|A|), or (x, y + L·sign(B)) when upright: a free-slope one.
  void LineOfSlope(Line& line) {
    scan_.Expect('(');
    const Extended a = scan_.ReadNumber();
    scan_.Expect(',');
    const Extended b = scan_.ReadNumber();
    scan_.Expect(')');
    line.length = scan_.ReadBracedNumber();
    if (LatexSlope(a, b, line.arrow ? 4 : 6)) {
      line.anySlope = false;
      line.slopeX = static_cast<std::int16_t>(a);
      line.slopeY = static_cast<std::int16_t>(b);
      EndPoint(line);
      return;
    }
    pict2eSeen_ = true;
    line.anySlope = true;
    const auto sign = [](Extended v) { return v > 0 ? Extended{1} : v < 0 ? Extended{-1} : Extended{0}; };
    if (a != 0) {
      line.end.x = line.start.x + line.length * sign(a);
      line.end.y = line.start.y + line.length * b / std::fabs(a);
    } else {
      line.end.x = line.start.x;
      line.end.y = line.start.y + line.length * sign(b);
    }
    line.length = 0;
  }

  // Whole numbers with no common divisor, each at most `most` in size; (0,0), which
  // LaTeX refuses, stays the LaTeX line it always was here.
  static bool LatexSlope(Extended a, Extended b, int most) {
    if (a != std::trunc(a) || b != std::trunc(b) || std::fabs(a) > most || std::fabs(b) > most) return false;
    return std::gcd(static_cast<int>(a), static_cast<int>(b)) <= 1;
  }

  static void EndPoint(Line& line) {
    const Extended length = line.length;
    const Point start = line.start;
    if (line.slopeX != 0) {
      line.end.x = line.slopeX > 0 ? start.x + length : start.x - length;
      line.end.y = start.y + length / std::abs(line.slopeX) * line.slopeY;
    } else {
      line.end.x = start.x;
      line.end.y = start.y + line.slopeY * length;
    }
  }

  void KeepAsVerbatim(PictureObject& object, std::string text) {
    object.shape = Verbatim{std::move(text)};
  }

  // A \put's argument that starts with a command of pict2e or emTeX.
  void NoteModeCommand() {
    const std::string& token = scan_.Token();
    if (token == kPict2eLine || token == kPict2eVector || token == "\\polygon") pict2eSeen_ = true;
    if (token == "\\emline") emtexSeen_ = true;
    if (token == "\\qbezier") {
      scan_.SkipBlanks();
      if (scan_.Current() == '(') pict2eSeen_ = true;
    }
  }

  void NoteEmtexSpecial(std::string_view text) {
    if (text.find("\\special{em:") != std::string_view::npos) emtexSeen_ = true;
  }

  // LaTeX's own circles stop at 40pt across, its discs at 15pt; a larger one is pict2e's.
  void NoteCircle(Extended diameter, bool filled) {
    const std::optional<Extended> points = unitStated_ ? PointsOf(document_.UnitLength) : Extended{1};
    if (points && diameter * *points > (filled ? 15 : 40)) pict2eSeen_ = true;
  }

  OutputMode FoundMode() const {
    if (pict2eSeen_) return OutputMode::Pict2e;
    return emtexSeen_ ? OutputMode::EmTex : OutputMode::Latex;
  }

  void Shift(Point& point) const {
    if (!request_.macro) return;
    point.x += request_.offsetX;
    point.y += request_.offsetY;
  }

  void Draw(const PictureObject& object) {
    if (draw_ && !scan_.Failed()) draw_(object);
  }

  LatexScanner scan_;
  const ReadRequest& request_;
  Settings& settings_;
  Picture& picture_;
  PictureFrame& frame_ = picture_.frame;
  Document& document_ = picture_.document;
  const ObjectDrawer& draw_;
  bool modeStated_ = false;  // the header's %\emlines line
  bool unitStated_ = false;
  bool pict2eSeen_ = false;
  bool emtexSeen_ = false;
  std::string unitLengthLine_;  // the settings placed, as the file had their lines
  std::string lineThicknessLine_;
};

}  // namespace

std::optional<ScanError> ReadPictureText(ScanInput input, const ReadRequest& request, Settings& settings,
                                         Picture& picture, const ObjectDrawer& draw) {
  auto error = PictureReader(std::move(input), request, settings, picture, draw).Read();
  if (!error && !request.macro) NoteFileBox(picture);
  return error;
}

std::optional<ScanError> ReadPictureText(std::string content, const ReadRequest& request, Settings& settings,
                                         Picture& picture, const ObjectDrawer& draw) {
  return ReadPictureText(ScanInput(std::move(content)), request, settings, picture, draw);
}

std::optional<PictureObject> ObjectOfPutText(const Put& put) {
  Settings settings;
  Picture picture;
  const ReadRequest request{.macro = false};
  if (ReadPictureText("\\begin{picture}(0,0)\n\\put(0,0){" + put.text + "}\n\\end{picture}\n", request, settings,
                      picture, nullptr) ||
      picture.objects.size() != 1 || picture.objects.front().Is<Put>()) {
    return std::nullopt;
  }
  PictureObject object = picture.objects.front();
  // Read at the origin, it goes to the put's place.
  MoveObject(object, put.at);
  return object;
}

std::string ScanErrorLine(const ScanError& error) {
  char number[16];
  std::snprintf(number, sizeof number, "%4d", error.lineNumber);
  return "Line " + std::string(number) + ": " + error.line;
}

std::string ScanErrorMessage(const ScanError& error, const std::string& fileName) {
  return error.message + "!" + " in " + fileName;
}

std::string ScanErrorReport(const ScanError& error, const std::string& fileName) {
  return ScanErrorLine(error) + "\n" + std::string(static_cast<std::size_t>(std::max(error.caretColumn, 0)), ' ') +
         "^\n" + ScanErrorMessage(error, fileName) + "\n";
}

}  // namespace pondra
