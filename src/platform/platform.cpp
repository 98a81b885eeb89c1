#include "platform/platform.h"

#include <cstdlib>
#include <iostream>

#include "platform/cp437.h"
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
      *log << "text " << x << ' ' << y << ' ' << colour << ' ' << Cp437ToUtf8(text) << '\n';
    });
  }
  graphicsActive_ = true;
  return kGraphicsOk;
}

bool Platform::MayWriteFile(const std::string& path) const { return CanWriteFile(path); }

void Platform::FlushTextLog() {
  if (textLog_ != nullptr) textLog_->flush();
}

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

void Platform::PumpInput(InputRead read) {
  Pump(read);
  RunIdleCheck();
}

bool Platform::KeyPressed() {
  PumpInput(InputRead::KeyTest);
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
  return mouse_.Position();
}

void Platform::MouseSetPosition(int x, int y) { mouse_.SetPosition(x, y); }

MouseReleaseCount Platform::MouseReleases(MouseButton button) {
  PumpInput(button == MouseButton::Left ? InputRead::LeftReleases : InputRead::RightReleases);
  return mouse_.TakeReleases(button);
}

void Platform::MouseSetRanges(int minX, int minY, int maxX, int maxY) { mouse_.SetRanges(minX, minY, maxX, maxY); }

void Platform::MouseSetSpeed(int h, int v) { mouse_.SetSpeed(h, v); }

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

void Platform::PushExitStep(std::function<void()> step) { exitSteps_.push_back(std::move(step)); }

void Platform::Exit(int code) {
  // A step may itself end up here (a failure while closing); run each one only once.
  while (!exitSteps_.empty()) {
    std::function<void()> step = std::move(exitSteps_.back());
    exitSteps_.pop_back();
    step();
  }
  LeaveGraphics();
  code = Finish(code);
  if (textLog_ != nullptr) textLog_->flush();
  text_.out->flush();
  std::exit(code);
}

}  // namespace pondra
