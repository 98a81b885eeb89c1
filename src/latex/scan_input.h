#pragma once
// The characters the scanner reads: a text held in memory, or a file read a block at a
// time, so that a picture of any size is never held whole while it is read.

#include <string>

#include "platform/file_system.h"

namespace pondra {

class ScanInput {
 public:
  // The text itself.
  explicit ScanInput(std::string text) : block_(std::move(text)) {}
  // The file, once Open succeeded.
  ScanInput() = default;

  // A pipe, a device or a folder is refused.
  Result Open(const std::string& path) { return file_.Open(path); }

  bool AtEnd() { return next_ >= block_.size() && !Refill(); }
  // The next character; only when not AtEnd().
  char Peek() const { return block_[next_]; }
  void Advance() { ++next_; }
  // Appends the characters up to the next line end (which stays unread) to line, until
  // it holds limit characters.
  void TakeLine(std::string& line, std::size_t limit);
  // A failed read of the file, which ends the input early.
  const Result& Status() const { return file_.status(); }

 private:
  bool Refill();

  BlockReader file_;
  std::string block_;
  std::size_t next_ = 0;
};

}  // namespace pondra
