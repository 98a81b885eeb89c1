#pragma once
// The graphics drivers and modes the editor can be started in, and the result codes of
// a graphics start.

#include <optional>
#include <string_view>

namespace pondra {

// Result codes of a graphics start, numbered as the editor's users know them.
inline constexpr int kGraphicsOk = 0;
inline constexpr int kDisplayNotAvailable = -2;
inline constexpr int kDriverFileNotFound = -3;
inline constexpr int kInvalidDriver = -4;
inline constexpr int kInvalidMode = -10;

struct GraphicsMode {
  int width = 0;
  int height = 0;
  int maxColour = 0;
  int xAspect = 10000;
  int yAspect = 10000;
};

// The mode selected by a driver and mode number, or the result code that says why
// there is none (invalid driver or invalid mode). Driver 0 detects: it always gives the
// 640x480 screen whatever the mode number.
struct ModeSelection {
  std::optional<GraphicsMode> mode;
  int result = kGraphicsOk;
};
ModeSelection SelectGraphicsMode(int driver, int mode);

// A short text for each result code.
std::string_view GraphicsErrorMessage(int result);

}  // namespace pondra
