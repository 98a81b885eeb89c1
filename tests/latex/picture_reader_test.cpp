#include "latex/picture_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "latex/picture_writer.h"
#include "model/view_state.h"
#include "options/output_mode.h"
#include "support/picture_samples.h"

namespace pondra {
namespace {

using testing::AppendEveryKind;
using testing::BoxObject;
using testing::CircleObject;
using testing::ExpectSameFileSettings;
using testing::ExpectSameObjects;
using testing::FileSettings;
using testing::FreeObject;
using testing::LinesOf;
using testing::OvalObject;
using testing::PutObject;
using testing::SlopedObject;
using testing::TextObject;
using testing::VerbatimObject;

using Lines = std::vector<std::string>;

// One read of a text: what it gave, and how many objects were drawn on the way.
struct Reading {
  // The picture starts from the settings' new picture, as a loaded one does.
  explicit Reading(const std::string& text, ReadRequest request = {}, Settings start = {})
      : settings(start), picture{.document = start.NewPicture} {
    error = ReadPictureText(text, request, settings, picture, [this](const PictureObject&) { ++drawn; });
  }
  std::optional<ScanError> error;
  Settings settings;
  Picture picture;
  const ObjectList& objects = picture.objects;
  int drawn = 0;
};

// The smallest picture file around the given object lines.
std::string PictureFile(const std::string& body) {
  return "\\unitlength 1mm\r\n\\begin{picture}(100,100)\r\n" + body + "\\end{picture}\r\n";
}

void ExpectRead(const Reading& reading) {
  ASSERT_FALSE(reading.error.has_value()) << ScanErrorReport(*reading.error, "test.pic");
}

void ExpectError(const Reading& reading, const ScanError& expected) {
  ASSERT_TRUE(reading.error.has_value());
  EXPECT_EQ(reading.error->message, expected.message);
  EXPECT_EQ(reading.error->lineNumber, expected.lineNumber);
  EXPECT_EQ(reading.error->line, expected.line);
  EXPECT_EQ(reading.error->caretColumn, expected.caretColumn);
}

TEST(PictureReaderTest, WrittenPictureLoadsBackWithItsSettings) {
  struct Mode {
    bool emTex;
    bool pict2e;
  };
  for (const Mode mode : {Mode{false, false}, Mode{true, false}, Mode{false, true}}) {
    for (const bool bezierSty : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "emTeX " << mode.emTex << ", pict2e " << mode.pict2e << ", bezier.sty "
                                        << bezierSty);
      Settings written = FileSettings(mode.emTex, bezierSty, true, mode.pict2e);
      written.NewPicture.UnitLength = "1mm";
      ObjectList objects;
      AppendEveryKind(objects);
      // The header's mode replaces whichever mode was on before the load.
      Settings before;
      before.NewPicture.Mode = mode.pict2e ? OutputMode::EmTex : OutputMode::Pict2e;
      const Reading reading(testing::FileText(objects, written), ReadRequest{}, before);
      ASSERT_NO_FATAL_FAILURE(ExpectRead(reading));
      Settings expected = written;
      expected.NewPicture.UnitLength = "1mm";
      ExpectSameFileSettings(expected, reading.settings, reading.picture.document);
      ExpectSameObjects(objects, reading.objects, 0);
      EXPECT_EQ(reading.drawn, static_cast<int>(objects.size()) - 1);  // all but the Verbatim
    }
  }
}

// The approximation lines are never read: here they would not even read.
TEST(PictureReaderTest, FreeSlopeObjectsAreReadFromTheirCommentLines) {
  struct Case {
    const char* name;
    std::string body;
    ObjectKind kind;
  };
  const Case cases[] = {
      {"line, LaTeX",
       "%\\emline(1.50,2.00)(11.00,7.25)\r\n\\multiput(1.50,2.00)(0.24,0.1\r\n\\multiput(not a number)\r\n%\\end\r\n",
       ObjectKind::Line},
      {"vector, emTeX",
       "%\\vector(1.50,2.00)(11.00,7.25)\r\n\\put(11.00,7.25){\\vector(4,3){0.2}}\r\n"
       "\\emline{1.50}{2.00}{1}{99.00}{99.00}{2}\r\n%\\end\r\n",
       ObjectKind::Vector},
      // Nothing between the comment line and its end: the end line is already current.
      {"line, no approximation", "%\\emline(1.50,2.00)(11.00,7.25)\r\n%\\end\r\n", ObjectKind::Line},
      {"line, the comment line goes on", "%\\emline(1.50,2.00)(11.00,7.25) %\r\n%\\end\r\n", ObjectKind::Line},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Reading reading(PictureFile(c.body + "\\put(3,4){\\makebox(0,0)[cc]{after}}\r\n"));
    ASSERT_NO_FATAL_FAILURE(ExpectRead(reading));
    ObjectList expected;
    expected.push_back(FreeObject(c.kind, 1.5L, 2, 11, 7.25L));
    expected.push_back(TextObject(3, 4, "after"));
    ExpectSameObjects(expected, reading.objects, 0);
  }
}

// pict2e's commands carry their end points themselves; no comment line is needed.
TEST(PictureReaderTest, Pict2eLinesAndVectorsAreReadFromTheirCommands) {
  const Reading reading(PictureFile("\\Line(1.5,2)(11,7.25)\r\n\\Vector(11, 7.25) (1.50,2.00)\r\n"
                                "\\put(3,4){\\makebox(0,0)[cc]{after}}\r\n"));
  ASSERT_NO_FATAL_FAILURE(ExpectRead(reading));
  ObjectList expected;
  expected.push_back(FreeObject(ObjectKind::Line, 1.5L, 2, 11, 7.25L));
  expected.push_back(FreeObject(ObjectKind::Vector, 11, 7.25L, 1.5L, 2));
  expected.push_back(TextObject(3, 4, "after"));
  ExpectSameObjects(expected, reading.objects, 0);
  EXPECT_EQ(reading.drawn, 3);
}

TEST(PictureReaderTest, PutArguments) {
  struct Case {
    const char* line;
    std::function<PictureObject()> expected;
  };
  const Case cases[] = {
      {"\\put(10,20){\\line(-2,1){6}}", [] { return SlopedObject(ObjectKind::Line, 10, 20, -2, 1, 6); }},
      {"\\put(10,20){\\vector(0,-1){5}}", [] { return SlopedObject(ObjectKind::Vector, 10, 20, 0, -1, 5); }},
      {"\\put(5,5){\\circle*{4}}", [] { return CircleObject(5, 5, 2, true); }},
      {"\\put(5,5){\\circle{4}}", [] { return CircleObject(5, 5, 2); }},
      {"\\put(1,2){\\makebox(0,0)[lt]{A {b} c}}", [] { return TextObject(1, 2, "A {b} c", "lt"); }},
      {"\\put(1,2){\\framebox(3,4)[cc]{}}", [] { return BoxObject(1, 2, 3, 4); }},
      {"\\put(1,2){\\framebox(3,4)[r]{f}}", [] { return BoxObject(1, 2, 3, 4, "f", "r"); }},
      {"\\put(1,2){\\dashbox{0.5}(3,4)[rb]{d}}",
       [] {
         auto box = BoxObject(1, 2, 3, 4, "d", "rb");
         box.As<Box>().dashed = true;
         box.As<Box>().dashLength = 0.5L;
         return box;
       }},
      {"\\put(1,2){\\rule{3\\unitlength}{4.5\\unitlength}}",
       [] {
         auto box = BoxObject(1, 2, 3, 4.5L);
         box.As<Box>().filled = true;
         return box;
       }},
      {"\\put(5,6){\\oval(4,2)[]}", [] { return OvalObject(5, 6, 4, 2); }},
      {"\\put(5,6){\\oval(4,2)[rt]}", [] { return OvalObject(5, 6, 4, 2, "rt"); }},
      {"\\put(0,0){\\thicklines}", [] { return PutObject(0, 0, "\\thicklines"); }},
      {"\\put(3,4){}", [] { return PutObject(3, 4, ""); }},
      // Keywords that have no reading inside a \put: the whole argument is kept.
      {"\\put(0,0){\\bezier{10}(0,0)(1,1)(2,0)}", [] { return PutObject(0, 0, "\\bezier{10}(0,0)(1,1)(2,0)"); }},
      {"\\put(0,0){\\put(1,1){x}}", [] { return PutObject(0, 0, "\\put(1,1){x}"); }},
      {"\\put(0,0){\\emline{1}{2}{3}{4}{5}{6}}", [] { return PutObject(0, 0, "\\emline{1}{2}{3}{4}{5}{6}"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Reading reading(PictureFile(std::string(c.line) + "\r\n"));
    ASSERT_NO_FATAL_FAILURE(ExpectRead(reading));
    ObjectList expected;
    expected.push_back(c.expected());
    ExpectSameObjects(expected, reading.objects, 0);
  }
}

TEST(PictureReaderTest, LineOfOnlyThicklinesIsKeptAndTheNextLineReadNormally) {
  const Reading reading(PictureFile("\\put(1,1){\\circle{2}}\r\n\\thicklines\r\n\\put(2,3){\\circle{4}}\r\n"));
  ASSERT_NO_FATAL_FAILURE(ExpectRead(reading));
  ObjectList expected;
  expected.push_back(CircleObject(1, 1, 1));
  expected.push_back(VerbatimObject("\\thicklines"));
  expected.push_back(CircleObject(2, 3, 2));
  ExpectSameObjects(expected, reading.objects, 0);
}

// Top-level keywords that draw nothing where they stand are kept as their lines and
// written back as they were; inside a \put they keep the whole argument.
TEST(PictureReaderTest, KeywordsWithoutAReadingAreWrittenBackUnchanged) {
  const Lines kept = {"\\line(1,0){5}",       "\\end{center}", "\\end{minipage}} and more", "\\begin{center}",
                      "\\circle{3} and more", "%\\end",        "\\makebox(0,0){x}"};
  std::string body;
  for (const std::string& line : kept) body += line + "\r\n";
  body += "\\put(0,0){\\bezier{10}(0,0)(1,1)(2,0)}\r\n";
  Reading reading(PictureFile(body));
  ASSERT_NO_FATAL_FAILURE(ExpectRead(reading));
  ObjectList expected;
  for (const std::string& line : kept) expected.push_back(VerbatimObject(line));
  expected.push_back(PutObject(0, 0, "\\bezier{10}(0,0)(1,1)(2,0)"));
  ExpectSameObjects(expected, reading.objects, 0);

  Lines written = LinesOf(PictureFileText(reading.picture, reading.settings, testing::FileRequest()));
  Lines expectedBody = kept;
  expectedBody.push_back("\\put(0.00,0.00){\\bezier{10}(0,0)(1,1)(2,0)}");
  ASSERT_GE(written.size(), 14u);
  EXPECT_EQ(Lines(written.end() - 1 - static_cast<long>(expectedBody.size()), written.end() - 1), expectedBody);
}

// The offset pair of \begin{picture} is read with the size, never kept as text.
TEST(PictureReaderTest, OffsetPairOfThePictureIsRead) {
  Reading reading(
      "\\unitlength 1mm\r\n\\begin{picture}(100,50)(10,-10)\r\n\\put(1,2){\\circle{2}}\r\n"
      "\\end{picture}\r\n");
  ASSERT_NO_FATAL_FAILURE(ExpectRead(reading));
  ObjectList expected;
  expected.push_back(CircleObject(1, 2, 1));
  ExpectSameObjects(expected, reading.objects, 0);
  const PictureFrame& frame = reading.picture.frame;
  EXPECT_TRUE(frame.hasBox);
  EXPECT_EQ(frame.width, 100);
  EXPECT_EQ(frame.height, 50);
  EXPECT_EQ(frame.x, 10);
  EXPECT_EQ(frame.y, -10);
}

// Recompile rewrites with the editor's settings: a file gives only its unit length and
// line thickness.
TEST(PictureReaderTest, RecompileTakesOnlyUnitLengthAndLineThickness) {
  const std::string header =
      "%Pondra Options\r\n%\\grade{\\off}\r\n%\\emlines{\\off}\r\n%\\beziermacro{\\on}\r\n%\\reduce{\\off}\r\n"
      "%\\snapping{\\on}\r\n%\\quality{5.00}\r\n%\\graddiff{1.25}\r\n%\\snapasp{7}\r\n%\\zoom{3.00}\r\n";
  struct Case {
    const char* name;
    std::string lines;
    bool recompile;
    std::function<void(Settings&)> changes;
  };
  const std::function<void(Settings&)> fromHeader = [](Settings& s) {
    s.AnyLines = false;
    s.NewPicture.Mode = OutputMode::Latex;
    s.NewPicture.UseBezierSty = true;
    s.NewPicture.Reduce = false;
    s.SnapOn = true;
    s.NewPicture.Quality = 5;
    s.NewPicture.GradeDifference = 1.25L;
    s.SnapAspect = 7;
    s.ZoomFactor = 3;
  };
  const Case cases[] = {
      {"recompile, \\linethickness last",
       header + "\\special{em:linewidth 1.5pt}\r\n\\unitlength 2mm\r\n"
                "\\linethickness{0.6pt}\r\n",
       true,
       [](Settings& s) {
         s.NewPicture.UnitLength = "2mm";
         s.NewPicture.LineThickness = "0.6pt";
       }},
      {"recompile, \\special last",
       header + "\\linethickness{0.6pt}\r\n\\unitlength 2mm\r\n"
                "\\special{em:linewidth 1.5pt}\r\n",
       true,
       [](Settings& s) {
         s.NewPicture.UnitLength = "2mm";
         s.NewPicture.LineThickness = "1.5pt";
       }},
      {"load", header + "\\unitlength 0.5 cm\r\n\\linethickness{0.6pt}\r\n", false,
       [&fromHeader](Settings& s) {
         fromHeader(s);
         s.NewPicture.UnitLength = "0.5cm";
         s.NewPicture.LineThickness = "0.6pt";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Reading reading(c.lines + "\\begin{picture}(10,10)\r\n\\end{picture}\r\n",
                          ReadRequest{.recompile = c.recompile});
    ASSERT_NO_FATAL_FAILURE(ExpectRead(reading));
    Settings expected;
    c.changes(expected);
    ExpectSameFileSettings(expected, reading.settings, reading.picture.document);
  }
}

// Plain text before \begin{picture} is kept like any line the editor does not know, by
// every kind of load; the settings lines around it are still read.
TEST(PictureReaderTest, PlainTextHeaderLinesAreKept) {
  const std::vector<std::string> kept = {"This picture shows a house.", "}%", "$x$ 12"};
  const std::string text = "This picture shows a house.\r\n%\\grade{\\off}\r\n}%\r\n$x$ 12\r\n" +
                           PictureFile("\\put(1,2){\\circle{2}}\r\n");
  for (const ReadRequest request : {ReadRequest{}, ReadRequest{.recompile = true}, ReadRequest{.macro = true}}) {
    SCOPED_TRACE(request.recompile ? "recompile" : request.macro ? "macro" : "load");
    const Reading reading(text, request);
    ASSERT_NO_FATAL_FAILURE(ExpectRead(reading));
    EXPECT_EQ(reading.picture.frame.headerLines, kept);
    ASSERT_EQ(reading.objects.size(), 1u);
    EXPECT_EQ(reading.objects[0].kind(), ObjectKind::Circle);
    // Recompile keeps the editor's own settings; the others read them.
    EXPECT_EQ(reading.settings.AnyLines, request.recompile);
  }
}

// A macro written by the writer, loaded at an offset: every point moves by it, sizes
// do not, and everything but the Verbatim line is picked.
TEST(PictureReaderTest, MacroLoadShiftsEveryPointAndPicks) {
  struct Mode {
    const char* name;
    bool emTex;
    bool pict2e;
    const char* freeLine;  // how the file holds a free-slope line
    const char* bigCircle;  // and a circle larger than LaTeX's fonts draw
  };
  for (const Mode mode : {Mode{"LaTeX", false, false, "%\\emline(", "%\\circle("},
                          Mode{"emTeX", true, false, "\\emline{", "%\\circle("},
                          Mode{"pict2e", false, true, "\\Line(", "\\circle{16.00}"}}) {
    SCOPED_TRACE(mode.name);
    ObjectList objects;
    AppendEveryKind(objects);
    const std::string text = testing::FileText(objects, FileSettings(mode.emTex, false, false, mode.pict2e), true);
    ASSERT_NE(text.find(mode.freeLine), std::string::npos);
    ASSERT_NE(text.find(mode.bigCircle), std::string::npos);

    const Reading reading(text, ReadRequest{.macro = true, .offsetX = 100, .offsetY = -50});
    ASSERT_NO_FATAL_FAILURE(ExpectRead(reading));
    ObjectList expected;
    AppendEveryKind(expected, 100 - 5, -50 - 5);  // the macro's origin is (5, 5)
    ExpectSameObjects(expected, reading.objects, 0);
  }
}

// A picture keeps the mode it came in: its %\emlines line's, else the one its commands
// call for; the editor's own comment lines are none of those commands.
TEST(PictureReaderTest, APictureComesInTheModeItsFileNamesOrCallsFor) {
  struct Case {
    const char* name;
    std::string text;
    OutputMode mode;
  };
  const std::string mm = "\\unitlength 1mm\r\n";
  const auto body = [](const std::string& unit, const std::string& lines) {
    return unit + "\\begin{picture}(100,100)\r\n" + lines + "\\end{picture}\r\n";
  };
  const Case cases[] = {
      {"stated emTeX over a pict2e command", "%\\emlines{\\on}\r\n" + body(mm, "\\Line(0,0)(1,1)\r\n"),
       OutputMode::EmTex},
      {"stated pict2e", "%\\emlines{\\pict}\r\n" + body(mm, ""), OutputMode::Pict2e},
      {"stated plain LaTeX over \\emline", "%\\emlines{\\off}\r\n" + body(mm, "\\emline{0}{0}{1}{5}{5}{2}\r\n"),
       OutputMode::Latex},
      {"nothing in particular", body(mm, "\\put(1,1){\\line(1,0){5}}\r\n"), OutputMode::Latex},
      {"\\Line", body(mm, "\\Line(0,0)(1,1)\r\n"), OutputMode::Pict2e},
      {"\\Vector in a \\put", body(mm, "\\put(0,0){\\Vector(1,2)}\r\n"), OutputMode::Pict2e},
      {"\\polygon*", body(mm, "\\polygon*(0,0)(1,1)(2,0)\r\n"), OutputMode::Pict2e},
      {"\\qbezier without a count", body(mm, "\\qbezier(0,0)(1,1)(2,0)\r\n"), OutputMode::Pict2e},
      {"\\qbezier with a count", body(mm, "\\qbezier[8](0,0)(1,1)(2,0)\r\n"), OutputMode::Latex},
      // 1mm is 2.845pt: 15 units are 42.7pt across, 14 are 39.8pt; 6 are 17.1pt, 5 are 14.2pt.
      {"\\circle over 40pt", body(mm, "\\put(0,0){\\circle{15}}\r\n"), OutputMode::Pict2e},
      {"\\circle under 40pt", body(mm, "\\put(0,0){\\circle{14}}\r\n"), OutputMode::Latex},
      {"\\circle* over 15pt", body(mm, "\\put(0,0){\\circle*{6}}\r\n"), OutputMode::Pict2e},
      {"\\circle* under 15pt", body(mm, "\\put(0,0){\\circle*{5}}\r\n"), OutputMode::Latex},
      {"\\circle of 40 units of LaTeX's 1pt", body("", "\\put(0,0){\\circle{40}}\r\n"), OutputMode::Latex},
      {"\\circle of 41 units of LaTeX's 1pt", body("", "\\put(0,0){\\circle{41}}\r\n"), OutputMode::Pict2e},
      {"\\emline", body(mm, "\\emline{0}{0}{1}{5}{5}{2}\r\n"), OutputMode::EmTex},
      {"an em: special in a \\put", body(mm, "\\put(1,1){\\special{em:point 1}}\r\n"), OutputMode::EmTex},
      {"an em: special line", body(mm, "\\special{em:moveto}\r\n"), OutputMode::EmTex},
      {"em:linewidth in the header", "\\special{em:linewidth 0.4pt}\r\n" + body(mm, ""), OutputMode::EmTex},
      {"pict2e over emTeX", body(mm, "\\emline{0}{0}{1}{5}{5}{2}\r\n\\Line(0,0)(1,1)\r\n"), OutputMode::Pict2e},
      {"the editor's comment lines",
       body(mm, "%\\emline(0,0)(5,5)\r\n%\\end\r\n%\\circle(0,0){60}\r\n%\\end\r\n"), OutputMode::Latex},
  };
  for (const Case& c : cases) {
    for (const OutputMode before : {OutputMode::EmTex, OutputMode::Latex, OutputMode::Pict2e}) {
      Settings start;
      start.NewPicture.Mode = before;
      const Reading reading(c.text, ReadRequest{}, start);
      ASSERT_NO_FATAL_FAILURE(ExpectRead(reading)) << c.name;
      EXPECT_EQ(reading.picture.document.Mode, c.mode) << c.name;
    }
  }
}

// A macro joins the picture in the picture's mode; Recompile keeps the settings' mode
// unless it keeps each file's own.
TEST(PictureReaderTest, MacrosAndRecompilesKeepTheSettingsMode) {
  const std::string pict2e = PictureFile("\\Line(0,0)(1,1)\r\n");
  Settings start;
  start.NewPicture.Mode = OutputMode::EmTex;
  EXPECT_EQ(Reading(pict2e, ReadRequest{.macro = true}, start).picture.document.Mode, OutputMode::EmTex);
  EXPECT_EQ(Reading(pict2e, ReadRequest{.recompile = true}, start).picture.document.Mode, OutputMode::EmTex);
  EXPECT_EQ(Reading(pict2e, ReadRequest{.recompile = true, .ownMode = true}, start).picture.document.Mode,
            OutputMode::Pict2e);
  const std::string stated = "%\\emlines{\\off}\r\n" + pict2e;
  EXPECT_EQ(Reading(stated, ReadRequest{.recompile = true, .ownMode = true}, start).picture.document.Mode,
            OutputMode::Latex);
}

// \begin{picture} and \end{picture} anywhere on a line: what stands before the beginning
// is a header line, and objects on either line are read.
TEST(PictureReaderTest, ThePictureMayBeginAndEndWithinALine) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> header;
  };
  const std::string body = "\\put(1,1){\\circle{2}}\r\n\\put(5,5){\\circle{2}}\\end{picture}\r\n";
  const Case cases[] = {
      {"after a command", "\\unitlength 1mm\r\n\\noindent \\begin{picture}(50,30)" + body, {"\\noindent"}},
      {"after text", "\\unitlength 1mm\r\nSee: \\begin{picture}(50,30)(0,0)" + body, {"See:"}},
      {"in a comment, then on a line of its own",
       "% a \\begin{picture} of a house\r\n\\unitlength 1mm\r\n\\begin{picture}(50,30)" + body,
       {"% a \\begin{picture} of a house"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Reading reading(c.text);
    ASSERT_NO_FATAL_FAILURE(ExpectRead(reading));
    EXPECT_EQ(reading.picture.frame.headerLines, c.header);
    EXPECT_EQ(reading.objects.size(), 2u);
    EXPECT_EQ(reading.picture.frame.width, 50);
  }
}

// pict2e's slopes: a slope LaTeX draws stays a LaTeX line; any other becomes a free-slope
// line or vector ending where pict2e draws it, and calls for pict2e.
TEST(PictureReaderTest, SlopesOfAnySize) {
  struct Case {
    const char* name;
    const char* object;
    bool anySlope;
    WorldPoint end;
    OutputMode mode;
  };
  const Case cases[] = {
      {"a LaTeX slope", "\\put(10,10){\\line(1,2){5}}", false, {15, 20}, OutputMode::Latex},
      {"a LaTeX vector slope", "\\put(10,10){\\vector(-4,1){8}}", false, {2, 12}, OutputMode::Latex},
      {"a slope of two digits", "\\put(10,10){\\line(15,-2){30}}", true, {40, 6}, OutputMode::Pict2e},
      {"a vector beyond LaTeX's", "\\put(0,0){\\vector(259,966){13}}", true, {13, 13 * 966.0L / 259},
       OutputMode::Pict2e},
      {"a line slope too steep for a vector", "\\put(0,0){\\vector(1,6){2}}", true, {2, 12}, OutputMode::Pict2e},
      {"a slope with a common divisor", "\\put(0,0){\\line(2,4){3}}", true, {3, 6}, OutputMode::Pict2e},
      {"upright and downwards", "\\put(5,5){\\line(0,-7){4}}", true, {5, 1}, OutputMode::Pict2e},
      {"blanks before the arguments", "\\put(0,0){\\line (1,1) {4}}", false, {4, 4}, OutputMode::Latex},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Reading reading(PictureFile(std::string(c.object) + "\r\n"));
    ASSERT_NO_FATAL_FAILURE(ExpectRead(reading));
    ASSERT_EQ(reading.objects.size(), 1u);
    const Line& line = reading.objects[0].As<Line>();
    EXPECT_EQ(line.anySlope, c.anySlope);
    EXPECT_NEAR(static_cast<double>(line.end.x), static_cast<double>(c.end.x), 1e-12);
    EXPECT_NEAR(static_cast<double>(line.end.y), static_cast<double>(c.end.y), 1e-12);
    EXPECT_EQ(reading.picture.document.Mode, c.mode);
  }
  // pict2e's rounded oval is kept as it stands.
  const Reading oval(PictureFile("\\put(10,10){\\oval[5] (180,60)}\r\n"));
  ASSERT_NO_FATAL_FAILURE(ExpectRead(oval));
  ASSERT_EQ(oval.objects.size(), 1u);
  EXPECT_EQ(oval.objects[0].kind(), ObjectKind::Put);
  EXPECT_EQ(TextOf(oval.objects[0]), "\\oval[5] (180,60)");
  EXPECT_EQ(oval.picture.document.Mode, OutputMode::Pict2e);
}

// TeX's own where the reader wants a number (a macro, an expression, a length with its
// unit, a raised rule) is kept as it stands, never refused.
TEST(PictureReaderTest, TeXsExpressionsAndLengthsAreKept) {
  struct Case {
    const char* name;
    const char* line;
    ObjectKind kind;
    const char* kept;
  };
  const Case cases[] = {
      {"a place of expressions", "\\put(\\numexpr\\x+30,0){\\circle{2}}", ObjectKind::Verbatim,
       "\\put(\\numexpr\\x+30,0){\\circle{2}}"},
      {"a place in millimetres", "\\put(10mm,0){\\circle{2}}", ObjectKind::Verbatim, "\\put(10mm,0){\\circle{2}}"},
      {"a length of a macro", "\\put(0,0){\\line(1,0){\\textwidth}}", ObjectKind::Put, "\\line(1,0){\\textwidth}"},
      {"a length with its unit", "\\put(0,0){\\line(1,0){10mm}}", ObjectKind::Put, "\\line(1,0){10mm}"},
      {"a size of macros", "\\put(0,0){\\framebox(\\w,\\h){x}}", ObjectKind::Put, "\\framebox(\\w,\\h){x}"},
      {"gnuplot's raised rule", "\\put(220.0,113.0){\\rule[-0.200pt]{292.934pt}{0.400pt}}", ObjectKind::Put,
       "\\rule[-0.200pt]{292.934pt}{0.400pt}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Reading reading(PictureFile(std::string(c.line) + "\r\n"));
    ASSERT_NO_FATAL_FAILURE(ExpectRead(reading));
    ASSERT_EQ(reading.objects.size(), 1u);
    EXPECT_EQ(reading.objects[0].kind(), c.kind);
    EXPECT_EQ(TextOf(reading.objects[0]), c.kept);
  }
  // A box of lengths is written back as it was written.
  const Reading box("\\unitlength 1mm\r\n\\begin{picture}(\\textwidth,30mm)(0,-10mm)\r\n"
                    "\\put(1,1){\\circle{2}}\r\n\\end{picture}\r\n");
  ASSERT_NO_FATAL_FAILURE(ExpectRead(box));
  EXPECT_EQ(box.picture.frame.boxAsWritten, "(\\textwidth,30mm)(0,-10mm)");
  ASSERT_EQ(box.objects.size(), 1u);
  EXPECT_NE(PictureFileText(box.picture, box.settings, testing::FileRequest()).find("\\begin{picture}(\\textwidth,30mm)(0,-10mm)\r\n"), std::string::npos);
}

// Numbers and unit lengths in the forms TeX takes, as authors write them.
TEST(PictureReaderTest, NumbersAndUnitLengthsInTeXsForms) {
  struct Case {
    const char* name;
    std::string text;
    const char* unit;
    Extended length;  // of the one object's size: a line's length, a circle's radius
  };
  const Case cases[] = {
      {"a length without a digit before the point", PictureFile("\\put(0,0){\\line(1,2){.5}}\r\n"), "1mm", 0.5L},
      {"a disc's diameter so", PictureFile("\\put(0,0){\\circle*{.04}}\r\n"), "1mm", 0.02L},
      {"a length with a plus sign", PictureFile("\\put(0,0){\\line(1,1){+10}}\r\n"), "1mm", 10},
      {"a negative coordinate without a digit before the point",
       PictureFile("\\put(-.25,+.5){\\circle{2}}\r\n"), "1mm", 1},
      {"\\setlength with a unit from the point",
       "\\setlength{\\unitlength}{.25mm}\r\n\\begin{picture}(10,10)\r\n\\put(0,0){\\circle{2}}\r\n"
       "\\end{picture}\r\n",
       ".25mm", 1},
      {"\\setlength without braces", "\\setlength\\unitlength{2pt}\r\n\\begin{picture}(10,10)\r\n"
       "\\put(0,0){\\circle{2}}\r\n\\end{picture}\r\n",
       "2pt", 1},
      {"an assignment with =", "\\unitlength=1in\r\n\\begin{picture}(10,10)\r\n\\put(0,0){\\circle{2}}\r\n"
       "\\end{picture}\r\n",
       "1in", 1},
      {"an assignment with = and blanks",
       "\\unitlength = 1in\r\n\\begin{picture}(10,10)\r\n\\put(0,0){\\circle{2}}\r\n\\end{picture}\r\n",
       "1in", 1},
      {"a unit with more on its line",
       "\\unitlength 2mm \\thicklines\r\n\\begin{picture}(10,10)\r\n\\put(0,0){\\circle{2}}\r\n\\end{picture}\r\n",
       "2mm", 1},
      {"the last of two units",
       "\\unitlength 2mm\r\n\\unitlength 3pt\r\n\\begin{picture}(10,10)\r\n\\put(0,0){\\circle{2}}\r\n\\end{picture}\r\n",
       "3pt", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Reading reading(c.text);
    ASSERT_NO_FATAL_FAILURE(ExpectRead(reading));
    ASSERT_EQ(reading.objects.size(), 1u);
    const PictureObject& object = reading.objects[0];
    EXPECT_EQ(object.kind() == ObjectKind::Circle ? object.As<Circle>().radius : object.As<Line>().length, c.length);
    if (std::string_view(c.unit) != "1mm") {
      EXPECT_EQ(reading.picture.document.UnitLength, c.unit);
    }
  }
}

TEST(PictureReaderTest, SyntaxErrors) {
  // Eleven good lines, so that the error stands in line 12.
  std::string lines;
  for (int i = 3; i <= 11; ++i) lines += "\\put(" + std::to_string(i) + ",1){\\circle{2}}\r\n";
  struct Case {
    const char* name;
    std::string text;
    ScanError expected;
  };
  const Case cases[] = {
      {"')' expected",
       PictureFile(lines + "\\put(10,20{\\circle{4}}\r\n"),
       {"')' expected", 12, "\\put(10,20{\\circle{4}}", 21}},
      {"number",
       PictureFile(lines + "\\put(x,20){\\circle{4}}\r\n"),
       {"Number expected", 12, "\\put(x,20){\\circle{4}}", 16}},
      // Inside a \put argument the line shown is the argument; the scanner has moved on
      // to the next line when it finds the argument's closing brace, and counts that one.
      {"circle without its diameter",
       PictureFile("\\put(1,2){\\circle{x}}\r\n"),
       {"Number expected", 4, "\\circle{x}", 19}},
      // Malformed in a form the reader reads: still an error.
      {"a slope without its closing parenthesis",
       PictureFile("\\put(1,2){\\line(1,2{5}}\r\n"),
       {"')' expected", 4, "\\line(1,2{5}", 20}},
      // The empty rest behind the last line end is a line of its own.
      {"no end",
       "\\unitlength 1mm\r\n\\begin{picture}(10,10)\r\n\\put(1,2){\\circle{2}}\r\n",
       {"Unexpected end of file", 4, "", 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectError(Reading(c.text), c.expected);
  }
}

TEST(PictureReaderTest, ErrorReportShowsTheLineTheCaretAndTheMessage) {
  ScanError error{"')' expected", 12, "\\put(10,20{\\circle{4}}", 21};
  EXPECT_EQ(ScanErrorReport(error, "/home/user/house.pic"),
            "Line   12: \\put(10,20{\\circle{4}}\n"
            "                     ^\n"
            "')' expected! in /home/user/house.pic\n");
  // The caret stands under the character it blames.
  const std::string report = ScanErrorReport(error, "x");
  EXPECT_EQ(report[21], '{');
  EXPECT_EQ(report[report.find('\n') + 1 + 21], '^');
}

}  // namespace
}  // namespace pondra
