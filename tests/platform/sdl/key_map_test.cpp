/*
 * Checks how SDL key presses and typed text become the editor's codes. MapKeyDown turns a key and
 * its modifier bits into a MappedKey, an extended flag plus a one-byte code, or into nothing when
 * the key is expected to arrive as text instead. MapTextInput turns UTF-8 text into code page 437
 * bytes and drops characters that have no code there.
 */
#include "platform/sdl/key_map.h"

#include <gtest/gtest.h>

namespace pondra {
namespace {

// Ctrl changes the arrow codes, and Page Up and Page Down give the same codes as Ctrl+Up and
// Ctrl+Down (160, 164). Without Num Lock a keypad digit acts as its cursor key.
TEST(KeyMapTest, KeysBecomeTheEditorsCodes) {
  struct Case {
    SDL_Keycode key;
    std::uint16_t modifiers;
    std::optional<MappedKey> expected;
  };
  // An ordinary code has the extended flag clear; an extended one has it set, so 72 for Up cannot
  // be mistaken for the character 72.
  const auto ordinary = [](std::uint8_t code) { return MappedKey{false, code}; };
  const auto extended = [](std::uint8_t code) { return MappedKey{true, code}; };
  const Case cases[] = {
      {SDLK_RETURN, KMOD_NONE, ordinary(13)},
      {SDLK_KP_ENTER, KMOD_NUM, ordinary(13)},
      {SDLK_ESCAPE, KMOD_NONE, ordinary(27)},
      {SDLK_BACKSPACE, KMOD_NONE, ordinary(8)},
      {SDLK_UP, KMOD_NONE, extended(72)},
      {SDLK_DOWN, KMOD_NONE, extended(80)},
      {SDLK_LEFT, KMOD_NONE, extended(75)},
      {SDLK_RIGHT, KMOD_NONE, extended(77)},
      {SDLK_INSERT, KMOD_NONE, extended(82)},
      {SDLK_DELETE, KMOD_NONE, extended(83)},
      {SDLK_LEFT, KMOD_LCTRL, extended(115)},
      {SDLK_RIGHT, KMOD_RCTRL, extended(116)},
      {SDLK_UP, KMOD_LCTRL, extended(160)},
      {SDLK_DOWN, KMOD_LCTRL, extended(164)},
      {SDLK_PAGEUP, KMOD_NONE, extended(160)},
      {SDLK_PAGEDOWN, KMOD_NONE, extended(164)},
      {SDLK_KP_8, KMOD_NONE, extended(72)},     // keypad without Num Lock
      {SDLK_KP_3, KMOD_NONE, extended(164)},
      {SDLK_KP_8, KMOD_NUM, std::nullopt},      // with Num Lock: the digit comes as text
      {SDLK_a, KMOD_NONE, std::nullopt},        // letters come as text
      {SDLK_z, KMOD_LCTRL, ordinary(26)},       // undo and redo, by the letters the keys bear
      {SDLK_y, KMOD_RCTRL, ordinary(25)},
      {SDLK_u, KMOD_LCTRL, ordinary(21)},       // clears a text field
      {SDLK_HOME, KMOD_NONE, extended(71)},
      {SDLK_END, KMOD_NONE, extended(79)},
      {SDLK_z, KMOD_NONE, std::nullopt},
      {SDLK_x, KMOD_LCTRL, std::nullopt},
      {SDLK_F1, KMOD_NONE, std::nullopt},
  };
  for (const Case& c : cases) {
    // On failure the message names the key and the raw modifier bits.
    EXPECT_EQ(MapKeyDown(c.key, c.modifiers), c.expected) << SDL_GetKeyName(c.key) << " mod " << c.modifiers;
  }
}

TEST(KeyMapTest, TextInputBecomesCodePage437) {
  EXPECT_EQ(MapTextInput("aZ "), "aZ ");
  // Each two-byte UTF-8 sequence becomes a single byte.
  EXPECT_EQ(MapTextInput("\xC3\xA4\xC3\x9F"), "\x84\xE1");  // ä ß
  EXPECT_EQ(MapTextInput("x\xE2\x82\xAC" "y"), "xy");        // the euro sign has no code
}

}  // namespace
}  // namespace pondra
