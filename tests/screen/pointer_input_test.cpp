/*
 * Drives the input layer through scripted editors: PollInput turns keys and mouse moves into
 * pointer and cursor moves, snapped to the grid or not. ToggleSnap rounds the cursor onto the
 * grid, a resting drag is repainted, elapsed time is counted from clock stamps, and GetPoint waits
 * for a point or Esc. Each test first calls Start, which builds a fresh stage, runs StartUp and
 * selects the drawing area with the crosshair at (100, 200), so the pointer begins there. Tests
 * that loop over a mouse being present or not check that keys behave alike either way.
 */
#include "screen/pointer_input.h"

#include <gtest/gtest.h>

#include "app/start_up.h"
#include "screen/pointer.h"
#include "screen/view.h"
#include "support/editor_fixture.h"

namespace pondra {
namespace {

// An editor after its start-up, with the drawing area selected as a drawing command
// would, and a script of input.
class PointerInputTest : public ::testing::Test {
 protected:
  // Start replaces any earlier stage, so a test may call it once per loop pass; the crosshair is
  // set before SelectDrawingArea because selecting the area puts the pointer on the crosshair.
  void Start(const std::string& script, bool mouse = true) {
    stage = std::make_unique<testing::EditorStage>(script, std::vector<std::string>{}, mouse);
    StartUp(editor());
    editor().pointer.crossX = 100;
    editor().pointer.crossY = 200;
    SelectDrawingArea(editor());
  }
  Editor& editor() { return *stage->editor; }
  ScreenPoint Pointer() { return ScreenPoint{editor().pointer.pointerX, editor().pointer.pointerY}; }

  std::unique_ptr<testing::EditorStage> stage;
};

TEST_F(PointerInputTest, KeysMoveThePointerCellByCellWithoutSnapping) {
  for (const bool mouse : {true, false}) {
    Start("key Up\nkey TenRight\nkey Left\nkey TenDown\nkey a\nkey Enter\n", mouse);
    // Up takes y from 200 to 199, TenRight takes x to 110, Left back to 109, and TenDown takes y
    // to 209; the key a and Enter follow as returned characters.
    const std::vector<ScreenPoint> expected = {{100, 199}, {110, 199}, {109, 199}, {109, 209}};
    for (const ScreenPoint& point : expected) {
      // Each move returns kNothing, and with snapping off the cursor is exactly the world point of
      // the new pixel.
      EXPECT_EQ(PollInput(editor(), true), kNothing);
      EXPECT_EQ(Pointer(), point);
      const WorldPoint cursor = ScreenToWorld(editor(), point.x, point.y);
      EXPECT_EQ(editor().cursor.cursorX, cursor.x);
      EXPECT_EQ(editor().cursor.cursorY, cursor.y);
    }
    EXPECT_EQ(PollInput(editor(), true), 'A');  // characters come upper-cased
    EXPECT_EQ(PollInput(editor(), false), 13);
  }
}

TEST_F(PointerInputTest, MovesStopAtTheRangesWithoutPartialSteps) {
  // Without a mouse, Left from x 0 and TenUp from y 5 would leave the range, so neither moves the
  // pointer, while Up still takes y to 4.
  Start("key Left\nkey TenUp\nkey Up\nkey TenDown\nkey Down\nkey x\n", false);
  editor().pointer.pointerX = 0;
  editor().pointer.pointerY = 5;
  const std::vector<ScreenPoint> expected = {{0, 5}, {0, 5}, {0, 4}};
  for (const ScreenPoint& point : expected) {
    PollInput(editor(), true);
    EXPECT_EQ(Pointer(), point);
  }
  // TenDown from 470 would reach 480, past the lowest row, so it is refused whole rather than
  // stopping at 477; Down then gives 471.
  editor().pointer.pointerY = 470;  // 477 is the lowest row
  PollInput(editor(), true);
  EXPECT_EQ(Pointer(), (ScreenPoint{0, 470}));
  PollInput(editor(), true);
  EXPECT_EQ(Pointer(), (ScreenPoint{0, 471}));
}

TEST_F(PointerInputTest, WithSnappingKeysMoveTheCursorByGridSteps) {
  Start("key Right\nkey Up\nkey TenDown\nkey Down\nkey x\n", false);
  // With a step of 5 a key moves the cursor by one step of 5 units, that is 15 pixels at 3 pixels
  // a unit.
  editor().settings.SnapAspect = 5;
  editor().cursor.cursorX = 10;
  editor().cursor.cursorY = 5;
  editor().settings.SnapOn = true;
  PollInput(editor(), true);
  EXPECT_EQ(editor().cursor.cursorX, 15);
  EXPECT_EQ(Pointer(), (ScreenPoint{45, 477 - 15}));  // 15 pixels a step at zoom 1
  PollInput(editor(), true);
  EXPECT_EQ(editor().cursor.cursorY, 10);
  // TenDown is ten steps, 50 units, which would take y from 10 to -40.
  PollInput(editor(), true);  // 50 units down would leave the window: nothing
  EXPECT_EQ(editor().cursor.cursorY, 10);
  PollInput(editor(), true);
  EXPECT_EQ(editor().cursor.cursorY, 5);
}

TEST_F(PointerInputTest, TheMouseSnapsTheCursorButGlidesFreely) {
  Start("at 50 400\nclick left\nclick right\nkey x\n");
  editor().settings.SnapAspect = 10;
  editor().settings.SnapOn = true;
  EXPECT_EQ(PollInput(editor(), true), kNothing);
  // Pixel (50, 400) is (16.67, 25.67) in picture units: the grid point (20, 30).
  EXPECT_EQ(editor().cursor.cursorX, 20);
  EXPECT_EQ(editor().cursor.cursorY, 30);
  // The pointer jumps to the snapped point: x is 3 · 20 = 60, y is 477 − 3 · 30 = 387.
  EXPECT_EQ(Pointer(), (ScreenPoint{60, 387}));
  // A click reports its release and leaves the snapped cursor where it was.
  EXPECT_EQ(PollInput(editor(), true), kLeftRelease);
  EXPECT_EQ(editor().cursor.cursorX, 20);
  EXPECT_EQ(PollInput(editor(), false), kRightRelease);
}

TEST_F(PointerInputTest, TurningSnappingOnGoesToTheNearestEvenGridPoint) {
  Start("");
  struct Case {
    int step;
    Extended cursor, snapped;
  };
  // Ties go to the even multiple: 7.5 is 1.5 steps of 5 and goes to 2 steps, 10; 2.5 is half a
  // step and goes to 0; -2.5 at a step below one goes to -2.
  const Case cases[] = {{5, 7.5L, 10}, {5, 2.5L, 0}, {5, 12.4L, 10}, {1, 0.5L, 0}, {1, 1.5L, 2},
                        {0, 3.7L, 4},   {-3, -2.5L, -2}};  // a step below one snaps to whole units
  for (const Case& c : cases) {
    editor().settings.SnapOn = false;
    editor().settings.SnapAspect = static_cast<std::int16_t>(c.step);
    editor().cursor.cursorX = c.cursor;
    editor().cursor.cursorY = c.cursor;
    ToggleSnap(editor());
    EXPECT_TRUE(editor().settings.SnapOn);
    EXPECT_EQ(editor().cursor.cursorX, c.snapped) << c.step << " " << static_cast<double>(c.cursor);
    // The pointer is moved onto the snapped point's pixel.
    EXPECT_EQ(Pointer(), WorldToScreen(editor(), c.snapped, c.snapped));
  }
  ToggleSnap(editor());
  EXPECT_FALSE(editor().settings.SnapOn);
}

TEST_F(PointerInputTest, ARestingDragIsRedrawnOncePerPause) {
  // The drag moves, rests for two waits, moves again and rests once more; only the first wait of
  // each rest repaints, so two repaints in all.
  Start("move 4 0\nwait 1500\nwait 1500\nmove 4 0\nwait 1500\nkey x\n");
  int redraws = 0;
  stage->platform->Graphics().SetTextObserver([&](int, int y, int, std::string_view text) {
    // The top scale's label 15: the drawing area was repainted.
    if (text == "15" && y < 10) ++redraws;
  });
  PictureObject circle{.shape = Circle{.centre = {50, 50}, .radius = 10}};
  editor().cursor.rubberObject = &circle;
  // The crosshair follows the pointer, as in every drawing loop; the repaint puts the
  // mouse back on it.
  while (PollInput(editor(), true) != 'X') {
    editor().pointer.crossX = editor().pointer.pointerX;
    editor().pointer.crossY = editor().pointer.pointerY;
  }
  EXPECT_EQ(redraws, 2);
  // The editor must not keep pointing at the local circle once the test ends.
  editor().cursor.rubberObject = nullptr;
}

TEST_F(PointerInputTest, ElapsedTimeCountsAcrossMidnight) {
  Start("");
  struct Case {
    std::uint64_t start, end;  // milliseconds since midnight
    std::int32_t hundredths;
  };
  constexpr std::uint64_t kDay = 24ULL * 3600 * 1000;
  // 600 ms across midnight is 60 hundredths; 10 ms is 1 hundredth; equal stamps give 0.
  const Case cases[] = {{kDay - 100, kDay + 500, 60}, {1000, 2500, 150}, {3599990, 3600000, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    stage->platform->SetMilliseconds(c.start);
    const TimeStamp start = ReadClock(editor());
    stage->platform->SetMilliseconds(c.end);
    EXPECT_EQ(ElapsedHundredths(editor(), start), c.hundredths) << c.start;
  }
}

TEST_F(PointerInputTest, GetPointReturnsTheCursorOrCancels) {
  Start("key Right\nkey Enter\nkey Esc\n", false);
  // The screen before GetPoint, to check that the crosshair it shows is removed.
  const std::vector<std::uint8_t> before = stage->platform->Graphics().Pixels();
  const PointInput point = GetPoint(editor());
  EXPECT_FALSE(point.cancelled);
  // Right moves the pointer from (100, 200) to (101, 200) and Enter accepts it.
  EXPECT_EQ(point.pixel, (ScreenPoint{101, 200}));
  const WorldPoint expected = ScreenToWorld(editor(), 101, 200);
  EXPECT_EQ(point.point.x, expected.x);
  EXPECT_EQ(point.point.y, expected.y);
  EXPECT_EQ(stage->platform->Graphics().Pixels(), before);  // the crosshair is hidden again
  const PointInput cancelled = GetPoint(editor());
  EXPECT_TRUE(cancelled.cancelled);
  // Esc gives a cancelled result with a zero pixel and point.
  EXPECT_EQ(cancelled.pixel, (ScreenPoint{0, 0}));
  EXPECT_EQ(cancelled.point.x, 0);
}

TEST_F(PointerInputTest, GetPointPansAndToggles) {
  Start("key s\nkey p\nkey Enter\n", false);
  editor().cursor.cursorX = 33.3L;
  const PointInput point = GetPoint(editor());
  EXPECT_LT(editor().view.originX, 0);  // S pans left
  EXPECT_TRUE(editor().settings.SnapOn);
  // 33.3 becomes 33 once P turns snapping on.
  EXPECT_EQ(point.point.x, 33);  // snapped by P
}

}  // namespace
}  // namespace pondra
