/*
 * Refill starts reading a newly read block from its beginning; TakeLine copies a line's characters
 * out of as many blocks as the line spans.
 */
#include "latex/scan_input.h"

#include <algorithm>

namespace pondra {

bool ScanInput::Refill() {
  next_ = 0;
  return file_.ReadBlock(block_);
}

void ScanInput::TakeLine(std::string& line, std::size_t limit) {
  while (line.size() < limit && !AtEnd()) {
    const char* begin = block_.data() + next_;
    const std::size_t available = std::min(block_.size() - next_, limit - line.size());
    const char* end = begin;
    while (end != begin + available && *end != '\n' && *end != '\r') ++end;
    line.append(begin, end);
    next_ += static_cast<std::size_t>(end - begin);
    // Stopping before available means a CR or LF was found.
    if (end != begin + available) return;  // at a line end
  }
}

}  // namespace pondra
