#include "platform/private_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace pondra {

Result PrivateFolder::Make(std::string_view prefix) {
  Remove();
  const char* temporary = std::getenv("TMPDIR");
  std::string pattern = (temporary != nullptr && *temporary != '\0' ? std::string(temporary) : std::string("/tmp")) +
                        "/" + std::string(prefix) + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkdtemp makes the folder 0700, under a name no other process can have taken.
  if (mkdtemp(name.data()) == nullptr) {
    return SystemFailure("make a folder in", pattern.substr(0, pattern.rfind('/')), errno);
  }
  path_ = name.data();
  return {};
}

void PrivateFolder::Remove() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  path_.clear();
}

}  // namespace pondra
