#pragma once
// A lock on a file that lasts as long as its holder: the process that holds it, or this
// object. The system lets it go when the process ends in any way, so a lock that can be
// taken tells that its last holder is gone.

#include <optional>
#include <string>
#include <utility>

namespace pondra {

class FileLock {
 public:
  // Takes the lock of the file, making the file if need be; nothing when another holds
  // it or the file cannot be made.
  static std::optional<FileLock> TryLock(const std::string& path);

  FileLock(FileLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_ = -1;
};

}  // namespace pondra
