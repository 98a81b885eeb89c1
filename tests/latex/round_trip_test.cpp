// Pondra reads back every file it writes: a text the dialogues take is one argument TeX
// and the reader give back whole, any picture the editor can hold is written, read and
// written again to the same bytes, and numbers finer than two decimals keep their digits
// until their object changes.

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "latex/picture_reader.h"
#include "latex/picture_writer.h"
#include "model/text_argument.h"
#include "options/output_mode.h"
#include "support/picture_samples.h"
#include "support/rewrite_check.h"

namespace pondra {
namespace {

using testing::RewriteFault;

const std::vector<OutputMode> kModes = {OutputMode::EmTex, OutputMode::Latex, OutputMode::Pict2e};

Settings InMode(OutputMode mode) {
  Settings settings;
  settings.NewPicture.Mode = mode;
  return settings;
}

// The objects that hold a typed text: a text, a free parameter, a framed and a dashed box.
std::vector<PictureObject> HoldersOf(const std::string& text) {
  PictureObject put = testing::PutObject(10, 20, text);
  PictureObject framed = testing::BoxObject(30, 20, 10, 5, text.c_str(), "lb");
  PictureObject dashed = framed;
  dashed.As<Box>().dashed = true;
  dashed.As<Box>().dashLength = 1;
  return {testing::TextObject(10, 10, text, "rt"), put, framed, dashed};
}

// The characters that matter to TeX, alone and in company: taken, or refused with the
// cause the message area shows.
TEST(TextRoundTripTest, TheCharactersThatMatterToTeX) {
  struct Case {
    std::string text;
    std::optional<std::string_view> refusal;
  };
  const Case cases[] = {
      {"{see", "A { is not closed"},
      {"see}", "A } closes nothing"},
      {"}{", "A } closes nothing"},
      {"{a}{b", "A { is not closed"},
      {"{see}", std::nullopt},
      {"\\{see", std::nullopt},
      {"see\\}", std::nullopt},
      {"\\textbf{bold} and {\\it it}", std::nullopt},
      {"50%", "Write % as \\%"},
      {"50\\%", std::nullopt},
      {"a\\", "A \\ ends the text"},
      {"\\\\\\", "A \\ ends the text"},
      {"a\\\\", std::nullopt},
      {"#1 $x^2_i$ a & b ~ c", std::nullopt},
      {"\\#\\$\\&\\~{}\\^{}\\_", std::nullopt},
      {std::string(255, 'a'), std::nullopt},
      {std::string(254, 'a') + "\\", "A \\ ends the text"},
      {std::string(254, '{') + "}", "A { is not closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextRefusal(c.text), c.refusal);
    if (c.refusal) continue;
    for (const OutputMode mode : kModes) {
      Picture picture;
      for (PictureObject& holder : HoldersOf(c.text)) picture.objects.push_back(holder);
      const Settings settings = InMode(mode);
      picture.document = settings.NewPicture;
      const std::string written = PictureFileText(picture, settings, WriteRequest{});
      EXPECT_EQ(RewriteFault(written), std::nullopt);
      Settings readSettings;
      Picture read;
      ASSERT_FALSE(ReadPictureText(written, ReadRequest{}, readSettings, read, nullptr).has_value());
      ASSERT_EQ(read.objects.size(), picture.objects.size());
      for (std::size_t i = 0; i < read.objects.size(); ++i) {
        EXPECT_EQ(read.objects[i].kind(), picture.objects[i].kind()) << "object " << i;
        EXPECT_EQ(TextOf(read.objects[i]), c.text) << "object " << i;
      }
    }
  }
}

// A free parameter that draws an object the editor knows is held as that object, as its
// file will give it back; one that draws nothing the editor knows stays a parameter.
TEST(TextRoundTripTest, APutThatDrawsAnObjectIsThatObject) {
  const std::optional<PictureObject> circle = ObjectOfPutText(Put{.at = {10, 20}, .text = "\\circle{4}"});
  ASSERT_TRUE(circle.has_value());
  EXPECT_EQ(circle->kind(), ObjectKind::Circle);
  EXPECT_EQ(circle->As<Circle>().centre.x, 10);
  EXPECT_EQ(circle->As<Circle>().centre.y, 20);
  EXPECT_EQ(circle->As<Circle>().radius, 2);
  const std::optional<PictureObject> line = ObjectOfPutText(Put{.at = {10, 20}, .text = "\\line(1,-1){5}"});
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->As<Line>().end.x, 15);
  EXPECT_EQ(line->As<Line>().end.y, 15);
  EXPECT_FALSE(ObjectOfPutText(Put{.at = {10, 20}, .text = "\\thicklines"}).has_value());
  EXPECT_FALSE(ObjectOfPutText(Put{.at = {10, 20}, .text = "\\circle{4} and more"}).has_value());
}

// A point whose coordinates are drawn as a call's arguments, in the order the compiler
// takes them: a braced pair draws them the other way round under GCC, and every round
// would then make other pictures than the ones it has always made.
Point At(Extended x, Extended y) { return {x, y}; }

// Pictures as a user makes them: points wherever the pointer put them, not on the file's
// two decimals, every kind, texts of TeX's characters; in every mode, with and without
// bezier.sty and Reduce, a quality and grade difference finer than the header's, as a
// picture and as a macro.
TEST(RoundTripTest, AnyPictureTheEditorHoldsComesBack) {
  std::mt19937 random(20261213u);
  std::uniform_real_distribution<double> place(-50, 250);
  std::uniform_real_distribution<double> size(-5, 60);
  std::uniform_int_distribution<int> kindOf(0, 9);
  const std::string alphabet = "ab {}\\%#$&~^_";
  const auto text = [&] {
    for (;;) {
      std::string typed;
      for (int i = std::uniform_int_distribution<int>(1, 12)(random); i > 0; --i) {
        typed += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
      }
      if (!TextRefusal(typed)) return typed;
    }
  };
  for (int round = 0; round < 40; ++round) {
    Picture picture;
    testing::AppendEveryKind(picture.objects);
    // What Save Macro writes when every other object is picked: those, and the kept lines.
    Picture picked;
    for (const PictureObject& o : picture.objects) {
      if (o.Is<Verbatim>()) picked.objects.push_back(o);
    }
    for (int i = 0; i < 30; ++i) {
      const Point at = At(place(random), place(random));
      PictureObject o;
      switch (kindOf(random)) {
        case 0:
          o = testing::TextObject(at.x, at.y, text(), "lt");
          break;
        case 1:
          o = testing::BoxObject(at.x, at.y, size(random), size(random), text().c_str(), "rb");
          o.As<Box>().dashed = size(random) > 20;
          o.As<Box>().dashLength = 1 + size(random) / 10;
          break;
        case 2:
          o = testing::FreeObject(ObjectKind::Line, at.x, at.y, place(random), place(random));
          break;
        case 3:
          o = testing::FreeObject(ObjectKind::Vector, at.x, at.y, place(random), place(random));
          break;
        case 4:
          o = testing::CircleObject(at.x, at.y, std::abs(size(random)), size(random) < 0);
          break;
        case 5:
          o = testing::OvalObject(at.x, at.y, std::abs(size(random)), std::abs(size(random)), "lb");
          break;
        case 6:
          o = testing::PutObject(at.x, at.y, text());
          break;
        case 7:
          o = testing::SlopedObject(ObjectKind::Line, at.x, at.y, 3, -2, std::abs(size(random)));
          break;
        default:
          o = testing::CurveObject(kindOf(random) < 5 ? ObjectKind::Bezier : ObjectKind::BezierVector, at.x, at.y,
                                   place(random), place(random), place(random), place(random), 0);
          o.As<Bezier>().pointCount = BezierPointCount(o.As<Bezier>());
          break;
      }
      if (i % 2 == 0 || o.Is<Verbatim>()) picked.objects.push_back(o);
      picture.objects.push_back(o);
    }
    for (const OutputMode mode : kModes) {
      Settings settings = InMode(mode);
      settings.NewPicture.UseBezierSty = round % 2 == 0;
      settings.NewPicture.Reduce = round % 3 != 0;
      // Settings typed finer than the header writes them.
      settings.NewPicture.Quality = 1 + round * 0.0371L;
      settings.NewPicture.GradeDifference = round * 0.001234567L;
      picture.document = settings.NewPicture;
      picked.document = settings.NewPicture;
      for (const bool macro : {false, true}) {
        SCOPED_TRACE(::testing::Message() << "round " << round << ", mode " << static_cast<int>(mode) << ", macro "
                                          << macro);
        const std::string written = PictureFileText(macro ? picked : picture, settings, WriteRequest{.macro = macro});
        const std::optional<std::string> fault = RewriteFault(written);
        ASSERT_FALSE(fault.has_value()) << *fault;
      }
    }
  }
}

// A kept line that opens with a parenthesis right after \begin{picture}(w,h) would be
// taken, by TeX and by the reader, for the box's offset: the offset is written.
TEST(RoundTripTest, AKeptLineAfterTheBoxIsNoOffset) {
  Picture picture;
  picture.objects.push_back(testing::VerbatimObject("(1,2) said the text"));
  const std::string written = PictureFileText(picture, Settings{}, WriteRequest{});
  EXPECT_EQ(testing::LinesOf(written)[13], "\\begin{picture}(0.00,0.00)(0,0)");
  EXPECT_EQ(RewriteFault(written), std::nullopt);
}

// The file's body, after \begin{picture}, without \end{picture}.
std::vector<std::string> ObjectLines(const std::string& text) {
  const std::vector<std::string> lines = testing::LinesOf(text);
  std::vector<std::string> body;
  bool inside = false;
  for (const std::string& line : lines) {
    if (line.starts_with("\\end{picture}")) break;
    if (inside) body.push_back(line);
    if (line.starts_with("\\begin{picture}")) inside = true;
  }
  return body;
}

// A number read with more decimals than two keeps them (up to six, more rounded) while
// its object is as read; moved, the object is written as the editor writes numbers.
TEST(DecimalsTest, FinerNumbersStayUntilTheObjectChanges) {
  struct Case {
    const char* name;
    std::string line;
    std::string written;
    std::string moved;  // by (1, 1)
  };
  const Case cases[] = {
      {"four decimals of a LaTeX line's length", "\\put(0,0){\\line(1,5){.1333}}", "\\put(0.00,0.00){\\line(1,5){0.1333}}",
       "\\put(1.00,1.00){\\line(1,5){0.13}}"},
      {"rules at an inch, in four decimals", "\\put(0.1234,1){\\rule{0.0625\\unitlength}{1.5\\unitlength}}",
       "\\put(0.1234,1.00){\\rule{0.0625\\unitlength}{1.50\\unitlength}}",
       "\\put(1.12,2.00){\\rule{0.06\\unitlength}{1.50\\unitlength}}"},
      {"more than six decimals are rounded to six", "\\put(0.123456789,0){\\circle*{1}}",
       "\\put(0.123457,0.00){\\circle*{1.00}}", "\\put(1.12,1.00){\\circle*{1.00}}"},
      {"trailing zeros are no decimals", "\\put(1.5000,2){\\circle{1}}", "\\put(1.50,2.00){\\circle{1.00}}",
       "\\put(2.50,3.00){\\circle{1.00}}"},
      {"an any-slope line in emTeX's form", "\\emline{0.125}{0}{1}{10}{5.0625}{2}",
       "\\emline{0.125}{0.00}{1}{10.00}{5.0625}{2}", "\\emline{1.12}{1.00}{1}{11.00}{6.06}{2}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    Picture picture;
    const std::string file = "\\unitlength 1in\r\n\\begin{picture}(20,10)\r\n" + c.line + "\r\n\\end{picture}\r\n";
    ASSERT_FALSE(ReadPictureText(file, ReadRequest{}, settings, picture, nullptr).has_value());
    const std::string written = PictureFileText(picture, settings, WriteRequest{.unchanged = true});
    EXPECT_EQ(ObjectLines(written), std::vector<std::string>{c.written});
    EXPECT_EQ(RewriteFault(written), std::nullopt);
    MoveObject(picture.objects.front(), {1, 1});
    EXPECT_EQ(ObjectLines(PictureFileText(picture, settings, WriteRequest{})), std::vector<std::string>{c.moved});
  }
  // The box of \begin{picture} keeps its digits too while nothing has changed.
  Settings settings;
  Picture picture;
  ASSERT_FALSE(ReadPictureText("\\begin{picture}(12.3456,5)\r\n\\end{picture}\r\n", ReadRequest{}, settings, picture,
                               nullptr)
                   .has_value());
  EXPECT_EQ(testing::LinesOf(PictureFileText(picture, settings, WriteRequest{.unchanged = true}))[10],
            "\\begin{picture}(12.3456,5.00)");
}

}  // namespace
}  // namespace pondra
