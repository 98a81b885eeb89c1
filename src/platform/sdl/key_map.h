#pragma once
// How the window's keys become the editor's key codes: ordinary keys give their
// code-page-437 code, extended keys 0 and then their code.

#include <SDL_keyboard.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pondra {

struct MappedKey {
  bool extended = false;
  std::uint8_t code = 0;
  bool operator==(const MappedKey&) const = default;
};

// The key for a key press, or nothing when the press is not a key of its own (letters
// and other printable characters come as text input instead).
std::optional<MappedKey> MapKeyDown(SDL_Keycode key, std::uint16_t modifiers);

// The code-page-437 codes of a text input; characters the code page lacks are dropped.
std::string MapTextInput(std::string_view utf8);

}  // namespace pondra
