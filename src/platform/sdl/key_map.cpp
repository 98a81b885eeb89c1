/*
 * Turns the window's key presses and text input into the editor's key codes. MapKeyDown first
 * turns the keypad into cursor keys when Num Lock is off, then checks the Ctrl shortcuts, then
 * maps named keys to ordinary or extended codes. Printable characters are left to MapTextInput,
 * which converts UTF-8 to code page 437 one character at a time.
 */
#include "platform/sdl/key_map.h"

#include "platform/cp437.h"
#include "platform/keys.h"

namespace pondra {

std::optional<MappedKey> MapKeyDown(SDL_Keycode key, std::uint16_t modifiers) {
  const bool control = (modifiers & KMOD_CTRL) != 0;
  const bool numLock = (modifiers & KMOD_NUM) != 0;
  const auto ordinary = [](std::uint8_t code) { return MappedKey{false, code}; };
  const auto extended = [](std::uint8_t code) { return MappedKey{true, code}; };
  // Without Num Lock the keypad is the PC's second set of cursor keys.
  if (!numLock) {
    // Rewriting key lets keypad presses fall through to the same cases below, so Ctrl with keypad
    // 8 gives the Ctrl-Up code, as the arrow key does.
    switch (key) {
      case SDLK_KP_8: key = SDLK_UP; break;
      case SDLK_KP_2: key = SDLK_DOWN; break;
      case SDLK_KP_4: key = SDLK_LEFT; break;
      case SDLK_KP_6: key = SDLK_RIGHT; break;
      case SDLK_KP_9: key = SDLK_PAGEUP; break;
      case SDLK_KP_3: key = SDLK_PAGEDOWN; break;
      case SDLK_KP_0: key = SDLK_INSERT; break;
      case SDLK_KP_PERIOD: key = SDLK_DELETE; break;
      case SDLK_KP_7: key = SDLK_HOME; break;
      case SDLK_KP_1: key = SDLK_END; break;
      default: break;
    }
  }
  // By the letter the key bears in the user's layout, which is what SDL's key codes name.
  if (control && key == SDLK_z) return ordinary(kUndoKey);
  if (control && key == SDLK_y) return ordinary(kRedoKey);
  if (control && key == SDLK_u) return ordinary(kClearLineKey);
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return ordinary(kEnterKey);
    case SDLK_ESCAPE:
      return ordinary(kEscapeKey);
    case SDLK_BACKSPACE:
      return ordinary(kBackspaceKey);
    case SDLK_TAB:
      return ordinary(kTabKey);
    case SDLK_UP:
      return extended(control ? kCtrlUpKey : kUpKey);
    case SDLK_DOWN:
      return extended(control ? kCtrlDownKey : kDownKey);
    case SDLK_LEFT:
      return extended(control ? kCtrlLeftKey : kLeftKey);
    case SDLK_RIGHT:
      return extended(control ? kCtrlRightKey : kRightKey);
    // Page Up and Page Down give the Ctrl+Up and Ctrl+Down codes, with or without Ctrl.
    case SDLK_PAGEUP:
      return extended(kCtrlUpKey);
    case SDLK_PAGEDOWN:
      return extended(kCtrlDownKey);
    case SDLK_INSERT:
      return extended(kInsertKey);
    case SDLK_DELETE:
      return extended(kDeleteKey);
    case SDLK_HOME:
      return extended(kHomeKey);
    case SDLK_END:
      return extended(kEndKey);
    case SDLK_F5:
      return extended(kPreviewKey);
    case SDLK_F6:
      return extended(kLayerKey);
    default:
      return std::nullopt;
  }
}

std::string MapTextInput(std::string_view utf8) {
  std::string codes;
  std::size_t start = 0;
  // Decode one character at a time so that one the code page lacks drops alone.
  while (start < utf8.size()) {
    // The lead byte sets the length: 0xC0 to 0xDF two bytes, 0xE0 to 0xEF three, 0xF0 and up four,
    // any other byte one. For example, 0xC3 0xA9 is taken as one two-byte character.
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(utf8[start]);
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    // substr stops at the end of the input, so a sequence cut short there is passed shortened.
    if (const std::optional<std::string> code = Utf8ToCp437(utf8.substr(start, length))) codes += *code;
    start += length;
  }
  return codes;
}

}  // namespace pondra
