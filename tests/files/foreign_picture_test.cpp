// Pictures written elsewhere, by hand or by other programs: what the reader understands
// becomes objects and is written the editor's way; every other line comes back as it
// stood, in its place; the box holds what the file gave it; a second save changes
// nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/picture_reader.h"
#include "files/picture_writer.h"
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
  settings.EmTexCompatible = false;
  settings.Pict2e = pict2e;
  Picture picture;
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
       {"% made by hand", "%", "\\begingroup\\makeatletter", "  \\def\\x{1}%", "\\endgroup", "",
        "\\unitlength 4144.00sp", "\\linethickness{0.4pt}", "\\begin{picture}(22.00,4.00)(0.00,-2.00)",
        "\\put(20.00,0.00){\\circle{4.00}}", "\\end{picture}%", "}"}},
      // With kept lines the file's box is the least box; objects beyond it widen it.
      {"kept lines keep the file's box",
       {"\\unitlength 1mm", "\\begin{picture}(100,50)(10,-20)", "\\multiput(0,0)(1,0){5}{\\line(0,1){1}}",
        "\\put(150,0){\\circle*{2}}", "\\end{picture}"},
       {"\\unitlength 1.00mm", "\\linethickness{0.4pt}", "\\begin{picture}(141.00,50.00)(10.00,-20.00)",
        "\\multiput(0,0)(1,0){5}{\\line(0,1){1}}", "\\put(150.00,0.00){\\circle*{2.00}}", "\\end{picture}"}},
      // A per cent sign that ends its line does not swallow the command on the next.
      {"a comment line before a command",
       {"\\unitlength 1mm", "%", "\\thicklines", "\\begin{picture}(10,10)", "%", "\\thinlines", "\\end{picture}"},
       {"%", "\\thicklines", "\\unitlength 1.00mm", "\\linethickness{0.4pt}", "\\begin{picture}(10.00,10.00)", "%",
        "\\thinlines", "\\end{picture}"}},
      // A \put argument over two lines keeps its line end, so the comment ends there.
      {"an argument over two lines",
       {"\\unitlength 1mm", "\\begin{picture}(10,10)", "\\put(1,2){\\makebox(0,0)[lb]{\\smash{A}%", "}}",
        "\\put(3,4){\\framebox(2,2)[cc]{two", "lines}}", "\\end{picture}"},
       {"\\unitlength 1.00mm", "\\linethickness{0.4pt}", "\\begin{picture}(5.00,6.00)",
        "\\put(1.00,2.00){\\makebox(0,0)[lb]{\\smash{A}%", "}}", "\\put(3.00,4.00){\\framebox(2.00,2.00)[cc]{two",
        "lines}}", "\\end{picture}"}},
      // What would not come back the same stays a \put of its own.
      {"\\put arguments the editor does not write",
       {"\\unitlength 1mm", "\\begin{picture}(10,10)", "\\put(1,2){\\makebox(4,2)[lb]{sized}}",
        "\\put(1,2){\\makebox(0,0)[lb]{A}\\thicklines}", "\\put(1,2){\\rule{3pt}{2pt}}", "\\put(1,2){\\oval(4,2)}",
        "\\put(1,2){\\makebox(0,0){centred}}", "\\end{picture}"},
       {"\\unitlength 1.00mm", "\\linethickness{0.4pt}", "\\begin{picture}(4.00,3.00)(-1.00,0.00)",
        "\\put(1.00,2.00){\\makebox(4,2)[lb]{sized}}", "\\put(1.00,2.00){\\makebox(0,0)[lb]{A}\\thicklines}",
        "\\put(1.00,2.00){\\rule{3pt}{2pt}}", "\\put(1.00,2.00){\\oval(4.00,2.00)[]}",
        "\\put(1.00,2.00){\\makebox(0,0){centred}}", "\\end{picture}"}},
      {"\\qbezier with and without a count",
       {"\\unitlength 1mm", "\\begin{picture}(10,10)", "\\qbezier(0,0)(5,10)(10,0)", "\\qbezier[20](0,0)(5,5)(10,0)",
        "\\end{picture}"},
       {"\\unitlength 1.00mm", "\\linethickness{0.4pt}", "\\begin{picture}(10.00,10.00)",
        "%\\bezier{88}(0.00,0.00)(5.00,10.00)(10.00,0.00)", "\\qbezier(0.00,0.00)(5.00,10.00)(10.00,0.00)", "%\\end",
        "\\qbezier[20](0,0)(5,5)(10,0)", "\\end{picture}"},
       true},
      // A \special other than the emTeX line width is kept, as is another environment.
      {"a \\special and an environment in the header",
       {"\\special{papersize=10cm,10cm}", "\\begin{center}", "\\unitlength 1mm", "\\begin{picture}(10,10)",
        "\\end{picture}", "\\end{center}"},
       {"\\special{papersize=10cm,10cm}", "\\begin{center}", "\\unitlength 1.00mm", "\\linethickness{0.4pt}",
        "\\begin{picture}(0.00,0.00)", "\\end{picture}", "\\end{center}"}},
      // A group that stays open past \end{picture}, closed after it.
      {"a group around the picture",
       {"{\\renewcommand{\\dashlinestretch}{30}", "\\unitlength 1mm", "\\begin{picture}(10,10)", "\\end{picture}",
        "}"},
       {"{\\renewcommand{\\dashlinestretch}{30}", "\\unitlength 1.00mm", "\\linethickness{0.4pt}",
        "\\begin{picture}(0.00,0.00)", "\\end{picture}", "}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string first = LoadAndSave(Joined(c.file), false, c.pict2e);
    EXPECT_EQ(AfterOwnHeader(first), c.written);
    EXPECT_EQ(LoadAndSave(first, false, c.pict2e), first) << "the second save differs";
  }
}

// A unit length gets two decimals, unless more are needed to keep its value.
TEST(ForeignPictureTest, UnitLengthsKeepTheirValue) {
  struct Case {
    const char* line;
    const char* written;
  };
  for (const Case c : {Case{"\\unitlength 1mm", "\\unitlength 1.00mm"}, Case{"\\unitlength 0.500cm", "\\unitlength 0.50cm"},
                       Case{"\\setlength{\\unitlength}{0.00087489in}", "\\unitlength 0.00087489in"},
                       Case{"\\unitlength 4144sp", "\\unitlength 4144.00sp"}}) {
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
            (Lines{"\\newcommand{\\label}{A}", "\\unitlength 2.00pt", "\\linethickness{0.4pt}",
                   "\\begin{picture}(0.00,0.00)", "\\end{picture}"}));
}

// Lines far longer than a text the editor edits are kept whole.
TEST(ForeignPictureTest, LongLinesStayWhole) {
  const std::string comment = "%" + std::string(3000, 'c');
  const std::string put = "\\put(1,2){\\makebox(0,0)[lb]{" + std::string(600, 't') + "}}";
  const std::string saved = LoadAndSave(Joined({"\\unitlength 1mm", "\\begin{picture}(10,10)", comment, put, "\\end{picture}"}));
  const Lines written = AfterOwnHeader(saved);
  ASSERT_EQ(written.size(), 6u);
  EXPECT_EQ(written[3], comment);
  EXPECT_EQ(written[4], "\\put(1.00,2.00){\\makebox(0,0)[lb]{" + std::string(600, 't') + "}}");
}

}  // namespace
}  // namespace pondra
