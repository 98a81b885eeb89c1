#pragma once
// What the editor knows of its recovery file: the copy of the picture it keeps, while
// the picture has unsaved changes, for the next start to offer after a crash.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/file_lock.h"

namespace pondra {

struct RecoveryState {
  std::string folder;  // where recovery files are kept, with its final '/'; empty: none
  std::string name;    // this editor's files there: name.pic, name.txt and name.lock
  std::optional<FileLock> lock;  // held while the editor runs: its files are its own
  bool failed = false;           // a write failed and was told; no more are tried
  // The picture's revision and size when the file was written; the time the first
  // change not yet written was seen.
  std::optional<std::pair<std::uint64_t, std::size_t>> written;
  std::optional<std::uint64_t> changedAt;
};

}  // namespace pondra
