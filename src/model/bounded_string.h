#pragma once
// Texts with a fixed maximum length are cut when they are assigned, never later.

#include <cstddef>
#include <string>
#include <string_view>

namespace pondra {

inline std::string Bounded(std::string_view text, std::size_t maxLength) {
  return std::string(text.substr(0, maxLength));
}

}  // namespace pondra
