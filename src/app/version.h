#pragma once
// The release number, set once in the project() line of CMakeLists.txt; the title block
// and --version show it.

namespace pondra {

inline constexpr const char* kVersion = PONDRA_VERSION;

}  // namespace pondra
