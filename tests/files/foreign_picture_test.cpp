// Pictures written elsewhere, by hand or by other programs: what the reader understands
// becomes objects and is written the editor's way; every other line comes back as it
// stood, in its place; the box holds what the file gave it; a second save changes
// nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "latex/picture_reader.h"
#include "latex/picture_writer.h"
#include "support/picture_samples.h"

namespace pondra {
namespace {

using testing::LinesOf;
using Lines = std::vector<std::string>;

// The editor's own header lines in plain LaTeX mode, which come first in every file it
// writes.
constexpr std::size_t kOwnHeader = 10;

// In plain LaTeX mode, or in pict2e mode.
std::string LoadAndSave(const std::string& text, bool recompile = false, bool pict2e = false) {
  Settings settings;
  settings.NewPicture.Mode = pict2e ? OutputMode::Pict2e : OutputMode::Latex;
  Picture picture{.document = settings.NewPicture};
  const auto error = ReadPictureText(text, ReadRequest{.recompile = recompile}, settings, picture, nullptr);
  EXPECT_FALSE(error.has_value()) << (error ? ScanErrorReport(*error, "foreign.pic") : "");
  return PictureFileText(picture, settings, testing::FileRequest());
}

Lines AfterOwnHeader(const std::string& text) {
  const Lines lines = LinesOf(text);
  return lines.size() > kOwnHeader ? Lines(lines.begin() + kOwnHeader, lines.end()) : Lines{};
}

std::string Joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(ForeignPictureTest, WhatIsNotUnderstoodComesBackInItsPlace) {
  struct Case {
    const char* name;
    Lines file;
    Lines written;  // after the editor's own header
    bool pict2e = false;
  };
  const Case cases[] = {
      {"header lines, the unit by \\setlength, an offset pair, a trailer",
       {"% made by hand", "\\setlength{\\unitlength}{4144sp}%", "\\begingroup\\makeatletter", "  \\def\\x{1}%",
        "\\endgroup", "", "\\begin{picture}(100,50)(10,-20)", "\\put(20,0){\\circle{4}}", "\\end{picture}%", "}"},
       {"% made by hand", "\\unitlength 4144sp%", "\\begingroup\\makeatletter", "  \\def\\x{1}%", "\\endgroup",
        "", "\\begin{picture}(100.00,50.00)(10.00,-20.00)",
        "\\put(20.00,0.00){\\circle{4.00}}", "\\end{picture}%", "}"}},
      // With kept lines the file's box is the least box; objects beyond it widen it.
      {"kept lines keep the file's box",
       {"\\unitlength 1mm", "\\begin{picture}(100,50)(10,-20)", "\\multiput(0,0)(1,0){5}{\\line(0,1){1}}",
        "\\put(150,0){\\circle*{2}}", "\\end{picture}"},
       {"\\unitlength 1mm", "\\begin{picture}(141.00,50.00)(10.00,-20.00)",
        "\\multiput(0,0)(1,0){5}{\\line(0,1){1}}", "\\put(150.00,0.00){\\circle*{2.00}}", "\\end{picture}"}},
      // A per cent sign that ends its line does not swallow the command on the next.
      {"a comment line before a command",
       {"\\unitlength 1mm", "%", "\\thicklines", "\\begin{picture}(10,10)", "%", "\\thinlines", "\\end{picture}"},
       {"\\unitlength 1mm", "%", "\\thicklines", "\\begin{picture}(10.00,10.00)", "%", "\\thinlines",
        "\\end{picture}"}},
      // A \put argument over two lines keeps its line end, so the comment ends there.
      {"an argument over two lines",
       {"\\unitlength 1mm", "\\begin{picture}(10,10)", "\\put(1,2){\\makebox(0,0)[lb]{\\smash{A}%", "}}",
        "\\put(3,4){\\framebox(2,2)[cc]{two", "lines}}", "\\end{picture}"},
       {"\\unitlength 1mm", "\\begin{picture}(10.00,10.00)",
        "\\put(1.00,2.00){\\makebox(0,0)[lb]{\\smash{A}%", "}}", "\\put(3.00,4.00){\\framebox(2.00,2.00)[cc]{two",
        "lines}}", "\\end{picture}"}},
      // What would not come back the same stays a \put of its own.
      {"\\put arguments the editor does not write",
       {"\\unitlength 1mm", "\\begin{picture}(10,10)", "\\put(1,2){\\makebox(4,2)[lb]{sized}}",
        "\\put(1,2){\\makebox(0,0)[lb]{A}\\thicklines}", "\\put(1,2){\\rule{3pt}{2pt}}", "\\put(1,2){\\oval(4,2)}",
        "\\put(1,2){\\makebox(0,0){centred}}", "\\end{picture}"},
       {"\\unitlength 1mm", "\\begin{picture}(11.00,10.00)(-1.00,0.00)",
        "\\put(1.00,2.00){\\makebox(4,2)[lb]{sized}}", "\\put(1.00,2.00){\\makebox(0,0)[lb]{A}\\thicklines}",
        "\\put(1.00,2.00){\\rule{3pt}{2pt}}", "\\put(1.00,2.00){\\oval(4.00,2.00)[]}",
        "\\put(1.00,2.00){\\makebox(0,0){centred}}", "\\end{picture}"}},
      {"\\qbezier with and without a count",
       {"\\unitlength 1mm", "\\begin{picture}(10,10)", "\\qbezier(0,0)(5,10)(10,0)", "\\qbezier[20](0,0)(5,5)(10,0)",
        "\\end{picture}"},
       {"\\unitlength 1mm", "\\begin{picture}(10.00,10.00)",
        "%\\bezier{88}(0.00,0.00)(5.00,10.00)(10.00,0.00)", "\\qbezier(0.00,0.00)(5.00,10.00)(10.00,0.00)", "%\\end",
        "\\qbezier[20](0,0)(5,5)(10,0)", "\\end{picture}"},
       true},
      // A \special other than the emTeX line width is kept, as is another environment.
      {"a \\special and an environment in the header",
       {"\\special{papersize=10cm,10cm}", "\\begin{center}", "\\unitlength 1mm", "\\begin{picture}(10,10)",
        "\\end{picture}", "\\end{center}"},
       {"\\special{papersize=10cm,10cm}", "\\begin{center}", "\\unitlength 1mm",
        "\\begin{picture}(10.00,10.00)", "\\end{picture}", "\\end{center}"}},
      // A group that stays open past \end{picture}, closed after it.
      {"a group around the picture",
       {"{\\renewcommand{\\dashlinestretch}{30}", "\\unitlength 1mm", "\\begin{picture}(10,10)", "\\end{picture}",
        "}"},
       {"{\\renewcommand{\\dashlinestretch}{30}", "\\unitlength 1mm",
        "\\begin{picture}(10.00,10.00)", "\\end{picture}", "}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string first = LoadAndSave(Joined(c.file), false, c.pict2e);
    EXPECT_EQ(AfterOwnHeader(first), c.written);
    EXPECT_EQ(LoadAndSave(first, false, c.pict2e), first) << "the second save differs";
  }
}

// Forms LaTeX compiles that the reader once refused: each is read as LaTeX reads it and
// written back to draw the same, and a second save changes nothing.
TEST(ForeignPictureTest, FormsLaTeXCompilesAreRead) {
  struct Case {
    const char* name;
    Lines body;     // between \begin{picture}(10,10) and \end{picture}
    Lines written;  // between \begin{picture}(10.00,10.00) and \end{picture}
    const char* end = "\\end{picture}";
  };
  const Case cases[] = {
      {"\\end{picture} indented with a tab", {"\\put(5,5){\\circle{4}}"}, {"\\put(5.00,5.00){\\circle{4.00}}"},
       "\t\\end{picture}"},
      {"blanks and tabs before \\end{picture}", {}, {}, " \t \\end{picture}"},
      // LaTeX takes what \put sets after a sized box as its text: nothing that shows.
      {"a framed box without its text", {"\\put(2,3){\\framebox(4.5,6.2)}"},
       {"\\put(2.00,3.00){\\framebox(4.50,6.20)[cc]{}}"}},
      {"a dashed box without its text", {"\\put(1,1){\\dashbox{1}(8,6)}"},
       {"\\put(1.00,1.00){\\dashbox{1.00}(8.00,6.00)[cc]{}}"}},
      {"a placed box without its text", {"\\put(2,3){\\framebox(4,7)[lt] }"},
       {"\\put(2.00,3.00){\\framebox(4.00,7.00)[lt]{}}"}},
      {"a \\makebox without its text is kept", {"\\put(2,3){\\makebox(0,0)[l]}"},
       {"\\put(2.00,3.00){\\makebox(0,0)[l]}"}},
      {"blanks around the star of a disc", {"\\put(3,3){\\circle *{4}}", "\\put(7,7){\\circle\t* {2}}"},
       {"\\put(3.00,3.00){\\circle*{4.00}}", "\\put(7.00,7.00){\\circle*{2.00}}"}},
      // The setting is kept, the line after it read, the picture ended where LaTeX ends it.
      {"a setting and objects on the \\end{picture} line", {}, {"\\thicklines", "\\put(1.00,5.00){\\line(1,0){8.00}}"},
       "\\thicklines\\put(1,5){\\line(1,0){8}}\\end{picture}"},
      {"a kept command with its arguments on the \\end{picture} line", {},
       {"\\multiput(0,0)(1,0){5}{\\line(0,1){1}}"}, "\\multiput(0,0)(1,0){5}{\\line(0,1){1}} \\end{picture}"},
      {"a comment before \\end{picture} on its line is no end", {"% \\end{picture}"}, {"% \\end{picture}"}},
      {"a place of TeX's own over two lines", {"\\put(-\\dimexpr", "3em-1pt\\relax,0){\\circle{2}} % two lines"},
       {"\\put(-\\dimexpr", "3em-1pt\\relax,0){\\circle{2}} % two lines"}},
      {"a place over lines whose argument runs on", {"\\put(\\x,", "\\y){\\makebox(0,0){a", "b}}\\put(1,1){\\circle{2}}"},
       {"\\put(\\x,", "\\y){\\makebox(0,0){a", "b}}\\put(1,1){\\circle{2}}"}},
      {"a pair of numbers over lines", {"\\put(1,", "2){\\circle{2}}"}, {"\\put(1.00,2.00){\\circle{2.00}}"}},
      {"escaped braces in a text", {"\\put(1,1){\\makebox(0,0)[lb]{\\{a\\}}}"}, {"\\put(1.00,1.00){\\makebox(0,0)[lb]{\\{a\\}}}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lines file = {"\\unitlength 1mm", "\\begin{picture}(10,10)"};
    file.insert(file.end(), c.body.begin(), c.body.end());
    file.push_back(c.end);
    Lines written = {"\\unitlength 1mm", "\\begin{picture}(10.00,10.00)"};
    written.insert(written.end(), c.written.begin(), c.written.end());
    written.push_back("\\end{picture}");
    const std::string first = LoadAndSave(Joined(file));
    EXPECT_EQ(AfterOwnHeader(first), written);
    EXPECT_EQ(LoadAndSave(first), first) << "the second save differs";
  }
}

// A unit length is written back as its file writes it: 1mm is not rewritten as 1.00mm.
TEST(ForeignPictureTest, UnitLengthsKeepTheirValue) {
  struct Case {
    const char* line;
    const char* written;
  };
  for (const Case c : {Case{"\\unitlength 1mm", "\\unitlength 1mm"}, Case{"\\unitlength 0.500cm", "\\unitlength 0.500cm"},
                       Case{"\\setlength{\\unitlength}{0.00087489in}", "\\unitlength 0.00087489in"},
                       Case{"\\unitlength 4144sp", "\\unitlength 4144sp"}, Case{"\\unitlength = .5 cm", "\\unitlength .5cm"}}) {
    SCOPED_TRACE(c.line);
    const std::string saved = LoadAndSave(Joined({c.line, "\\begin{picture}(10,10)", "\\end{picture}"}));
    EXPECT_EQ(AfterOwnHeader(saved).front(), c.written);
  }
}

// The last line may end without a line end, and its file still reads.
TEST(ForeignPictureTest, TheLastLineMayLackItsLineEnd) {
  const std::string saved = LoadAndSave("\\unitlength 1mm\n\\begin{picture}(10,10)\n\\put(1,1){\\circle{2}}\n\\end{picture}");
  EXPECT_EQ(AfterOwnHeader(saved).back(), "\\end{picture}");
}

// Recompile takes no setting but the unit length and line thickness from a file; the
// lines it does not understand it keeps all the same.
TEST(ForeignPictureTest, RecompileKeepsTheLinesToo) {
  const std::string saved = LoadAndSave(
      Joined({"%\\grade{\\off}", "\\newcommand{\\label}{A}", "\\setlength{\\unitlength}{2pt}", "\\begin{picture}(10,10)",
              "\\end{picture}"}),
      true);
  EXPECT_EQ(AfterOwnHeader(saved),
            (Lines{"\\newcommand{\\label}{A}", "\\unitlength 2pt",
                   "\\begin{picture}(10.00,10.00)", "\\end{picture}"}));
}

// The document's unit length and line thickness stay in force: the editor writes its own
// lines only in the places of the file's, in the file's order, and none where the file
// had none it read.
TEST(ForeignPictureTest, SettingsStayWhereTheFileHasThem) {
  struct Case {
    const char* name;
    Lines header;   // before \begin{picture}(10,10)
    Lines written;  // before \begin{picture}(10.00,10.00)
  };
  const Case cases[] = {
      {"neither set: the document's hold", {}, {}},
      {"\\thicklines is not undone", {"\\unitlength 1mm", "\\thicklines"}, {"\\unitlength 1mm", "\\thicklines"}},
      {"the thickness before the unit, after a comment",
       {"% set up", "\\linethickness{1pt}", "\\unitlength 2mm"},
       {"% set up", "\\linethickness{1pt}", "\\unitlength 2mm"}},
      {"the unit after other lines", {"\\newcommand{\\tick}{x}", "", "\\unitlength=1in"},
       {"\\newcommand{\\tick}{x}", "", "\\unitlength 1in"}},
      {"a setting ended by a per cent sign keeps it", {"\\setlength{\\unitlength}{1mm}%", "\\linethickness{0.8pt} %"},
       {"\\unitlength 1mm%", "\\linethickness{0.8pt}%"}},
      {"a setting with more on its line stays as it stands", {"\\setlength{\\unitlength}{1mm}\\thicklines"},
       {"\\setlength{\\unitlength}{1mm}\\thicklines"}},
      {"a setting with a comment after it stays as it stands", {"\\unitlength 1mm % the grid"},
       {"\\unitlength 1mm % the grid"}},
      {"a unit the editor does not read is the file's", {"\\setlength\\unitlength{.007\\linewidth}"},
       {"\\setlength\\unitlength{.007\\linewidth}"}},
      {"a unit changed after it is set", {"\\unitlength 1em", "\\divide\\unitlength by18"},
       {"\\unitlength 1em", "\\divide\\unitlength by18"}},
      {"settings made twice: the last are the editor's, the first stay as they stand",
       {"\\unitlength 1mm", "\\setlength{\\gap}{5\\unitlength}", "\\linethickness{1pt}", "\\unitlength 2mm",
        "\\linethickness{2pt}%"},
       {"\\unitlength 1mm", "\\setlength{\\gap}{5\\unitlength}", "\\linethickness{1pt}", "\\unitlength 2mm",
        "\\linethickness{2pt}%"}},
      {"the thickness between two units", {"\\unitlength 1mm", "\\linethickness{1pt}", "\\unitlength 2mm"},
       {"\\unitlength 1mm", "\\linethickness{1pt}", "\\unitlength 2mm"}},
      {"a unit with more after it is read and kept", {"\\unitlength 2mm \\thicklines"},
       {"\\unitlength 2mm \\thicklines"}},
      {"a setting over two lines stays as it stands", {"\\setlength{\\unitlength}{%", "  0.01\\linewidth}"},
       {"\\setlength{\\unitlength}{%", "  0.01\\linewidth}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lines file = c.header;
    file.insert(file.end(), {"\\begin{picture}(10,10)", "\\end{picture}"});
    Lines written = c.written;
    written.insert(written.end(), {"\\begin{picture}(10.00,10.00)", "\\end{picture}"});
    for (const bool recompile : {false, true}) {
      const std::string first = LoadAndSave(Joined(file), recompile);
      EXPECT_EQ(AfterOwnHeader(first), written) << (recompile ? "recompiled" : "loaded");
      EXPECT_EQ(LoadAndSave(first, recompile), first) << "the second save differs";
    }
  }
}

// \begin{picture} may follow a setting on its line: the setting is read, and written on
// a line of its own in its place.
TEST(ForeignPictureTest, ASettingMayShareItsLineWithThePicture) {
  struct Case {
    const char* line;
    const char* written;
  };
  for (const Case c : {Case{"\\setlength{\\unitlength}{2mm}", "\\unitlength 2mm"},
                       Case{"\\unitlength=2mm ", "\\unitlength 2mm"},
                       Case{"\\linethickness{1pt}", "\\linethickness{1pt}"}}) {
    SCOPED_TRACE(c.line);
    const std::string first = LoadAndSave(
        Joined({std::string(c.line) + "\\begin{picture}(10,10)", "\\put(5,5){\\circle{2}}", "\\end{picture}"}));
    EXPECT_EQ(AfterOwnHeader(first),
              (Lines{c.written, "\\begin{picture}(10.00,10.00)", "\\put(5.00,5.00){\\circle{2.00}}", "\\end{picture}"}));
    EXPECT_EQ(LoadAndSave(first), first) << "the second save differs";
  }
}

// The box the author gave a picture is written back while the picture is as its file
// has it, and grows to hold every object once it has changed; a box the editor would
// have given the objects follows them.
TEST(ForeignPictureTest, TheAuthorsBoxStays) {
  struct Case {
    const char* name;
    Lines objects;         // inside \begin{picture}
    const char* box;       // its pairs in the file
    const char* asLoaded;  // the box written back unchanged
    const char* changed;   // after the last object is deleted
  };
  const Case cases[] = {
      {"framed by the author", {"\\put(0,0){\\framebox(75,25)[cc]{}}", "\\put(30,10){\\line(1,0){10}}"}, "(75,25)",
       "(75.00,25.00)", "(75.00,25.00)"},
      {"an overlay of no size", {"\\put(10,10){\\vector(1,0){20}}", "\\put(50,5){\\circle{10}}"}, "(0,0)",
       "(0.00,0.00)", "(30.00,10.00)"},
      {"arrows just outside", {"\\put(-5,10){\\vector(1,0){50}}", "\\put(20,5){\\makebox(0,0)[lb]{x}}"}, "(40,20)",
       "(40.00,20.00)", "(50.00,20.00)(-5.00,0.00)"},
      {"an offset the objects do not reach", {"\\put(20,0){\\circle{4}}", "\\put(30,0){\\circle{4}}"},
       "(100,50)(10,-20)", "(100.00,50.00)(10.00,-20.00)", "(100.00,50.00)(10.00,-20.00)"},
      {"the box of the objects", {"\\put(0,0){\\framebox(10,10)[cc]{}}", "\\put(0,0){\\line(3,2){30}}"},
       "(30.00,20.00)", "(30.00,20.00)", "(10.00,10.00)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lines file{"\\unitlength 1mm", std::string("\\begin{picture}") + c.box};
    file.insert(file.end(), c.objects.begin(), c.objects.end());
    file.emplace_back("\\end{picture}");
    Settings settings;
    settings.NewPicture.Mode = OutputMode::Latex;
    Picture picture{.document = settings.NewPicture};
    ASSERT_FALSE(ReadPictureText(Joined(file), ReadRequest{}, settings, picture, nullptr).has_value());
    WriteRequest request = testing::FileRequest();
    request.unchanged = true;
    const std::string loaded = PictureFileText(picture, settings, request);
    EXPECT_EQ(AfterOwnHeader(loaded).at(1), std::string("\\begin{picture}") + c.asLoaded);
    picture.objects.pop_back();
    const std::string changed = PictureFileText(picture, settings, testing::FileRequest());
    EXPECT_EQ(AfterOwnHeader(changed).at(1), std::string("\\begin{picture}") + c.changed);
  }
}

// Lines far longer than a text the editor edits are kept whole.
TEST(ForeignPictureTest, LongLinesStayWhole) {
  const std::string comment = "%" + std::string(3000, 'c');
  const std::string put = "\\put(1,2){\\makebox(0,0)[lb]{" + std::string(600, 't') + "}}";
  const std::string saved = LoadAndSave(Joined({"\\unitlength 1mm", "\\begin{picture}(10,10)", comment, put, "\\end{picture}"}));
  const Lines written = AfterOwnHeader(saved);
  ASSERT_EQ(written.size(), 5u);
  EXPECT_EQ(written[2], comment);
  EXPECT_EQ(written[3], "\\put(1.00,2.00){\\makebox(0,0)[lb]{" + std::string(600, 't') + "}}");
}

}  // namespace
}  // namespace pondra
