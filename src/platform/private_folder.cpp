/*
 * Creates, finds and deletes private temporary folders named after the process that made them.
 * Make builds TMPDIR-or-/tmp/<prefix><pid>-XXXXXX, lets mkdtemp fill in the suffix and remembers
 * the result; Remove deletes that tree and clears the path, which the destructor and Make both
 * rely on. RemoveLeftBehind parses the number back out of each matching name and deletes folders
 * whose process no longer exists.
 */
#include "platform/private_folder.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace pondra {

namespace {

std::string TemporaryFolder() {
  const char* temporary = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset.
  return temporary != nullptr && *temporary != '\0' ? std::string(temporary) : std::string("/tmp");
}

}  // namespace

Result PrivateFolder::Make(std::string_view prefix) {
  Remove();
  std::string pattern = TemporaryFolder() + "/" + std::string(prefix) + std::to_string(getpid()) + "-XXXXXX";
  // mkdtemp rewrites the template's last six characters in place, so it needs a writable,
  // null-terminated copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkdtemp makes the folder 0700, under a name no other process can have taken.
  if (mkdtemp(name.data()) == nullptr) {
    // The failure names the parent folder, the pattern up to its last slash.
    return SystemFailure("make a folder in", pattern.substr(0, pattern.rfind('/')), errno);
  }
  path_ = name.data();
  return {};
}

void PrivateFolder::RemoveLeftBehind(std::string_view prefix) {
  std::error_code error;
  // Any error from the iterator ends the scan silently, leaving the rest unchecked.
  for (std::filesystem::directory_iterator entry(TemporaryFolder(), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    pid_t pid = 0;
    const auto [stop, parsed] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    // For a name like prefix + "4321-abc123", from_chars stops at the dash with pid 4321; names
    // without digits, without the dash or with a pid of 0 or less are skipped.
    if (parsed != std::errc{} || stop == rest.data() || *stop != '-' || pid <= 0) continue;
    // The user's own folder, not a link to somewhere else, of a process that is gone.
    struct stat status {};
    if (lstat(entry->path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid()) continue;
    // Signal 0 only tests for the process: success means it runs, and any errno but ESRCH (such as
    // EPERM) also keeps the folder.
    if (kill(pid, 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    std::filesystem::remove_all(entry->path(), ignored);
  }
}

void PrivateFolder::Remove() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  path_.clear();
}

}  // namespace pondra
