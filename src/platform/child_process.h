#pragma once
// A program run as a child of the editor, never through a shell: its arguments as they
// are, in a folder of the caller's, its input empty, its output into a file and none of
// the editor's other files open, in a process group of its own, under limits of time and
// file size. The caller looks whether it has ended and may end it, with whatever it
// started; a child still running when its object goes is ended with its group; and should
// the editor be killed outright, the kernel ends the child with it.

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
  // Limits of the child and all it starts: seconds of processor time, and the size of
  // any file it writes (a write beyond ends it with SIGXFSZ); 0 for none.
  long cpuSeconds = 0;
  long fileBytes = 0;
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
