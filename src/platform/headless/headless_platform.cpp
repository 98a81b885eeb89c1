#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>

#include "platform/png_file.h"

namespace pondra {
namespace {

// How long a script waits, on the real clock, between looks at the editor's background
// work.
constexpr auto kBackgroundPoll = std::chrono::milliseconds(1);
// A poll of a person's input while waiting lets this much virtual time pass.
constexpr int kPollMilliseconds = 10;
// An event the editor does not look at within this many polls is taken as seen, so a
// script cannot stall a loop that reads only the keyboard or only the mouse.
constexpr int kUnreadPollLimit = 10000;

bool IsMouseEvent(ScriptEventKind kind) {
  return kind == ScriptEventKind::Move || kind == ScriptEventKind::At || kind == ScriptEventKind::Pointer ||
         kind == ScriptEventKind::Click || kind == ScriptEventKind::Press || kind == ScriptEventKind::Release;
}

bool IsMouseRead(InputRead read) {
  return read == InputRead::MousePosition || read == InputRead::LeftReleases || read == InputRead::RightReleases;
}

InputRead ReleasesOf(MouseButton button) {
  return button == MouseButton::Left ? InputRead::LeftReleases : InputRead::RightReleases;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(HeadlessConfig config)
    : Platform(config.text, config.mouseAttached), config_(std::move(config)), reader_(*config_.script) {}

std::uint32_t HeadlessPlatform::TimeOfDayHundredths() {
  return static_cast<std::uint32_t>((clock_ / 10) % (24ULL * 60 * 60 * 100));
}

void HeadlessPlatform::Delay(int milliseconds) { clock_ += static_cast<std::uint64_t>(std::max(milliseconds, 0)); }

bool HeadlessPlatform::OpenDisplay(const GraphicsMode& /*mode*/) { return true; }

void HeadlessPlatform::Pump(InputRead read) {
  if (pending_ && (pending_->takenIn || KeysRead(pending_->event))) pending_.reset();
  if (!pending_ && BackgroundWork()) {
    // The next line waits for the work; the idle check after this pump moves it on.
    std::this_thread::sleep_for(kBackgroundPoll);
    return;
  }
  if (!pending_) ApplyNextEvent();
  if (!pending_) return;  // the program is to end: no more of the script is taken in
  // The read that follows this pump may be the one that takes the event in; the event
  // then stays pending until the editor asks for input once more.
  Pending& pending = *pending_;
  if (pending.event.kind == ScriptEventKind::Wait) {
    const int step = std::min(waitLeft_, kPollMilliseconds);
    clock_ += static_cast<std::uint64_t>(step);
    waitLeft_ -= step;
    pending.takenIn = waitLeft_ == 0;
  } else {
    pending.takenIn = TakenInBy(read, pending.event) || ++pending.unreadPolls > kUnreadPollLimit;
  }
}

bool HeadlessPlatform::KeysRead(const ScriptEvent& event) const {
  return (event.kind == ScriptEventKind::Keys || event.kind == ScriptEventKind::Close) && !KeysWaiting();
}

// Whether the read about to happen takes the event in. Keys are taken in by reading them,
// which the next pump sees.
bool HeadlessPlatform::TakenInBy(InputRead read, const ScriptEvent& event) const {
  if (IsMouseEvent(event.kind) && !MousePresent()) return true;
  switch (event.kind) {
    case ScriptEventKind::Keys:
    case ScriptEventKind::Close:
      return false;
    case ScriptEventKind::Move:
    case ScriptEventKind::At:
      return read == InputRead::MousePosition;
    case ScriptEventKind::Pointer:
      // The look that finds the pointer moved tells the editor so; the one after it,
      // once the editor has acted on it, takes the line in.
      return read == InputRead::MousePosition && !PointerMoved();
    case ScriptEventKind::Click:
    case ScriptEventKind::Release:
      return read == ReleasesOf(event.button);
    case ScriptEventKind::Press:
      return IsMouseRead(read);
    case ScriptEventKind::Wait:
      return waitLeft_ == 0;
    case ScriptEventKind::Screenshot:
      return true;
  }
  return true;
}

void HeadlessPlatform::ApplyNextEvent() {
  for (;;) {
    ScriptReader::Result next = reader_.Next();
    if (!next.error.empty()) Fail(kExitBadInput, next.error);
    if (!next.event) {
      // A signal that cut the wait for the next line short is the editor's to answer.
      if (EndRequested()) return;
      Fail(kExitScriptEnded, "script ended while waiting for input");
    }
    if (next.event->kind != ScriptEventKind::Screenshot) {
      Apply(*next.event);
      pending_ = Pending{std::move(*next.event)};
      return;
    }
    const std::string prefix = "script line " + std::to_string(reader_.LineNumber()) + ": ";
    if (!GraphicsEverStarted()) Fail(kExitBadInput, prefix + "no screen to save before the graphics start");
    const Result written = WritePng(next.event->path, *Screen());
    if (!written) Fail(kExitScreenshotFailed, prefix + written.message());
  }
}

void HeadlessPlatform::Apply(const ScriptEvent& event) {
  switch (event.kind) {
    case ScriptEventKind::Keys:
      for (const std::uint8_t key : event.keys) QueueKey(key);
      break;
    case ScriptEventKind::Move:
      MoveMouse(event.x, event.y);
      break;
    case ScriptEventKind::At:
      MoveMouseToCell(event.x, event.y);
      break;
    case ScriptEventKind::Pointer:
      PointerAt(event.x, event.y);
      break;
    case ScriptEventKind::Click:
      PressButton(event.button);
      ReleaseButton(event.button);
      break;
    case ScriptEventKind::Press:
      PressButton(event.button);
      break;
    case ScriptEventKind::Release:
      ReleaseButton(event.button);
      break;
    case ScriptEventKind::Wait:
      waitLeft_ = event.milliseconds;
      break;
    case ScriptEventKind::Close:
      RequestClose();
      break;
    case ScriptEventKind::Screenshot:
      break;
  }
}

void HeadlessPlatform::Fail(int code, const std::string& message) {
  exitMessage_ = message;
  Exit(code);
}

int HeadlessPlatform::Finish(int code) {
  if (!config_.screenshot.empty() && GraphicsEverStarted()) {
    const Result written = WritePng(config_.screenshot, *Screen());
    if (!written) {
      *config_.errors << written.message() << '\n';
      code = kExitScreenshotFailed;
    }
  }
  if (!exitMessage_.empty()) *config_.errors << exitMessage_ << '\n';
  config_.errors->flush();
  return code;
}

}  // namespace pondra
