#pragma once
// The platform without a window: input comes from a script, applied one line at a time
// as a person would (the next line only once the editor has taken in the previous one
// and asks for input again), time runs on a virtual clock, and the screen can be saved
// as PNG at any line and at the end.

#include <cstdint>
#include <fstream>
#include <istream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/headless/script.h"
#include "platform/platform.h"

namespace pondra {

// Exit codes of a headless run, beside the editor's own.
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitScriptEnded = 3;
inline constexpr int kExitScreenshotFailed = 4;

struct HeadlessConfig {
  std::istream* script = nullptr;  // the events; read lazily
  std::string screenshot;          // the screen at the end of the run, if not empty
  bool mouseAttached = true;
  TextStreams text;
  std::ostream* errors = nullptr;  // where failures of the run are told
};

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(HeadlessConfig config);

  std::uint32_t TimeOfDayHundredths() override;
  void Delay(int milliseconds) override;

  // The virtual clock in milliseconds since midnight; runs start at noon.
  std::uint64_t Milliseconds() const override { return clock_; }
  void SetMilliseconds(std::uint64_t milliseconds) { clock_ = milliseconds; }

 protected:
  void Pump(InputRead read) override;
  bool OpenDisplay(const GraphicsMode& mode) override;
  void CloseDisplay() override {}
  int Finish(int code) override;

 private:
  // The event applied last, until the editor has taken it in.
  struct Pending {
    ScriptEvent event;
    bool takenIn = false;
    int unreadPolls = 0;
  };
  void ApplyNextEvent();
  void Apply(const ScriptEvent& event);
  bool KeysRead(const ScriptEvent& event) const;
  bool TakenInBy(InputRead read, const ScriptEvent& event) const;
  [[noreturn]] void Fail(int code, const std::string& message);

  HeadlessConfig config_;
  ScriptReader reader_;
  std::optional<Pending> pending_;
  int waitLeft_ = 0;
  std::string exitMessage_;  // told after the final screenshot
  std::uint64_t clock_ = 12ULL * 60 * 60 * 1000;
};

// A headless machine without input or output, for work that needs a screen but no user
// (deriving what drawing derives, benchmarks). Reading input would end the run.
class SilentMachine {
 public:
  SilentMachine() : platform_(Config(none_, ignored_)) {}
  HeadlessPlatform& Headless() { return platform_; }

 private:
  static HeadlessConfig Config(std::istringstream& none, std::ostringstream& ignored) {
    HeadlessConfig config;
    config.script = &none;
    config.text = TextStreams{&none, &ignored};
    config.errors = &ignored;
    return config;
  }

  std::istringstream none_;
  std::ostringstream ignored_;
  HeadlessPlatform platform_;
};

}  // namespace pondra
