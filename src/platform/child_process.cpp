#include "platform/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

extern char** environ;

namespace pondra {
namespace {

// The child's exit status once it has ended, waiting for that or not; nothing while it
// runs. A child that cannot be waited for counts as ended by a signal.
std::optional<int> Collect(pid_t pid, bool wait) {
  int waited = 0;
  pid_t done = -1;
  do {
    done = waitpid(pid, &waited, wait ? 0 : WNOHANG);
  } while (done < 0 && errno == EINTR);
  if (done == 0) return std::nullopt;
  if (done == pid && WIFEXITED(waited)) return WEXITSTATUS(waited);
  if (done == pid && WIFSIGNALED(waited)) return 128 + WTERMSIG(waited);
  return 128;
}

// The editor's environment with the request's variables set.
std::vector<std::string> EnvironmentFor(const ChildRequest& request) {
  std::vector<std::string> entries;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const std::string_view name = text.substr(0, text.find('='));
    bool replaced = false;
    for (const auto& [variable, value] : request.environment) replaced = replaced || name == variable;
    if (!replaced) entries.emplace_back(text);
  }
  for (const auto& [variable, value] : request.environment) entries.push_back(variable + "=" + value);
  return entries;
}

// The file the program's name stands for: the name itself where it holds a '/', else the
// first executable file of that name in a folder of PATH.
std::optional<std::string> ProgramOnPath(const std::string& program) {
  if (program.find('/') != std::string::npos) {
    if (access(program.c_str(), X_OK) == 0) return program;
    return std::nullopt;
  }
  const char* variable = std::getenv("PATH");
  const std::string_view folders = variable != nullptr ? variable : "/usr/local/bin:/usr/bin:/bin";
  for (std::size_t start = 0; start <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const std::string_view folder = folders.substr(start, end - start);
    const std::string candidate = std::string(folder.empty() ? "." : folder) + "/" + program;
    struct stat status {};
    if (stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

// The soft limit tells the child by its signal; the hard one, a second of processor time
// later where it is time, ends it outright should it go on.
void Limit(int resource, long value, long grace) {
  if (value <= 0) return;
  const rlimit limit{static_cast<rlim_t>(value), static_cast<rlim_t>(value + grace)};
  setrlimit(resource, &limit);
}

// The child could not become the program: the error number goes to the parent through
// the report pipe, and the child ends.
[[noreturn]] void Fail(int report) {
  const int error = errno;
  [[maybe_unused]] const ssize_t written = write(report, &error, sizeof error);
  _exit(127);
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void BecomeChild(const ChildRequest& request, pid_t parent, const char* path, char* const* argv,
                              char* const* envp, int report) {
  // Should the editor be killed, the kernel ends the child: the signal follows the thread
  // that forked, the editor's main thread, which lives as long as the editor. The editor
  // may have gone before the request was made.
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) Fail(report);
  if (getppid() != parent) _exit(127);
  // A process group of its own, so that ending it ends what it started too.
  if (setpgid(0, 0) != 0) Fail(report);
  const int input = open("/dev/null", O_RDONLY);
  const int output = open(request.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (input < 0 || output < 0) Fail(report);
  if (dup2(input, STDIN_FILENO) < 0 || dup2(output, STDOUT_FILENO) < 0 || dup2(output, STDERR_FILENO) < 0) Fail(report);
  // Nothing the editor holds open (its log, a lock) goes with the child; the report pipe
  // closes on the exec.
  for (int descriptor = STDERR_FILENO + 1; descriptor < report; ++descriptor) close(descriptor);
  if (close_range(static_cast<unsigned>(report) + 1, ~0U, 0) != 0) {
    for (int descriptor = report + 1; descriptor < 1024; ++descriptor) close(descriptor);
  }
  if (chdir(request.folder.c_str()) != 0) Fail(report);
  Limit(RLIMIT_CPU, request.cpuSeconds, 1);
  Limit(RLIMIT_FSIZE, request.fileBytes, 0);
  // The editor's handlers are not the child's: the default answers to the ending
  // signals, and SIGXFSZ, the file-size limit, ends it.
  for (const int number : {SIGTERM, SIGHUP, SIGINT, SIGXFSZ, SIGXCPU, SIGPIPE}) signal(number, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execve(path, argv, envp);
  Fail(report);
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Result ChildProcess::Start(const ChildRequest& request) {
  End();
  status_.reset();
  if (request.arguments.empty()) return Failure{EINVAL, "cannot start a program without a name"};
  const std::string& program = request.arguments.front();
  const std::optional<std::string> path = ProgramOnPath(program);
  if (!path) return SystemFailure("start", program, ENOENT);
  // Everything the child needs is made before the fork: after it, only calls that are
  // safe there.
  std::vector<std::string> arguments = request.arguments;
  std::vector<std::string> environment = EnvironmentFor(request);
  std::vector<char*> argv = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);
  const pid_t parent = getpid();
  // The child says through this pipe why it could not become the program; it closes on
  // the exec unread.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return SystemFailure("start", program, errno);
  const pid_t pid = fork();
  if (pid < 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    return SystemFailure("start", program, error);
  }
  if (pid == 0) {
    close(report[0]);
    BecomeChild(request, parent, path->c_str(), argv.data(), envp.data(), report[1]);
  }
  close(report[1]);
  int error = 0;
  ssize_t got = -1;
  do {
    got = read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  pid_ = pid;
  if (got == static_cast<ssize_t>(sizeof error)) {
    Collect(pid_, true);
    pid_ = -1;
    return SystemFailure("start", program, error);
  }
  return {};
}

std::optional<int> ChildProcess::Ended() {
  if (pid_ < 0) return status_;
  status_ = Collect(pid_, false);
  if (status_) pid_ = -1;
  return status_;
}

void ChildProcess::End() {
  if (pid_ < 0) return;
  kill(-pid_, SIGKILL);
  status_ = Collect(pid_, true);
  pid_ = -1;
}

}  // namespace pondra
