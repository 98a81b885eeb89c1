/*
 * Tests the picture writer: the header it writes from the settings, the size of the picture box,
 * each object kind's lines, and the file write that replaces an old file. Most tests write one
 * small object list through testing::FileText, cut out the lines between \begin{picture} and
 * \end{picture}, and compare them with expected lists. For circles and Bezier curves, the expected
 * lines come from running the same segment output on its own through testing::SegmentStage. This
 * checks that the writer goes through that output without fixing each point here. A fixture gives
 * each file test its own scratch directory and removes it afterwards.
 */
#include "latex/picture_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "latex/curve_output.h"
#include "support/picture_samples.h"
#include "support/segment_output.h"

namespace pondra {
namespace {

namespace fs = std::filesystem;

using testing::BoxObject;
using testing::CircleObject;
using testing::CurveObject;
using testing::FileSettings;
using testing::FreeObject;
using testing::LinesOf;
using testing::OvalObject;
using testing::PutObject;
using testing::SlopedObject;
using testing::TextObject;
using testing::VerbatimObject;

using Lines = std::vector<std::string>;

// Texts of 49 and 50 characters lie either side of the length at which the writer moves a text's
// braces to a line of their own, as the object-group cases show.
const std::string k49(49, 'x');
const std::string k50(50, 'y');

// Only the output mode and bezier.sty vary between tests; the third FileSettings flag is passed as
// false everywhere.
Settings WriterSettings(bool emTex, bool bezierSty = false) { return FileSettings(emTex, bezierSty, false); }

// What stands between the \begin{picture} line and the closing line.
Lines Body(const std::string& text) {
  Lines lines = LinesOf(text);
  std::size_t begin = 0;
  while (begin < lines.size() && lines[begin].rfind("\\begin{picture}", 0) != 0) ++begin;
  EXPECT_LT(begin, lines.size()) << text;
  EXPECT_EQ(lines.back(), "\\end{picture}");
  // Drops everything up to and including the begin line, and drops the last line, which has just
  // been checked to be the closing one.
  return Lines(lines.begin() + static_cast<long>(begin) + 1, lines.end() - 1);
}

std::string BeginLine(const std::string& text) {
  for (const std::string& line : LinesOf(text)) {
    if (line.rfind("\\begin{picture}", 0) == 0) return line;
  }
  // An empty result makes a missing begin line show up as a failed comparison in the caller.
  return "";
}

// Wraps one object in a list of its own, so each case's picture holds nothing else.
std::string Written(const PictureObject& object, const Settings& settings, bool macro = false) {
  return testing::FileText({object}, settings, macro);
}

TEST(PictureWriterTest, HeaderHasTenLinesAndAnEleventhInEmTexMode) {
  Settings settings;
  settings.AnyLines = true;
  settings.SnapOn = true;
  settings.SnapAspect = -2;
  settings.ZoomFactor = 2;
  Document& document = settings.NewPicture;
  document.UseBezierSty = true;
  document.Reduce = false;
  document.Quality = 1.5L;
  document.GradeDifference = 0.25L;
  document.UnitLength = "0.5cm";
  document.LineThickness = "1.2pt";
  // Ten comment lines, in this order, with quality, grade difference and zoom written to two
  // decimals and the snap aspect as an integer.
  const Lines header = {
      "%Pondra Options",   "%\\grade{\\on}",   "%\\emlines{\\off}", "%\\beziermacro{\\on}", "%\\reduce{\\off}",
      "%\\snapping{\\on}", "%\\quality{1.50}", "%\\graddiff{0.25}", "%\\snapasp{-2}",       "%\\zoom{2.00}",
  };
  const Lines preamble = {"\\unitlength 0.5cm", "\\linethickness{1.2pt}", "\\begin{picture}(1.00,2.00)"};
  // Both modes use the same settings; emTeX mode turns the emlines flag on and adds a \special
  // line with the line thickness after the header.
  for (const bool emTex : {false, true}) {
    SCOPED_TRACE(emTex ? "emTeX" : "LaTeX");
    document.Mode = emTex ? OutputMode::EmTex : OutputMode::Latex;
    Lines expected = header;
    if (emTex) {
      expected[2] = "%\\emlines{\\on}";
      expected.push_back("\\special{em:linewidth 1.2pt}");
    }
    expected.insert(expected.end(), preamble.begin(), preamble.end());
    expected.push_back("\\put(1.00,2.00){\\makebox(0,0)[cc]{A}}");
    expected.push_back("\\end{picture}");
    // A text at (1, 2) alone makes the box run from the origin to (1, 2), with no offset written.
    const std::string text = Written(TextObject(1, 2, "A"), settings);
    EXPECT_EQ(LinesOf(text), expected);
    // Lines end in CR LF, the last one included.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  }
}

// A picture's box runs from the origin to its largest x and y; where objects reach below
// zero, its lower-left corner goes down to them, so that no size is negative.
TEST(PictureWriterTest, PictureIsSizedFromTheOrigin) {
  struct Case {
    const char* name;
    std::function<void(ObjectList&)> objects;
    const char* begin;
    Lines body;
  };
  const Case cases[] = {
      {"all positive",
       [](ObjectList& list) {
         // Text at (10, 20) and a 5 by 6 box at (30, 40) reach x 35 and y 46, so the box is 35 by
         // 46 from the origin.
         list.push_back(TextObject(10, 20, "A"));
         list.push_back(BoxObject(30, 40, 5, 6));
       },
       "\\begin{picture}(35.00,46.00)",
       {"\\put(10.00,20.00){\\makebox(0,0)[cc]{A}}", "\\put(30.00,40.00){\\framebox(5.00,6.00)[cc]{}}"}},
      {"some negative",
       [](ObjectList& list) {
         // The oval centred at the origin reaches (5, 2), and the text reaches down to (-10, -20),
         // giving 5 + 10 = 15 by 2 + 20 = 22 with the offset (-10, -20).
         list.push_back(TextObject(-10, -20, "A"));
         list.push_back(OvalObject(0, 0, 10, 4));
       },
       "\\begin{picture}(15.00,22.00)(-10.00,-20.00)",
       {"\\put(-10.00,-20.00){\\makebox(0,0)[cc]{A}}", "\\put(0.00,0.00){\\oval(10.00,4.00)[]}"}},
      // A box of negative size reaches from its corner to the left and downwards.
      {"box of negative size alone",
       [](ObjectList& list) {
         PictureObject bar = BoxObject(-2, -3, -4, -5);
         // A filled box is written as \rule; its corner (-2, -3) and size (-4, -5) span x -6 to -2
         // and y -8 to -3, hence 4 by 5 from (-6, -8).
         bar.As<Box>().filled = true;
         list.push_back(bar);
       },
       "\\begin{picture}(4.00,5.00)(-6.00,-8.00)",
       {"\\put(-2.00,-3.00){\\rule{-4.00\\unitlength}{-5.00\\unitlength}}"}},
      // The box of a Bezier curve is that of its three points, control point included.
      {"all negative",
       [](ObjectList& list) { list.push_back(CurveObject(ObjectKind::Bezier, -30, -40, -10, -5, -20, -30, 10)); },
       "\\begin{picture}(20.00,35.00)(-30.00,-40.00)",
       {"\\bezier{10}(-30.00,-40.00)(-10.00,-5.00)(-20.00,-30.00)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectList list;
    c.objects(list);
    // With bezier.sty on, the curve case is a single \bezier line; its three points span x -30 to
    // -10 and y -40 to -5, hence 20 by 35 from (-30, -40).
    const std::string text = testing::FileText(list, WriterSettings(false, true), false);
    EXPECT_EQ(BeginLine(text), c.begin);
    EXPECT_EQ(Body(text), c.body);
  }
}

TEST(PictureWriterTest, MacroOfOneTextIsAtItsOwnOrigin) {
  // In a macro the picture's lower-left corner becomes the origin, so a lone text at (30, 40) is
  // written at (0, 0) in a box of no size.
  const std::string text = Written(TextObject(30, 40, "A"), WriterSettings(false), true);
  EXPECT_EQ(BeginLine(text), "\\begin{picture}(0.00,0.00)");
  EXPECT_EQ(Body(text), Lines{"\\put(0.00,0.00){\\makebox(0,0)[cc]{A}}"});
}

// The circle's approximation goes through the line output with the macro's origin
// subtracted: it is the circle drawn at (10, 10) in a picture of its own.
TEST(PictureWriterTest, MacroCircleIsWrittenRelativeToItsLowerLeftCorner) {
  for (const bool emTex : {false, true}) {
    SCOPED_TRACE(emTex ? "emTeX" : "LaTeX");
    const Settings settings = WriterSettings(emTex);
    const std::string text = testing::FileText({CircleObject(50, 50, 10)}, settings, true);

    testing::SegmentStage stage(emTex);
    stage.document = settings.NewPicture;
    // The circle at (50, 50) with radius 10 has its lower-left corner at (40, 40); subtracting it
    // leaves the centre at (10, 10) in a 20 by 20 box.
    WriteCircle(stage.writer, Circle{.centre = {10, 10}, .radius = 10}, 0);
    EXPECT_EQ(BeginLine(text), "\\begin{picture}(20.00,20.00)");
    const Lines body = Body(text);
    EXPECT_EQ(body, stage.Lines());
    ASSERT_GT(body.size(), 3u);
    // The first body line keeps the circle as a comment, with the diameter 20.
    EXPECT_EQ(body.front(), "%\\circle(10.00,10.00){20.00}");
    // The first segment starts at the circle's top, (10, 20): an \emline in emTeX mode, a
    // \multiput of short lines in LaTeX mode.
    EXPECT_EQ(body[1].rfind(emTex ? "\\emline{10.00}{20.00}{1}{" : "\\multiput(10.00,20.00)(", 0), 0u) << body[1];
  }
}

// One object each, in LaTeX mode unless said otherwise.
TEST(PictureWriterTest, ObjectGroups) {
  struct Case {
    const char* name;
    std::function<PictureObject()> object;
    Lines expected;
    // Defaults to LaTeX mode, so only cases that end with true are written in emTeX mode.
    bool emTex = false;
  };
  const Case cases[] = {
      {"text of 49", [] { return TextObject(1, 2, k49, "lt"); }, {"\\put(1.00,2.00){\\makebox(0,0)[lt]{" + k49 + "}}"}},
      {"text of 50",
       [] { return TextObject(1, 2, k50, "rb"); },
       {"\\put(1.00,2.00){\\makebox(0,0)[rb]", "{" + k50 + "}}"}},
      {"box without text", [] { return BoxObject(1, 2, 3, 4); }, {"\\put(1.00,2.00){\\framebox(3.00,4.00)[cc]{}}"}},
      {"box with 49",
       [] { return BoxObject(1, 2, 3, 4, k49.c_str(), "lc"); },
       {"\\put(1.00,2.00){\\framebox(3.00,4.00)[lc]{" + k49 + "}}"}},
      {"box with 50",
       [] { return BoxObject(1, 2, 3, 4, k50.c_str()); },
       {"\\put(1.00,2.00){\\framebox(3.00,4.00)[cc]", "{" + k50 + "}}"}},
      {"dashed box without text",
       [] {
         // A null text pointer gives a box with an empty text block.
         auto box = BoxObject(1, 2, 3, 4, nullptr, "rb");
         box.As<Box>().dashed = true;
         box.As<Box>().dashLength = 0.5L;
         return box;
       },
       {"\\put(1.00,2.00){\\dashbox{0.50}(3.00,4.00)[rb]{}}"}},
      {"dashed box with 50",
       [] {
         auto box = BoxObject(1, 2, 3, 4, k50.c_str(), "ct");
         box.As<Box>().dashed = true;
         box.As<Box>().dashLength = 2;
         return box;
       },
       {"\\put(1.00,2.00){\\dashbox{2.00}(3.00,4.00)[ct]", "{" + k50 + "}}"}},
      // A filled box is a rule: no text, however it got one.
      {"filled box",
       [] {
         // The text is set on the box, but the expected rule line carries none of it.
         auto box = BoxObject(1, 2, 3, 4.5L, "ignored");
         box.As<Box>().filled = true;
         return box;
       },
       {"\\put(1.00,2.00){\\rule{3.00\\unitlength}{4.50\\unitlength}}"}},
      {"entire oval", [] { return OvalObject(5, 6, 4, 2); }, {"\\put(5.00,6.00){\\oval(4.00,2.00)[]}"}},
      {"half oval", [] { return OvalObject(5, 6, 4, 2, "lb"); }, {"\\put(5.00,6.00){\\oval(4.00,2.00)[lb]}"}},
      {"LaTeX line",
       [] { return SlopedObject(ObjectKind::Line, 10, 20, -2, 1, 6); },
       {"\\put(10.00,20.00){\\line(-2,1){6.00}}"}},
      {"LaTeX vector",
       [] { return SlopedObject(ObjectKind::Vector, 10, 20, 0, -1, 5); },
       {"\\put(10.00,20.00){\\vector(0,-1){5.00}}"}},
      {"free-slope line, emTeX",
       [] { return FreeObject(ObjectKind::Line, 1, 2, 11, 7); },
       {"\\emline{1.00}{2.00}{1}{11.00}{7.00}{2}"},
       true},
      {"free-slope line, LaTeX",
       [] { return FreeObject(ObjectKind::Line, 0, 0, 10, 5); },
       {"%\\emline(0.00,0.00)(10.00,5.00)", "\\multiput(0.00,0.00)(0.24,0.12){42}{\\line(1,0){0.24}}", "%\\end"}},
      // 17 degrees down to the left: the nearest arrow slope is (3, 1), not (4, 1).
      {"free-slope vector, LaTeX",
       [] { return FreeObject(ObjectKind::Vector, 20, 10, 10, 6.9L); },
       {"%\\vector(20.00,10.00)(10.00,6.90)", "\\put(10.00,6.90){\\vector(-3,-1){0.2}}",
        "\\multiput(20.00,10.00)(-0.38,-0.12){26}{\\line(-1,0){0.38}}", "%\\end"}},
      {"free-slope vector, emTeX",
       [] { return FreeObject(ObjectKind::Vector, 20, 10, 10, 6.9L); },
       {"%\\vector(20.00,10.00)(10.00,6.90)", "\\put(10.00,6.90){\\vector(-3,-1){0.2}}",
        "\\emline{20.00}{10.00}{1}{10.00}{6.90}{2}", "%\\end"},
       true},
      {"small circle", [] { return CircleObject(1, 2, 3.5L); }, {"\\put(1.00,2.00){\\circle{7.00}}"}},
      {"disc", [] { return CircleObject(1, 2, 20, true); }, {"\\put(1.00,2.00){\\circle*{40.00}}"}},
      {"put", [] { return PutObject(1, 2, "\\thicklines"); }, {"\\put(1.00,2.00){\\thicklines}"}},
      {"put without text block", [] { return PutObject(1, 2, ""); }, {"\\put(1.00,2.00){}"}},
      {"verbatim", [] { return VerbatimObject("  {as it was read"); }, {"  {as it was read"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Bezier.sty is off for every case, and each object is alone in its file.
    EXPECT_EQ(Body(Written(c.object(), WriterSettings(c.emTex))), c.expected);
  }
}

TEST(PictureWriterTest, FreeSlopeVectorsGetTheNearestArrowheadSlope) {
  ObjectList list;
  // From (20, 10) to (10, 6.9) the vector runs dx -10 and dy -3.1, which the arrowhead slope (-3,
  // -1) follows most closely.
  list.push_back(FreeObject(ObjectKind::Vector, 20, 10, 10, 6.9L));
  // Nearer to (1, -4) than to (0, -1): the vector table has no (1, -5).
  list.push_back(FreeObject(ObjectKind::Vector, 0, 0, 1, -5));
  const std::string text = testing::FileText(list, WriterSettings(false));
  // The arrowhead is put at the vector's end point with length 0.2, and the line itself is written
  // separately.
  EXPECT_NE(text.find("\\put(10.00,6.90){\\vector(-3,-1){0.2}}\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\\put(1.00,-5.00){\\vector(1,-4){0.2}}\r\n"), std::string::npos) << text;
}

// All \emline points of a file share one numbering, from 1.
TEST(PictureWriterTest, EmlinePointsAreNumberedAcrossTheFile) {
  ObjectList list;
  list.push_back(FreeObject(ObjectKind::Line, 0, 0, 10, 5));
  list.push_back(FreeObject(ObjectKind::Vector, 10, 5, 0, 5));
  list.push_back(FreeObject(ObjectKind::Line, 1, 1, 2, 3));
  const Lines body = Body(testing::FileText(list, WriterSettings(true)));
  // The two lines and the vector's \emline take point numbers 1 and 2, 3 and 4, then 5 and 6. In
  // emTeX mode the vector is framed by its comment line and %\end, with the arrowhead put before
  // its line.
  EXPECT_EQ(body, (Lines{"\\emline{0.00}{0.00}{1}{10.00}{5.00}{2}", "%\\vector(10.00,5.00)(0.00,5.00)",
                         "\\put(0.00,5.00){\\vector(-1,0){0.2}}", "\\emline{10.00}{5.00}{3}{0.00}{5.00}{4}", "%\\end",
                         "\\emline{1.00}{1.00}{5}{2.00}{3.00}{6}"}));
}

TEST(PictureWriterTest, BezierCurvesWithAndWithoutBezierSty) {
  const std::string points = "(0.00,0.00)(10.00,20.00)(20.00,0.00)";
  for (const bool emTex : {false, true}) {
    for (const ObjectKind kind : {ObjectKind::Bezier, ObjectKind::BezierVector}) {
      for (const bool bezierSty : {false, true}) {
        SCOPED_TRACE(::testing::Message()
                     << "emTeX " << emTex << ", kind " << static_cast<int>(kind) << ", bezier.sty " << bezierSty);
        // 20.5 points are written as 20, the even neighbour, and the approximation is
        // that of the curve as written, which its file gives back.
        auto curve = CurveObject(kind, 0, 0, 10, 20, 20, 0, 20.5L);
        const Settings settings = WriterSettings(emTex, bezierSty);
        testing::SegmentStage stage(emTex);
        stage.document = settings.NewPicture;
        // The expected approximation is that of the curve with 20 points, written with the same
        // document settings on a separate stage.
        WriteBezierApproximation(stage.writer, CurveObject(kind, 0, 0, 10, 20, 20, 0, 20).As<Bezier>());
        const Lines approximation = stage.Lines();
        ASSERT_GT(approximation.size(), 1u);

        // Bezier vectors always get the comment line, arrowhead and %\end. Plain curves with
        // bezier.sty are one \bezier line only. Without bezier.sty, plain curves are the comment
        // line, the approximation and %\end.
        Lines expected;
        if (kind == ObjectKind::BezierVector) {
          // On the start-up view the dots at t = 0.39 and t = 0.98 lie (35, -26) pixels apart.
          expected = {"%\\bezvec{20}" + points, "\\put(20.00,0.00){\\vector(4,-3){0.2}}"};
        } else if (!bezierSty) {
          expected = {"%\\bezier{20}" + points};
        }
        if (bezierSty) {
          expected.push_back("\\bezier{20}" + points);
        } else {
          expected.insert(expected.end(), approximation.begin(), approximation.end());
        }
        if (kind == ObjectKind::BezierVector || !bezierSty) expected.push_back("%\\end");
        EXPECT_EQ(Body(Written(std::move(curve), settings)), expected);
      }
    }
  }
}

TEST(PictureWriterTest, EmptyPictureHasNoSize) {
  ObjectList list;
  const Lines lines = LinesOf(testing::FileText(list, WriterSettings(false)));
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[12], "\\begin{picture}(0.00,0.00)");
  EXPECT_EQ(lines[13], "\\end{picture}");
}

TEST(PictureWriterTest, NegativeValuesThatRoundToZeroHaveNoSign) {
  ObjectList list;
  list.push_back(TextObject(-0.001L, -0.004L, "A"));
  list.push_back(FreeObject(ObjectKind::Line, -0.001L, 1, 2, -0.002L));
  const std::string text = testing::FileText(list, WriterSettings(true));
  // The smallest coordinates, x -0.001 and y -0.004, round to zero, so no offset is written, no
  // coordinate shows -0.00, and the box is 2 by 1.
  EXPECT_EQ(BeginLine(text), "\\begin{picture}(2.00,1.00)");
  EXPECT_EQ(Body(text), (Lines{"\\put(0.00,0.00){\\makebox(0,0)[cc]{A}}", "\\emline{0.00}{1.00}{1}{2.00}{0.00}{2}"}));
  ObjectList alone;
  alone.push_back(TextObject(-0.001L, -0.004L, "A"));
  // Alone, the text's tiny negative position still gives a box of no size and no offset.
  EXPECT_EQ(BeginLine(testing::FileText(alone, WriterSettings(true))), "\\begin{picture}(0.00,0.00)");
}

// A scratch directory for the file tests.
class PictureWriterFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep concurrent runs and separate tests from sharing a
    // directory.
    root = fs::temp_directory_path() / ("pondra-writer-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run left under the same name before the directory is made again.
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }

  static std::string Content(const fs::path& path) {
    // Binary mode keeps the CR LF pairs and any other byte as written, so contents compare
    // exactly.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
  }
  static void Put(const fs::path& path, const std::string& content) {
    // The temporary stream is flushed and closed at the end of the statement, before the test
    // reads the file.
    std::ofstream(path, std::ios::binary) << content;
  }
  // Lists only the entries directly in the directory, by file name, so leftover temporary files
  // would show up.
  std::set<std::string> Names(const fs::path& directory) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename().string());
    return names;
  }

  fs::path root;
};

TEST_F(PictureWriterFileTest, WritesExactlyTheTextOverTheOldFile) {
  const fs::path target = root / "picture.pic";
  Put(target, "the old picture\r\n");
  // The text carries a byte above 127 and no final line end; both must reach the file unchanged.
  const std::string text = "%Pondra Options\r\nsecond line\r\n\x84 and a last line without an end";
  // An empty message stands for success here.
  EXPECT_EQ(WritePictureFile(target.string(), text).message(), "");
  EXPECT_EQ(Content(target), text);
  // Only the target remains, so no temporary file is left beside it.
  EXPECT_EQ(Names(root), std::set<std::string>{"picture.pic"});
}

TEST_F(PictureWriterFileTest, TargetThatCannotBeReplacedIsLeftAsItWas) {
  // A directory in the way, with something in it.
  const fs::path directory = root / "in the way.pic";
  fs::create_directories(directory);
  Put(directory / "inside", "kept");
  // A name one character short of the longest a file can have: it exists, but no
  // temporary name can be made beside it.
  const fs::path longName = root / (std::string(250, 'n') + ".pic");
  Put(longName, "old");
  // Every case expects the root to hold just the two entries made above, so a failed write leaves
  // nothing new behind.
  const struct {
    fs::path target;
    std::set<std::string> names;
  } cases[] = {
      {directory, {"in the way.pic", longName.filename().string()}},
      {longName, {"in the way.pic", longName.filename().string()}},
      {root / "missing" / "picture.pic", {"in the way.pic", longName.filename().string()}},
      // A pattern is never a name: a folder answered at the save prompt becomes one.
      {root / "*.pic", {"in the way.pic", longName.filename().string()}},
      {root / "pic?ure.pic", {"in the way.pic", longName.filename().string()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target.string());
    EXPECT_FALSE(WritePictureFile(c.target.string(), "new text\r\n"));
    // After each refused target, the blocking directory, its content and the long-named file's old
    // text must all be as they were.
    EXPECT_EQ(Names(root), c.names);
    EXPECT_EQ(Names(directory), std::set<std::string>{"inside"});
    EXPECT_EQ(Content(directory / "inside"), "kept");
    EXPECT_EQ(Content(longName), "old");
  }
}

}  // namespace
}  // namespace pondra
