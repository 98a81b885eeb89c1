// The message line, the yes/no question, the error report and the rectangle input.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"
#include "screen/rectangle_input.h"
#include "screen/screen_layout.h"
#include "support/editor_fixture.h"

namespace pondra {
namespace {

// A key after a dialogue's last input: reading it proves the dialogue took exactly its
// own input, neither stopping early nor reading past its answer.
constexpr const char* kSentinel = "\nkey m\n";

struct Written {
  int x;
  int y;
  std::string text;
  bool operator==(const Written&) const = default;
};

void Record(Raster& screen, std::vector<Written>& written) {
  screen.SetTextObserver([&written](int x, int y, int, std::string_view text) {
    written.push_back({x, y, std::string(text)});
  });
}

// The pixels of the screen rectangle (x1, y1)-(x2, y2), absolute.
std::vector<std::uint8_t> Region(const Raster& screen, int x1, int y1, int x2, int y2) {
  std::vector<std::uint8_t> pixels;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      pixels.push_back(screen.Pixels()[static_cast<std::size_t>(y * screen.Width() + x)]);
    }
  }
  return pixels;
}

TEST(DialogueTest, MessagesGoDownTwelvePixelsARowAndTheEmptyOneClears) {
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  StartUp(editor);
  Raster& screen = stage.platform->Graphics();
  const std::vector<std::uint8_t> before = screen.Pixels();
  std::vector<Written> written;
  Record(screen, written);
  ShowMessage(editor, "One");
  ShowMessage(editor, "Two");
  AdvanceMessageRow(editor, 18);
  ShowMessage(editor, "Three");
  // The message area starts at (491, 10).
  EXPECT_EQ(written, (std::vector<Written>{{491, 10, "One"}, {491, 22, "Two"}, {491, 52, "Three"}}));
  EXPECT_EQ(editor.messageRow, 54);
  EXPECT_NE(screen.Pixels(), before);

  // Clearing removes every message and nothing else, and starts again at the top.
  ShowMessage(editor, "");
  EXPECT_EQ(editor.messageRow, 0);
  EXPECT_EQ(screen.Pixels(), before);
  ShowMessage(editor, "Four");
  EXPECT_EQ(written.back(), (Written{491, 10, "Four"}));
}

TEST(DialogueTest, MessagesBelowTheAreaAreClippedNotScrolled) {
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  StartUp(editor);
  Raster& screen = stage.platform->Graphics();
  const std::vector<std::uint8_t> menuArea = Region(screen, 481, 192, 639, 479);
  editor.messageRow = 176;
  for (int i = 0; i < 3; ++i) ShowMessage(editor, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
  EXPECT_EQ(Region(screen, 481, 192, 639, 479), menuArea);  // the divider and the menu area
  const std::vector<std::uint8_t> firstRow = Region(screen, 491, 186, 638, 191);
  EXPECT_NE(std::count(firstRow.begin(), firstRow.end(), 0), std::ssize(firstRow));  // its top shows
  EXPECT_EQ(editor.messageRow, 212);
}

TEST(DialogueTest, TheMessageRowWrapsAsASixteenBitNumber) {
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  StartUp(editor);
  editor.messageRow = 32760;
  ShowMessage(editor, "far below");
  EXPECT_EQ(editor.messageRow, -32764);
}

struct QuestionCase {
  char yes;
  char no;
  const char* script;
  bool answer;
  bool needsMouse;
};

TEST(DialogueTest, QuestionsAreAnsweredByTheirLettersInEitherCaseAndByConfirmOrCancel) {
  const QuestionCase cases[] = {
      {'y', 'n', "key y", true, false},
      {'y', 'n', "key Y", true, false},
      {'y', 'n', "key Enter", true, false},
      {'y', 'n', "key n", false, false},
      {'y', 'n', "key N", false, false},
      {'y', 'n', "key Esc", false, false},
      {'y', 'n', "click left", true, true},
      {'y', 'n', "click right", false, true},
      {'J', 'N', "key j", true, false},
      // Keys that answer nothing, cursor keys and mouse motion are passed over.
      {'y', 'n', "key x\nkey Space\nkey Up\nkey 1\nkey y", true, false},
      {'y', 'n', "type zq\nkey Backspace\nkey ext 21\nkey n", false, false},
      {'y', 'n', "move 40 40\nwait 100\nclick right", false, true},
  };
  for (const QuestionCase& c : cases) {
    for (const bool mouse : {true, false}) {
      if (c.needsMouse && !mouse) continue;
      testing::EditorStage stage(std::string(c.script) + kSentinel, {}, mouse);
      Editor& editor = *stage.editor;
      StartUp(editor);
      EXPECT_EQ(AskYesNo(editor, c.yes, c.no), c.answer) << c.script;
      EXPECT_EQ(PollInput(editor, false), 'M') << c.script;
    }
  }
}

TEST(DialogueTest, AnErrorReportLeavesAGapAndWaitsForEnterOrTheLeftButtonOnly) {
  for (const char* ending : {"key Enter", "click left"}) {
    testing::EditorStage stage("key Esc\nclick right\nkey n\nkey y\nkey Space\n" + std::string(ending) + kSentinel);
    Editor& editor = *stage.editor;
    StartUp(editor);
    std::vector<Written> written;
    Record(stage.platform->Graphics(), written);
    ShowMessage(editor, "Bad value");
    AcknowledgeError(editor);
    EXPECT_EQ(written, (std::vector<Written>{{491, 10, "Bad value"}, {491, 40, "Error, ENTER !"}})) << ending;
    EXPECT_EQ(editor.messageRow, 42);
    EXPECT_EQ(PollInput(editor, false), 'M') << ending;
  }
}

// The drawing area of a 640x480 screen, absolute: (1, 1) to (479, 478).
std::vector<std::uint8_t> DrawingArea(const Raster& screen) { return Region(screen, 1, 1, 479, 478); }

struct RectCase {
  const char* script;  // after the first corner, chosen at pixel (100, 300)
  ScreenPoint upperRight;
  bool cancelled;
};

TEST(DialogueTest, TheRectangleNeverReachesLeftOfOrBelowItsFirstCorner) {
  const RectCase cases[] = {
      {"at 200 150\nclick left", {200, 150}, false},
      {"at 50 150\nclick left", {100, 150}, false},   // left: the edges meet at the first column
      {"at 200 350\nkey Enter", {200, 300}, false},  // below: they meet at the first row
      {"at 50 350\nkey Enter", {100, 300}, false},   // both: a single point
      {"key Enter", {100, 300}, false},              // no movement at all
      {"at 10 10\nat 300 400\nat 250 20\nat 180 90\nclick left", {180, 90}, false},
      {"at 200 150\nkey x\nkey Esc", {200, 150}, true},
      {"at 200 150\nclick right", {200, 150}, true},
  };
  for (const RectCase& c : cases) {
    testing::EditorStage stage("at 100 300\nclick left\n" + std::string(c.script) + kSentinel);
    Editor& editor = *stage.editor;
    StartUp(editor);
    editor.settings.SnapOn = false;
    Raster& screen = stage.platform->Graphics();
    const std::vector<std::uint8_t> before = DrawingArea(screen);
    const RectangleInput rectangle = GetRect(editor);
    EXPECT_EQ(rectangle.lowerLeft, (ScreenPoint{100, 300})) << c.script;
    EXPECT_EQ(rectangle.upperRight, c.upperRight) << c.script;
    EXPECT_EQ(rectangle.cancelled, c.cancelled) << c.script;
    EXPECT_EQ(screen.GetWriteMode(), WriteMode::Copy) << c.script;
    // The last rubber band stays: its four corners are lit, also when it is a line or a
    // point, and drawing it once more in XOR removes it without a trace.
    SelectDrawingViewport(screen, editor.layout);
    const ScreenPoint low = rectangle.lowerLeft;
    const ScreenPoint high = rectangle.upperRight;
    for (const ScreenPoint corner : {low, high, ScreenPoint{low.x, high.y}, ScreenPoint{high.x, low.y}}) {
      EXPECT_NE(screen.GetPixel(corner.x, corner.y), 0) << c.script << " at " << corner.x << "," << corner.y;
    }
    screen.SetWriteMode(WriteMode::Xor);
    screen.Rectangle(low.x, low.y, high.x, high.y);
    screen.SetWriteMode(WriteMode::Copy);
    EXPECT_TRUE(DrawingArea(screen) == before) << c.script;
    EXPECT_EQ(PollInput(editor, false), 'M') << c.script;
  }
}

TEST(DialogueTest, CancellingTheFirstCornerEndsTheRectangleInputAtOnce) {
  for (const char* cancel : {"key Esc", "click right"}) {
    testing::EditorStage stage("at 100 300\n" + std::string(cancel) + kSentinel);
    Editor& editor = *stage.editor;
    StartUp(editor);
    Raster& screen = stage.platform->Graphics();
    const std::vector<std::uint8_t> before = DrawingArea(screen);
    std::vector<Written> written;
    Record(screen, written);
    const RectangleInput rectangle = GetRect(editor);
    EXPECT_TRUE(rectangle.cancelled);
    EXPECT_EQ(rectangle.lowerLeft, (ScreenPoint{0, 0}));
    EXPECT_EQ(rectangle.upperRight, (ScreenPoint{0, 0}));
    EXPECT_EQ(written, (std::vector<Written>{{491, 10, "Lower left corner:"}})) << cancel;
    EXPECT_TRUE(DrawingArea(screen) == before) << cancel;  // the crosshair is gone
    EXPECT_EQ(PollInput(editor, false), 'M') << cancel;
  }
}

TEST(DialogueTest, WithoutAMouseTheCursorKeysChooseTheCorners) {
  // The crosshair starts at (1, 476).
  testing::EditorStage stage("key TenRight\nkey Enter\nkey Left\nkey TenUp\nkey Enter\n", {}, /*mouse=*/false);
  Editor& editor = *stage.editor;
  StartUp(editor);
  editor.settings.SnapOn = false;
  const RectangleInput rectangle = GetRect(editor);
  EXPECT_FALSE(rectangle.cancelled);
  EXPECT_EQ(rectangle.lowerLeft, (ScreenPoint{11, 476}));
  EXPECT_EQ(rectangle.upperRight, (ScreenPoint{11, 466}));  // one pixel left of the corner: a line
}

TEST(DialogueTest, PSwitchesSnappingWhileTheSecondCornerIsChosen) {
  testing::EditorStage stage("at 100 300\nkey Enter\nkey p\nat 200 150\nkey Enter\n");
  Editor& editor = *stage.editor;
  StartUp(editor);
  editor.settings.SnapOn = false;
  editor.settings.SnapAspect = 5;
  const RectangleInput rectangle = GetRect(editor);
  EXPECT_TRUE(editor.settings.SnapOn);
  // At 3 pixels a unit, pixel (200, 150) is the picture point (66.67, 109): the grid
  // point (65, 110) lies at pixel (195, 147).
  EXPECT_EQ(rectangle.upperRight, (ScreenPoint{195, 147}));
}

}  // namespace
}  // namespace pondra
