#pragma once
// The lines of a picture file as they are written: gathered in memory, or passed on to
// a file being written as they come, so that a picture of any size is never held whole.

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace pondra {

// Every line ends with CR LF.
class PictureText {
 public:
  // The text gathered in memory, for Text().
  PictureText() = default;
  // The text passed on to the file a block at a time.
  explicit PictureText(TextFileWriter& file) : file_(&file) { text_.reserve(2 * kBlock); }
  PictureText(const PictureText&) = delete;
  PictureText& operator=(const PictureText&) = delete;
  ~PictureText() { Flush(); }

  void Write(std::string_view text) {
    text_ += text;
    if (file_ != nullptr && text_.size() >= kBlock) Flush();
  }
  void EndLine() { Write("\r\n"); }
  void WriteLine(std::string_view text) {
    Write(text);
    EndLine();
  }
  // All that was written, when it is gathered in memory.
  const std::string& Text() const { return text_; }
  // Passes what is gathered on to the file, if there is one.
  void Flush() {
    if (file_ == nullptr || text_.empty()) return;
    file_->Write(text_);
    text_.clear();
  }

 private:
  static constexpr std::size_t kBlock = 1 << 16;
  TextFileWriter* file_ = nullptr;
  std::string text_;
};

}  // namespace pondra
