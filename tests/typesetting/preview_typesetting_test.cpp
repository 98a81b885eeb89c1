// The picture typeset for the preview by the real engine: a page, TeX's first error
// with its line, an engine that is not there, and nothing left behind.

#include "typesetting/preview_typesetting.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "latex/picture_box.h"
#include "support/picture_samples.h"

namespace pondra {
namespace {

// Polls every 10 ms for at most 6000 tries, about a minute; nullopt means no outcome came in that
// time, which the callers assert against instead of hanging.
std::optional<TypesetOutcome> WaitFor(PreviewTypesetting& typesetting) {
  for (int tries = 0; tries < 6000; ++tries) {
    if (std::optional<TypesetOutcome> outcome = typesetting.Outcome()) return outcome;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

// Left 0, bottom 0, right 40, top 20 in picture units, the field order PreviewWindow is built
// with.
const PreviewWindow kWindow{0, 0, 40, 20};

// Default settings and request, so the tests' sources differ only by their objects.
PreviewSource SourceOf(const Picture& picture) {
  return MakePreviewSource(picture, Settings{}, WriteRequest{}, kWindow);
}

// Taken once, at static initialisation, and given to every Start as its folder.
const std::string kHere = std::filesystem::current_path().string();

TEST(PreviewTypesettingTest, APictureIsSetOnAPage) {
  Picture picture{.objects = {testing::CircleObject(10, 10, 5), testing::TextObject(20, 5, "label")}};
  PreviewTypesetting typesetting;
  ASSERT_TRUE(typesetting.Start(SourceOf(picture), kHere).ok());
  const std::optional<TypesetOutcome> outcome = WaitFor(typesetting);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->error, "");
  ASSERT_TRUE(std::filesystem::exists(outcome->pdf));
  // The path in the outcome stays readable after Cancel, so its parent folder can be checked for
  // removal.
  typesetting.Cancel();
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(outcome->pdf).parent_path()));
}

TEST(PreviewTypesettingTest, TexsFirstErrorIsTold) {
  // Only the start of the message is compared: the picture line it names depends on how the source
  // lays out the picture.
  Picture picture{.objects = {testing::PutObject(10, 10, "\\nosuchmacro")}};
  PreviewTypesetting typesetting;
  ASSERT_TRUE(typesetting.Start(SourceOf(picture), kHere).ok());
  const std::optional<TypesetOutcome> outcome = WaitFor(typesetting);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_TRUE(outcome->error.starts_with("Undefined control sequence \\nosuchmacro, picture line ")) << outcome->error;
}

TEST(PreviewTypesettingTest, AnEngineThatIsNotThereIsSaid) {
  // Unset straight after Start and before any assertion can return early, so later tests see the
  // default engine again.
  setenv(kPreviewEngineVariable, "pondra-no-such-engine", 1);
  PreviewTypesetting typesetting;
  const Result started = typesetting.Start(SourceOf(Picture{}), kHere);
  unsetenv(kPreviewEngineVariable);
  ASSERT_FALSE(started.ok());
  EXPECT_EQ(CauseOf(started.failure()), "not found");
}

// The page is placed by the corner of the box the file writes, which a picture keeps as
// its file gave it.
TEST(PreviewTypesettingTest, TheCornerOfAWrittenBox) {
  struct Case {
    const char* pairs;
    Extended x;
    Extended y;
  };
  // The first pair is the size, a second pair the corner; without one, or with one given in units
  // such as "(1mm,2mm)", the corner is 0, 0; spaces and a '+' are accepted, "( 5 , +7 )" giving 5,
  // 7.
  const Case cases[] = {
      {"(10,20)", 0, 0},
      {"(10.00,20.00)(3.00,-4.50)", 3, -4.5},
      {"(\\textwidth,30mm)( 5 , +7 )", 5, 7},
      {"(\\textwidth,30mm)", 0, 0},
      {"(1,1)(1mm,2mm)", 0, 0},
  };
  for (const Case& c : cases) {
    const auto [x, y] = BoxCorner(c.pairs);
    EXPECT_EQ(x, c.x) << c.pairs;
    EXPECT_EQ(y, c.y) << c.pairs;
  }
}

TEST(PreviewTypesettingTest, TheFirstErrorOfALog) {
  struct Case {
    const char* log;
    const char* error;
  };
  const Case cases[] = {
      {"This is pdfTeX\n(./preview.tex)\nOutput written\n", ""},
      // TeX's own form, and with -file-line-error, which names the file.
      {"(./picture.tex\n! Undefined control sequence.\n<argument> \\foo\n\nl.12 \\put(1,2){\\foo}\n! Emergency stop.\n",
       "Undefined control sequence \\foo, line 12"},
      {"./picture.tex:3: Undefined control sequence.\n<argument> a \\undefinedmacro \n                             b\n"
       "l.3 \\put(5,5){\\makebox(0,0){a \\undefinedmacro b}}\n",
       "Undefined control sequence \\undefinedmacro, picture line 3"},
      {"./picture.tex:21: Undefined control sequence.\nl.21 ...00,10.00){\\makebox(0,0)[lb]{\\x\n",
       "Undefined control sequence \\x, picture line 21"},
      {"./preview.tex:2: LaTeX Error: File `x.sty' not found.\n\nType X to quit or <RETURN> to proceed,\n",
       "LaTeX Error: File `x.sty' not found, preview line 2"},
      {"./picture.tex:4000: TeX capacity exceeded, sorry [main memory size=5000000].\n"
       "\\put ...\nl.4000 \\put(1,1){\\circle{2}}\n",
       "TeX capacity exceeded, sorry [main memory size=5000000], picture line 4000"},
      {"! LaTeX Error: File `x.sty' not found.\n", "LaTeX Error: File `x.sty' not found"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstTexError(c.log), c.error);
  }
}

}  // namespace
}  // namespace pondra
