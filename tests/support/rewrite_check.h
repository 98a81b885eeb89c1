#pragma once
// Pondra reads back every file it writes: a saved file, read by a fresh reader and
// written again as a save with nothing changed writes it, gives the same bytes, and the
// reader never refuses it. Shared by the tests, the session runner and the fuzzers.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "latex/picture_reader.h"
#include "latex/picture_writer.h"

namespace pondra::testing {

// What every file Pondra writes starts with.
inline constexpr std::string_view kPondraHeader = "%Pondra Options\r\n";

// Nothing when the written text comes back the same; else what went wrong: the reader's
// report, or the first line that came out otherwise.
inline std::optional<std::string> RewriteFault(const std::string& written) {
  Settings settings;
  Picture picture;
  if (const auto error = ReadPictureText(written, ReadRequest{}, settings, picture, nullptr)) {
    return "the reader refuses it:\n" + ScanErrorReport(*error, "the written file");
  }
  const std::string again = PictureFileText(picture, settings, WriteRequest{.unchanged = true});
  if (again == written) return std::nullopt;
  const std::size_t at = static_cast<std::size_t>(
      std::mismatch(written.begin(), written.end(), again.begin(), again.end()).first - written.begin());
  // The line the first difference falls on, in either text.
  const auto line = [at](const std::string& text) {
    const std::size_t start = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;  // npos + 1 is 0
    return text.substr(start, text.find('\n', start) - start);
  };
  return "written again it differs:\n  first  " + line(written) + "\n  second " + line(again);
}

}  // namespace pondra::testing
