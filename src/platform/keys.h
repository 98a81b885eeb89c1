#pragma once
// The keys the editor tells apart, by the codes the keyboard gives them: an ordinary key
// is its code-page-437 code, an extended key arrives as kExtendedKey and then its code.

#include <cstdint>

namespace pondra {

// Ordinary keys.
inline constexpr std::uint8_t kExtendedKey = 0;  // an extended code follows
inline constexpr std::uint8_t kBackspaceKey = 8;
inline constexpr std::uint8_t kTabKey = 9;
inline constexpr std::uint8_t kEnterKey = 13;
inline constexpr std::uint8_t kClearLineKey = 21;  // Ctrl+U
inline constexpr std::uint8_t kRedoKey = 25;  // Ctrl+Y
inline constexpr std::uint8_t kUndoKey = 26;  // Ctrl+Z
inline constexpr std::uint8_t kEscapeKey = 27;
inline constexpr std::uint8_t kSpaceKey = 32;

// Extended codes.
inline constexpr std::uint8_t kPreviewKey = 63;  // F5
inline constexpr std::uint8_t kLayerKey = 64;    // F6
inline constexpr std::uint8_t kHomeKey = 71;
inline constexpr std::uint8_t kUpKey = 72;
inline constexpr std::uint8_t kLeftKey = 75;
inline constexpr std::uint8_t kRightKey = 77;
inline constexpr std::uint8_t kEndKey = 79;
inline constexpr std::uint8_t kDownKey = 80;
inline constexpr std::uint8_t kInsertKey = 82;
inline constexpr std::uint8_t kDeleteKey = 83;
inline constexpr std::uint8_t kCtrlLeftKey = 115;
inline constexpr std::uint8_t kCtrlRightKey = 116;
inline constexpr std::uint8_t kCtrlUpKey = 160;    // Page Up too
inline constexpr std::uint8_t kCtrlDownKey = 164;  // Page Down too

}  // namespace pondra
