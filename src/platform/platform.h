#pragma once
// The machine the editor runs on: graphics screen, keyboard, mouse driver, clock, text
// screen and the exit step. The editor calls only this interface; a backend supplies
// the display and the raw input (a window, or a script for headless runs).

#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/graphics_modes.h"
#include "platform/mouse_driver.h"
#include "platform/pointer_map.h"
#include "platform/raster.h"

namespace pondra {

// What the editor is about to read; a backend uses it to fetch or pace raw input.
enum class InputRead { KeyTest, KeyWait, MousePosition, LeftReleases, RightReleases, MouseOther };

// Where the text screen before and after the graphics reads and writes.
struct TextStreams {
  std::istream* in = nullptr;
  std::ostream* out = nullptr;
};
TextStreams StandardTextStreams();

class Platform {
 public:
  Platform(TextStreams text, bool mouseAttached);
  virtual ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Graphics. A start returns kGraphicsOk or a distinct negative result code; driver 0
  // detects the best mode. Leaving graphics that never started does nothing.
  virtual int StartGraphics(int driver, int mode, std::string_view driverDirectory);
  void LeaveGraphics();
  // The screen; only valid once graphics have started.
  Raster& Graphics() { return *raster_; }
  // From the next graphics start on, every text written on the screen (visible or not)
  // is logged as "text X Y COLOUR TEXT", X and Y its top-left pixel.
  void LogTextTo(std::ostream* log) { textLog_ = log; }

  // Keyboard: whether a key is waiting, and the next key (waiting for one). Extended
  // keys arrive as 0 followed by their code.
  bool KeyPressed();
  std::uint8_t ReadKey();
  // While the editor works and the user may only stop it (a child process runs): whether
  // a key waits. A window takes in what the user did meanwhile; a script applies no new
  // line, so that its next line waits until the work is done.
  bool KeyPressedWhileBusy();

  // Mouse driver, in mouse units. Without a mouse, reset reports false and the other
  // calls are harmless.
  bool MouseReset();
  MousePoint MouseGetPosition();
  void MouseSetPosition(int x, int y);
  MouseReleaseCount MouseReleases(MouseButton button);
  void MouseSetRanges(int minX, int minY, int maxX, int maxY);
  void MouseSetSpeed(int h, int v);

  // The desktop pointer: where the backend knows the pointer's place on the screen (a
  // window that does not capture it), the mouse goes to the cell under it, and a left
  // button pressed off the cells is no click. The editor maps the cells along with
  // their ranges.
  void SetDesktopPointer(bool on) { desktopPointer_ = on; }
  bool DesktopPointer() const { return desktopPointer_; }
  void SetPointerMap(PointerMap map);
  const PointerMap& CurrentPointerMap() const { return pointerMap_; }
  // The status line, outside the screen: shown by the window below it, and logged as
  // "status TEXT" whenever it changes.
  void SetStatus(std::string text);
  const std::string& Status() const { return status_; }

  // Whether the desktop pointer moved the mouse since its position was last read.
  bool PointerMoved() const { return pointerMoved_; }

  // Clock: the time of day in hundredths of a second since midnight, a pause, and
  // milliseconds that only ever grow.
  virtual std::uint32_t TimeOfDayHundredths() = 0;
  virtual void Delay(int milliseconds) = 0;
  virtual std::uint64_t Milliseconds() const = 0;

  // What the editor does whenever it waits for input (keeping the picture for recovery);
  // never run inside itself.
  void SetIdleCheck(std::function<void()> check) { idleCheck_ = std::move(check); }
  // Whether work the editor started in the background (a typeset page) is under way: a
  // script applies no new line meanwhile, so that a run does the same whatever the
  // machine's speed. The idle check is what moves that work on.
  void SetBackgroundWork(std::function<bool()> busy) { backgroundWork_ = std::move(busy); }
  bool BackgroundWork() const { return backgroundWork_ && backgroundWork_(); }

  // Files: whether the user may write a file under the name (a test machine may say no
  // where the user, being root, could).
  virtual bool MayWriteFile(const std::string& path) const;

  // Text screen.
  void WriteLine(std::string_view text);
  void Write(std::string_view text);
  // One line without its end, cut to maxLength; an exhausted input reads as empty.
  std::string ReadLine(std::size_t maxLength);

  // The user asked to close the window; the request also arrives as an Esc key.
  bool CloseRequested() const { return closeRequested_; }
  // Whether a close was requested since the last call; the request is then answered.
  bool TakeCloseRequest() { return std::exchange(closeRequested_, false); }

  // A signal asked the program to end: from then on every read of the keyboard answers
  // Esc, the safe answer of every dialogue, and the mouse rests, so that each command
  // gives up and returns, up to the main loop, which ends the run.
  bool EndRequested() const;

  // Steps run on every way out, the last pushed first, before graphics are left. The
  // number names the step for DropExitStep: a step that guards something for a while (a
  // child process, a work folder) is dropped when that is released.
  std::uint64_t PushExitStep(std::function<void()> step);
  void DropExitStep(std::uint64_t step);
  // Runs the exit steps, leaves graphics and lets the backend finish: the run's end, with
  // the exit code to return from main.
  int End(int code);
  // The same, and ends the process at once, from wherever the program stands.
  [[noreturn]] void Exit(int code);

 protected:
  // Fetches or paces raw input before the editor reads; may add keys and mouse events.
  virtual void Pump(InputRead read) = 0;
  // Takes in what input has arrived, without waiting for any.
  virtual void PumpWhileBusy() {}
  // The idle check, where one is set.
  void RunIdleCheck();
  // Pumps and then runs the idle check.
  void PumpInput(InputRead read);
  // The backend's share of a graphics start and end (a window, nothing, ...).
  virtual bool OpenDisplay(const GraphicsMode& mode) = 0;
  virtual void CloseDisplay() = 0;
  // Last words of the backend before the process ends; may change the exit code.
  virtual int Finish(int code) { return code; }

  void QueueKey(std::uint8_t code) { keys_.push_back(code); }
  void QueueExtendedKey(std::uint8_t code);
  bool KeysWaiting() const { return !keys_.empty(); }
  void RequestClose();
  bool MousePresent() const { return mouseAttached_; }
  MouseDriver& Mouse() { return mouse_; }
  // Relative motion, and a move to a pointer cell: the mouse stays on the cells.
  void MoveMouse(int mickeysX, int mickeysY);
  void MoveMouseToCell(int cx, int cy);
  // The desktop pointer over the screen pixel (x, y), which may lie off the screen.
  void PointerAt(int x, int y);
  void PressButton(MouseButton button);
  void ReleaseButton(MouseButton button);
  bool GraphicsEverStarted() const { return raster_ != nullptr; }
  const Raster* Screen() const { return raster_.get(); }
  // A line of the log of another kind than a text ("status ...", "view ..."), written
  // out at once.
  void LogLine(std::string_view line);
  // The backend's share of a new status line.
  virtual void StatusChanged() {}

 private:
  // Whether the desktop pointer rests on the cells of the map: always after motion.
  bool PointerOnCells() const;

  TextStreams text_;
  bool mouseAttached_;
  MouseDriver mouse_;
  bool desktopPointer_ = false;
  PointerMap pointerMap_;
  bool pointerMoved_ = false;
  std::optional<MousePoint> pointerPixel_;  // where the desktop pointer was last; none after motion
  std::string status_;
  std::deque<std::uint8_t> keys_;
  std::unique_ptr<Raster> raster_;
  std::ostream* textLog_ = nullptr;
  bool graphicsActive_ = false;
  bool closeRequested_ = false;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> exitSteps_;
  std::uint64_t nextExitStep_ = 1;
  std::function<void()> idleCheck_;
  std::function<bool()> backgroundWork_;
  bool inIdleCheck_ = false;
};

// An exit step for as long as the object lives: what it guards is released should the
// program end from deep inside (a script used up while a TeX engine runs).
class ExitStepGuard {
 public:
  ExitStepGuard(Platform& platform, std::function<void()> step)
      : platform_(platform), step_(platform.PushExitStep(std::move(step))) {}
  ~ExitStepGuard() { platform_.DropExitStep(step_); }
  ExitStepGuard(const ExitStepGuard&) = delete;
  ExitStepGuard& operator=(const ExitStepGuard&) = delete;

 private:
  Platform& platform_;
  std::uint64_t step_;
};

}  // namespace pondra
