#pragma once
// Keys and mouse buttons as the editor's input events, the cursor in picture units
// (snapped to the grid when snapping is on), point input with the crosshair, and the
// idle redraw that repairs the picture once a dragged shape rests for a second.

#include <cstdint>
#include <string_view>

#include "model/view_state.h"
#include "platform/keys.h"

namespace pondra {

struct Editor;
struct TimeStamp;

// PollInput's codes beside the upper-cased characters of ordinary keys.
inline constexpr int kNothing = 0;  // nothing happened, or the pointer moved
inline constexpr int kLeftRelease = -1;
inline constexpr int kRightRelease = -2;
inline constexpr int kPreviewPressed = -3;  // F5
inline constexpr int kLayerPressed = -4;    // F6

// An ordinary key as PollInput returns it: letters as capitals, everything else as it is.
int UpperCaseKey(std::uint8_t key);

// What a polled event says to a dialogue: Enter or the left button confirm, Esc or the
// right button cancel; every other event is neither.
enum class Answer { None, Confirm, Cancel };
Answer AnswerOf(int polled);

TimeStamp ReadClock(Editor& editor);
// Hundredths of a second since t, across midnight too.
std::int32_t ElapsedHundredths(Editor& editor, const TimeStamp& t);

// The grid step; a step of zero or less, which only a loaded file can hold, snaps to
// whole units instead of dividing by it.
Extended SnapStep(const Editor& editor);
// Switches snapping; turning it on snaps the cursor and moves the pointer to it.
void ToggleSnap(Editor& editor);
// With snapping on, snaps the cursor and moves the pointer to it.
void KeepOnGrid(Editor& editor);
// One poll of keyboard and mouse; drawing is true in the drawing loops.
int PollInput(Editor& editor, bool drawing);

struct PointInput {
  ScreenPoint pixel;  // the crosshair's pixel
  WorldPoint point;   // the cursor, snapped when snapping is on
  bool cancelled = false;
};
// Shows the crosshair and follows the pointer until Enter or a click (the point) or
// Esc or the right button (cancelled, point (0, 0)); P toggles snapping, E X S D pan.
PointInput GetPoint(Editor& editor);
// The prompt in the message area, then a point of the drawing area.
PointInput AskPoint(Editor& editor, std::string_view prompt);

}  // namespace pondra
