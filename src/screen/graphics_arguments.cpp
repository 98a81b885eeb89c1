/*
 * Scans the command-line arguments for -g options and turns the last one into a graphics driver
 * and mode, with 0 wherever a number cannot be read.
 */
#include "screen/graphics_arguments.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pondra {
namespace {

constexpr std::size_t kArgumentLength = 25;

// A signed 16-bit decimal number and nothing else.
std::optional<int> ReadInteger(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int16_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // A lone "+" leaves nothing and fails; out-of-range values and trailing characters fail too, so
  // "-g7x" gives driver 0.
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

GraphicsRequest ReadGraphicsArguments(const std::vector<std::string>& arguments) {
  GraphicsRequest request;
  for (const std::string& argument : arguments) {
    const std::string_view text = std::string_view(argument).substr(0, kArgumentLength);
    if (text.substr(0, 2) != "-g") continue;
    const std::string_view rest = text.substr(2);
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) {
      request.driver = ReadInteger(rest).value_or(0);
      request.mode = 0;
      continue;
    }
    const std::optional<int> driver = ReadInteger(rest.substr(0, comma));
    // An unreadable driver leaves the mode as an earlier argument set it.
    if (!driver) {
      request.driver = 0;
      continue;
    }
    request.driver = *driver;
    // Only one character after the comma counts: "-g9,12" gives mode 1, "-g9,x" gives mode 0.
    const std::string_view after = rest.substr(comma + 1, 1);
    request.mode = !after.empty() && after[0] >= '0' && after[0] <= '9' ? after[0] - '0' : 0;
  }
  return request;
}

}  // namespace pondra
