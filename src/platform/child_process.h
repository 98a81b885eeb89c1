#pragma once
// A program run as a child of the editor, never through a shell: its arguments as they
// are, in a folder of the caller's, its input empty, its output into a file and none of
// the editor's other files open. The caller looks whether it has ended and may end it,
// with whatever it started; a child still running when its object goes is ended with it.

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/result.h"

namespace pondra {

struct ChildRequest {
  std::vector<std::string> arguments;  // the program first, looked for on PATH
  std::string folder;                  // where it runs
  // Set for the child besides the editor's own environment, or in place of a variable
  // of the same name.
  std::vector<std::pair<std::string, std::string>> environment{};
  std::string outputFile;  // standard output and error, made anew
};

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess() { End(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Fails where the program cannot be started: not found, not executable.
  Result Start(const ChildRequest& request);
  // The exit status once the child has ended (128 + the signal where one ended it);
  // nothing while it runs or when none was started.
  std::optional<int> Ended();
  // Ends the child if it still runs and waits for it.
  void End();

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

}  // namespace pondra
