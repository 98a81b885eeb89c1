#pragma once
// A folder for work files that only the user may enter (made 0700, under TMPDIR or
// /tmp), removed with everything in it when its object goes.

#include <string>
#include <string_view>

#include "platform/result.h"

namespace pondra {

class PrivateFolder {
 public:
  PrivateFolder() = default;
  ~PrivateFolder() { Remove(); }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  // A new folder whose name starts with the prefix; a folder made before is removed.
  Result Make(std::string_view prefix);
  // Empty until made.
  const std::string& Path() const { return path_; }
  void Remove();

 private:
  std::string path_;
};

}  // namespace pondra
