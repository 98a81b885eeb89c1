#include "platform/platform.h"

#include <cstdlib>
#include <iostream>

#include "platform/cp437.h"
#include "platform/end_signals.h"
#include "platform/file_system.h"
#include "platform/keys.h"

namespace pondra {

TextStreams StandardTextStreams() { return TextStreams{&std::cin, &std::cout}; }

Platform::Platform(TextStreams text, bool mouseAttached) : text_(text), mouseAttached_(mouseAttached) {}

Platform::~Platform() = default;

int Platform::StartGraphics(int driver, int mode, std::string_view /*driverDirectory*/) {
  // The drivers are built in, so the directory never matters here.
  const ModeSelection selection = SelectGraphicsMode(driver, mode);
  if (!selection.mode) return selection.result;
  LeaveGraphics();
  if (!OpenDisplay(*selection.mode)) return kDisplayNotAvailable;
  raster_ = std::make_unique<Raster>(selection.mode->width, selection.mode->height, selection.mode->maxColour,
                                     selection.mode->xAspect, selection.mode->yAspect);
  if (textLog_ != nullptr) {
    raster_->SetTextObserver([log = textLog_](int x, int y, int colour, std::string_view text) {
      // Written out line by line: whoever follows the log sees a text as it is shown.
      *log << "text " << x << ' ' << y << ' ' << colour << ' ' << Cp437ToUtf8(text) << '\n' << std::flush;
    });
  }
  graphicsActive_ = true;
  return kGraphicsOk;
}

bool Platform::MayWriteFile(const std::string& path) const { return CanWriteFile(path); }

void Platform::LeaveGraphics() {
  if (!graphicsActive_) return;
  graphicsActive_ = false;
  CloseDisplay();
}

void Platform::RunIdleCheck() {
  if (!idleCheck_ || inIdleCheck_) return;
  inIdleCheck_ = true;
  idleCheck_();
  inIdleCheck_ = false;
}

bool Platform::EndRequested() const { return PendingEndSignal() != 0; }

void Platform::PumpInput(InputRead read) {
  if (EndRequested()) {
    if (keys_.empty()) keys_.push_back(kEscapeKey);
    return;
  }
  Pump(read);
  RunIdleCheck();
}

bool Platform::KeyPressed() {
  PumpInput(InputRead::KeyTest);
  return !keys_.empty();
}

bool Platform::KeyPressedWhileBusy() {
  if (EndRequested()) return true;
  PumpWhileBusy();
  return !keys_.empty();
}

std::uint8_t Platform::ReadKey() {
  while (keys_.empty()) PumpInput(InputRead::KeyWait);
  const std::uint8_t key = keys_.front();
  keys_.pop_front();
  return key;
}

void Platform::QueueExtendedKey(std::uint8_t code) {
  keys_.push_back(0);
  keys_.push_back(code);
}

void Platform::RequestClose() {
  closeRequested_ = true;
  QueueKey(kEscapeKey);
}

bool Platform::MouseReset() {
  mouse_.Reset();
  return mouseAttached_;
}

MousePoint Platform::MouseGetPosition() {
  PumpInput(InputRead::MousePosition);
  pointerMoved_ = false;
  return mouse_.Position();
}

void Platform::MouseSetPosition(int x, int y) { mouse_.SetPosition(x, y); }

MouseReleaseCount Platform::MouseReleases(MouseButton button) {
  PumpInput(button == MouseButton::Left ? InputRead::LeftReleases : InputRead::RightReleases);
  return mouse_.TakeReleases(button);
}

void Platform::MouseSetRanges(int minX, int minY, int maxX, int maxY) { mouse_.SetRanges(minX, minY, maxX, maxY); }

void Platform::MouseSetSpeed(int h, int v) { mouse_.SetSpeed(h, v); }

void Platform::MoveMouse(int mickeysX, int mickeysY) {
  if (!mouseAttached_) return;
  pointerPixel_.reset();
  mouse_.Motion(mickeysX, mickeysY);
}

void Platform::MoveMouseToCell(int cx, int cy) {
  if (!mouseAttached_) return;
  pointerPixel_.reset();
  mouse_.MoveTo(cx * MouseDriver::kUnitsPerCell, cy * MouseDriver::kUnitsPerCell);
}

void Platform::SetStatus(std::string text) {
  if (text == status_) return;
  status_ = std::move(text);
  LogLine("status " + Cp437ToUtf8(status_));
  StatusChanged();
}

void Platform::LogLine(std::string_view line) {
  if (textLog_ == nullptr) return;
  *textLog_ << line << '\n';
  textLog_->flush();
}

// The pointer resting where it was is on the new cells or off them (PointerOnCells asks
// anew); the mouse stays where the editor puts it until the pointer moves.
void Platform::SetPointerMap(PointerMap map) { pointerMap_ = std::move(map); }

bool Platform::PointerOnCells() const {
  if (!pointerPixel_) return true;
  const std::optional<CellUnderPointer> under = CellUnder(pointerMap_, pointerPixel_->x, pointerPixel_->y);
  return under && under->inside;
}

void Platform::PointerAt(int x, int y) {
  if (!mouseAttached_) return;
  // A click not read yet keeps the mouse where it was made, so that it is read where it
  // fell, however far the hand has moved on since.
  if (mouse_.ReleasesWaiting()) return;
  pointerPixel_ = MousePoint{x, y};
  const std::optional<CellUnderPointer> under = CellUnder(pointerMap_, x, y);
  if (!under) return;
  const MousePoint before = mouse_.Position();
  mouse_.MoveTo(under->cell.x * MouseDriver::kUnitsPerCell, under->cell.y * MouseDriver::kUnitsPerCell);
  pointerMoved_ = pointerMoved_ || mouse_.Position().x != before.x || mouse_.Position().y != before.y;
}

void Platform::PressButton(MouseButton button) {
  if (!mouseAttached_) return;
  // Off the cells a left click is a click on nothing: a menu's title or the panel while
  // a point is asked for. The right button cancels wherever it is.
  if (desktopPointer_ && button == MouseButton::Left && !PointerOnCells()) return;
  mouse_.Press(button);
}

void Platform::ReleaseButton(MouseButton button) {
  if (mouseAttached_) mouse_.Release(button);
}

void Platform::WriteLine(std::string_view text) {
  *text_.out << text << '\n';
  text_.out->flush();
}

void Platform::Write(std::string_view text) {
  *text_.out << text;
  text_.out->flush();
}

std::string Platform::ReadLine(std::size_t maxLength) {
  std::string line;
  if (!std::getline(*text_.in, line)) return {};
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > maxLength) line.resize(maxLength);
  return line;
}

std::uint64_t Platform::PushExitStep(std::function<void()> step) {
  exitSteps_.emplace_back(nextExitStep_, std::move(step));
  return nextExitStep_++;
}

void Platform::DropExitStep(std::uint64_t step) {
  std::erase_if(exitSteps_, [step](const auto& pushed) { return pushed.first == step; });
}

int Platform::End(int code) {
  // A step may itself end up here (a failure while closing); run each one only once.
  while (!exitSteps_.empty()) {
    std::function<void()> step = std::move(exitSteps_.back().second);
    exitSteps_.pop_back();
    step();
  }
  LeaveGraphics();
  code = Finish(code);
  if (textLog_ != nullptr) textLog_->flush();
  text_.out->flush();
  return code;
}

void Platform::Exit(int code) { std::exit(End(code)); }

}  // namespace pondra
