#include "platform/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, request.outputFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addchdir_np(&actions, request.folder.c_str());
  // Nothing the editor holds open (its log, a lock) goes with the child.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  // A process group of its own, so that ending it ends what it started too.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  std::vector<std::string> arguments = request.arguments;
  std::vector<std::string> environment = EnvironmentFor(request);
  std::vector<char*> argv = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return SystemFailure("start", program, error);
  pid_ = pid;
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
