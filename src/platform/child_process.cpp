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

int StatusOf(int waited) {
  if (WIFEXITED(waited)) return WEXITSTATUS(waited);
  if (WIFSIGNALED(waited)) return 128 + WTERMSIG(waited);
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
  std::vector<std::string> arguments = request.arguments;
  std::vector<std::string> environment = EnvironmentFor(request);
  std::vector<char*> argv = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return SystemFailure("start", program, error);
  pid_ = pid;
  return {};
}

std::optional<int> ChildProcess::Ended() {
  if (pid_ < 0) return status_;
  int waited = 0;
  const pid_t done = waitpid(pid_, &waited, WNOHANG);
  if (done == 0) return std::nullopt;
  status_ = done == pid_ ? StatusOf(waited) : 128;
  pid_ = -1;
  return status_;
}

void ChildProcess::End() {
  if (pid_ < 0) return;
  kill(pid_, SIGKILL);
  int waited = 0;
  while (waitpid(pid_, &waited, 0) < 0 && errno == EINTR) {
  }
  status_ = StatusOf(waited);
  pid_ = -1;
}

}  // namespace pondra
