/*
 * Turns keyboard and mouse activity into the editor's polled input codes. It keeps two positions
 * in step: the pointer in screen cells, and, in the drawing loops, the cursor in picture units,
 * snapped to the grid while snapping is on. PollOnce handles one key or one mouse look per call,
 * and PollInput adds a status update. GetPoint builds point input on PollInput, keeping the XOR
 * crosshair on the pointer and handling the snap, pan and fit keys. A clock in hundredths times
 * how long the pointer rests, so that a dragged shape is redrawn once it stops.
 */
#include "screen/pointer_input.h"

#include <cmath>

#include "editor/editor.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/renderer.h"
#include "screen/status_line.h"
#include "screen/view.h"

namespace pondra {
namespace {

// The pointer must rest longer than this, one second, before the idle redraw.
constexpr std::int32_t kIdleHundredths = 100;

// nearbyint uses the current rounding mode, by default nearest with ties to even. With step 5:
// 12.5 / 5 = 2.5 rounds to 2, giving 10, while 13 gives 15.
Extended SnapToGrid(Extended value, Extended step) { return std::nearbyint(value / step) * step; }

void SnapCursor(Editor& editor) {
  const Extended step = SnapStep(editor);
  editor.cursor.cursorX = SnapToGrid(editor.cursor.cursorX, step);
  editor.cursor.cursorY = SnapToGrid(editor.cursor.cursorY, step);
}

void PointerToCursor(Editor& editor) {
  // The pointer takes the pixel of the snapped cursor, so the crosshair sits on a grid point.
  const ScreenPoint pixel = WorldToScreen(editor, editor.cursor.cursorX, editor.cursor.cursorY);
  editor.pointer.pointerX = pixel.x;
  editor.pointer.pointerY = pixel.y;
}

// Grid steps of the cursor; a step that would leave the view window does nothing.
bool MoveCursor(Editor& editor, std::uint8_t code) {
  const Extended step = SnapStep(editor);
  const ViewState& view = editor.view;
  CursorState& cursor = editor.cursor;
  const auto vertical = [&](Extended by) {
    const Extended moved = cursor.cursorY + by;
    // Bounded by the view window, not the pointer ranges; landing exactly on the limit is allowed.
    if (by > 0 ? moved > view.limitY : moved < view.originY) return false;
    cursor.cursorY = moved;
    return true;
  };
  const auto horizontal = [&](Extended by) {
    const Extended moved = cursor.cursorX + by;
    if (by > 0 ? moved > view.limitX : moved < view.originX) return false;
    cursor.cursorX = moved;
    return true;
  };
  switch (code) {
    case kUpKey: return vertical(step);
    case kDownKey: return vertical(-step);
    case kLeftKey: return horizontal(-step);
    case kRightKey: return horizontal(step);
    case kCtrlUpKey: return vertical(10 * step);
    case kCtrlDownKey: return vertical(-10 * step);
    case kCtrlLeftKey: return horizontal(-10 * step);
    case kCtrlRightKey: return horizontal(10 * step);
    default: return false;
  }
}

// Cell steps of the pointer: a step that would pass the range's edge in its direction
// does nothing (there is no partial ten-step to the edge).
bool MovePointer(Editor& editor, std::uint8_t code) {
  PointerState& pointer = editor.pointer;
  const auto backward = [](std::int16_t& coordinate, int by, int lowest) {
    // Example: pointerY 5 with rangeMinY 0 and Ctrl+Up gives 5 - 10 = -5, so the pointer stays at
    // 5.
    if (coordinate - by < lowest) return false;
    coordinate = static_cast<std::int16_t>(coordinate - by);
    return true;
  };
  const auto forward = [](std::int16_t& coordinate, int by, int highest) {
    if (coordinate + by > highest) return false;
    coordinate = static_cast<std::int16_t>(coordinate + by);
    return true;
  };
  switch (code) {
    case kUpKey: return backward(pointer.pointerY, 1, pointer.rangeMinY);
    case kDownKey: return forward(pointer.pointerY, 1, pointer.rangeMaxY);
    case kLeftKey: return backward(pointer.pointerX, 1, pointer.rangeMinX);
    case kRightKey: return forward(pointer.pointerX, 1, pointer.rangeMaxX);
    case kCtrlUpKey: return backward(pointer.pointerY, 10, pointer.rangeMinY);
    case kCtrlDownKey: return forward(pointer.pointerY, 10, pointer.rangeMaxY);
    case kCtrlLeftKey: return backward(pointer.pointerX, 10, pointer.rangeMinX);
    case kCtrlRightKey: return forward(pointer.pointerX, 10, pointer.rangeMaxX);
    default: return false;
  }
}

void ApplyMovementKey(Editor& editor, std::uint8_t code, bool drawing) {
  // Grid steps apply only while drawing with snapping on. Otherwise the pointer moves by cells,
  // and while drawing the cursor follows it unsnapped.
  const bool byGrid = drawing && editor.settings.SnapOn;
  if (byGrid) {
    // A refused step returns before the driver is told, so pointer and mouse stay as they were.
    if (!MoveCursor(editor, code)) return;
    PointerToCursor(editor);
  } else {
    if (!MovePointer(editor, code)) return;
    if (drawing) {
      const WorldPoint point = ScreenToWorld(editor, editor.pointer.pointerX, editor.pointer.pointerY);
      editor.cursor.cursorX = point.x;
      editor.cursor.cursorY = point.y;
    }
  }
  // Telling the driver keeps the next mouse look in PollOnce from reading back the old position
  // over the keyed one.
  if (editor.pointer.mousePresent) MouseSetPosition(editor, editor.pointer.pointerX, editor.pointer.pointerY);
}

void IdleRedraw(Editor& editor) {
  CursorState& cursor = editor.cursor;
  const ScreenPoint pointer{editor.pointer.pointerX, editor.pointer.pointerY};
  // Any move restarts the rest timer and arms one redraw. The redraw comes on a later poll with
  // the pointer unmoved and more than kIdleHundredths gone, and is not repeated until the pointer
  // moves again.
  if (!(pointer == cursor.restPosition)) {
    cursor.restPosition = pointer;
    cursor.restTime = ReadClock(editor);
    cursor.idleRedrawDue = true;
  } else if (cursor.idleRedrawDue && ElapsedHundredths(editor, cursor.restTime) > kIdleHundredths) {
    Redraw(editor);
    // The dragged shape is not among the picture's objects, so it is drawn again after Redraw,
    // followed by a crosshair toggle.
    if (cursor.rubberObject != nullptr) DrawObject(editor, *cursor.rubberObject);
    ToggleCrosshair(editor);
    cursor.idleRedrawDue = false;
  }
}

// One look at the keys and the mouse.
int PollOnce(Editor& editor, bool drawing) {
  Platform& platform = editor.platform;
  if (platform.KeyPressed()) {
    const std::uint8_t key = platform.ReadKey();
    // An ordinary key is returned at once; the extended prefix means a second code follows.
    if (key != kExtendedKey) return UpperCaseKey(key);
    const std::uint8_t code = platform.ReadKey();
    // F5 and F6 get negative codes, which no key byte can equal.
    if (code == kPreviewKey) return kPreviewPressed;
    if (code == kLayerKey) return kLayerPressed;
    ApplyMovementKey(editor, code, drawing);
    // Movement keys report kNothing. GetPoint then finds the pointer off the crosshair and moves
    // the crosshair.
    return kNothing;
  }
  if (!editor.pointer.mousePresent) return kNothing;
  // A desktop pointer may have moved to where it clicks since the last look: the move is
  // told first, so that the highlight or the crosshair is under the click when it is read.
  const bool moved = platform.DesktopPointer() && platform.PointerMoved();
  int result = kNothing;
  // Left is read before right, so a poll reports one release; a right release behind a left one
  // comes on a later poll. After a desktop move, neither button is read, and the driver keeps
  // their releases counted.
  if (!moved && MouseReleases(editor, MouseButton::Left) > 0) {
    result = kLeftRelease;
  } else if (!moved && MouseReleases(editor, MouseButton::Right) > 0) {
    result = kRightRelease;
  } else {
    MouseGetPosition(editor);
    // The idle check runs only while a shape is being dragged, and only on polls without a
    // release.
    if (drawing && editor.cursor.rubberObject != nullptr) IdleRedraw(editor);
  }
  // The cursor follows the pointer after a release too, since MouseReleases put the pointer where
  // the button was released.
  if (drawing) {
    const WorldPoint point = ScreenToWorld(editor, editor.pointer.pointerX, editor.pointer.pointerY);
    editor.cursor.cursorX = point.x;
    editor.cursor.cursorY = point.y;
    // Only the recorded pointer jumps to the grid pixel; the driver is not told, so the next look
    // reads the mouse and snaps again.
    if (editor.settings.SnapOn) {
      SnapCursor(editor);
      PointerToCursor(editor);
    }
  }
  return result;
}

}  // namespace

// Only ASCII a to z change ('y' gives 'Y'); other bytes, Enter and Esc included, pass through.
int UpperCaseKey(std::uint8_t key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }

Answer AnswerOf(int polled) {
  if (polled == kLeftRelease || polled == kEnterKey) return Answer::Confirm;
  if (polled == kRightRelease || polled == kEscapeKey) return Answer::Cancel;
  return Answer::None;
}

// Splits hundredths since midnight. For example, 4512345 gives 45 hundredths, then 45123 s gives 3
// s, 752 min gives 32 min, and 12 h.
TimeStamp ReadClock(Editor& editor) {
  std::uint32_t now = editor.platform.TimeOfDayHundredths();
  TimeStamp stamp;
  stamp.hundredths = static_cast<std::uint16_t>(now % 100);
  now /= 100;
  stamp.seconds = static_cast<std::uint16_t>(now % 60);
  now /= 60;
  stamp.minutes = static_cast<std::uint16_t>(now % 60);
  stamp.hours = static_cast<std::uint16_t>(now / 60 % 24);
  return stamp;
}

std::int32_t ElapsedHundredths(Editor& editor, const TimeStamp& t) {
  const TimeStamp clock = ReadClock(editor);
  std::int32_t nowHundredths = clock.hundredths, nowSeconds = clock.seconds, nowMinutes = clock.minutes,
               nowHours = clock.hours;
  std::int32_t thenSeconds = t.seconds, thenMinutes = t.minutes, thenHours = t.hours;
  // Each borrow is added to the earlier time's next unit. From 10.95 s to 11.05 s: 105 - 95 = 10
  // hundredths, and 11 - (10 + 1) = 0 s.
  if (nowHundredths < t.hundredths) {
    nowHundredths += 100;
    thenSeconds += 1;
  }
  if (nowSeconds < thenSeconds) {
    nowSeconds += 60;
    thenMinutes += 1;
  }
  if (nowMinutes < thenMinutes) {
    nowMinutes += 60;
    thenHours += 1;
  }
  if (nowHours < thenHours) nowHours += 24;  // a pause across midnight
  // Example from 23:59:59.90 to 00:00:00.10: every unit borrows, leaving 20 hundredths, 0 s, 0 min
  // and 24 - 24 = 0 h, so the result is 20.
  return (nowHundredths - t.hundredths) + 100 * (nowSeconds - thenSeconds) + 6000 * (nowMinutes - thenMinutes) +
         360000 * (nowHours - thenHours);
}

Extended SnapStep(const Editor& editor) {
  return editor.settings.SnapAspect > 0 ? static_cast<Extended>(editor.settings.SnapAspect) : 1;
}

void ToggleSnap(Editor& editor) {
  editor.settings.SnapOn = !editor.settings.SnapOn;
  // Turning snapping off leaves the cursor where it is, since KeepOnGrid then returns at once.
  KeepOnGrid(editor);
}

void KeepOnGrid(Editor& editor) {
  if (!editor.settings.SnapOn) return;
  SnapCursor(editor);
  PointerToCursor(editor);
}

int PollInput(Editor& editor, bool drawing) {
  const int polled = PollOnce(editor, drawing);
  // The status line is updated after every poll, idle ones included.
  UpdateStatus(editor, drawing);
  return polled;
}

PointInput GetPoint(Editor& editor) {
  // The crosshair is drawn on entry and toggled off before either return, so exits leave none
  // behind.
  ToggleCrosshair(editor);
  for (;;) {
    const int key = PollInput(editor, true);
    PointerState& pointer = editor.pointer;
    const auto pan = [&](PanDirection direction) {
      PanView(editor, direction);
      Redraw(editor);
      ToggleCrosshair(editor);
    };
    // Confirm and Cancel are handled before the switch, so Enter and clicks never reach it.
    if (const Answer answer = AnswerOf(key); answer != Answer::None) {
      ToggleCrosshair(editor);
      if (answer == Answer::Cancel) return PointInput{ScreenPoint{0, 0}, WorldPoint{0, 0}, true};
      // The pixel is the crosshair, which the kNothing case keeps on the pointer. The point is the
      // cursor, already snapped by PollOnce when snapping is on.
      return PointInput{ScreenPoint{pointer.crossX, pointer.crossY},
                        WorldPoint{editor.cursor.cursorX, editor.cursor.cursorY}, false};
    }
    switch (key) {
      case kNothing:
        // Erase at the old position, move, then draw at the new one: two XOR toggles keep exactly
        // one crosshair on the screen.
        if (pointer.pointerX != pointer.crossX || pointer.pointerY != pointer.crossY) {
          ToggleCrosshair(editor);
          pointer.crossX = pointer.pointerX;
          pointer.crossY = pointer.pointerY;
          ToggleCrosshair(editor);
        }
        break;
      case 'P':
        // The crosshair is not moved here; the next kNothing poll finds the snapped pointer and
        // moves it.
        ToggleSnap(editor);
        break;
      case 'E':
        pan(PanDirection::Up);
        break;
      case 'X':
        pan(PanDirection::Down);
        break;
      case 'S':
        pan(PanDirection::Left);
        break;
      case 'D':
        pan(PanDirection::Right);
        break;
      case 'F':
        // Fits the view to the whole picture, then redraws and puts the crosshair back.
        FitView(editor);
        Redraw(editor);
        ToggleCrosshair(editor);
        break;
      default:
        break;
    }
  }
}

PointInput AskPoint(Editor& editor, std::string_view prompt) {
  ShowMessage(editor, prompt);
  // The prompt comes first because ShowMessage leaves the message area as the viewport;
  // SelectDrawingArea then switches back.
  SelectDrawingArea(editor);
  return GetPoint(editor);
}

}  // namespace pondra
