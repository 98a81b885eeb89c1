#pragma once
// A folder for work files that only the user may enter (made 0700, under TMPDIR or
// /tmp), removed with everything in it when its object goes. Its name holds the number of
// the process that made it, so that a later run can tell the folders that a run killed
// outright left behind.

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

  // A new folder named the prefix, the process's number and a dash, then six characters
  // of its own; a folder made before is removed.
  Result Make(std::string_view prefix);
  // Removes the user's folders of the prefix whose processes no longer run.
  static void RemoveLeftBehind(std::string_view prefix);
  // Empty until made.
  const std::string& Path() const { return path_; }
  void Remove();

 private:
  std::string path_;
};

}  // namespace pondra
