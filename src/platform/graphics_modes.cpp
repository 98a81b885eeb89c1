/*
 * Maps a driver and mode number to screen dimensions, and maps result codes to short messages.
 * SelectGraphicsMode looks the pair up in a fixed table. It reports an invalid driver when no
 * entry carries that driver, and an invalid mode when the driver appears but not with that mode
 * number.
 */
#include "platform/graphics_modes.h"

#include <array>

namespace pondra {
namespace {

struct ModeEntry {
  int driver;
  int mode;
  GraphicsMode graphics;
};

constexpr GraphicsMode kVga{640, 480, 15, 10000, 10000};

// Scanned in order by SelectGraphicsMode; each driver's entries are listed together, but the scan
// does not depend on that grouping.
constexpr std::array kModes = {
    ModeEntry{1, 0, {320, 200, 3, 8333, 10000}},    ModeEntry{1, 1, {320, 200, 3, 8333, 10000}},
    ModeEntry{1, 2, {320, 200, 3, 8333, 10000}},    ModeEntry{1, 3, {320, 200, 3, 8333, 10000}},
    ModeEntry{1, 4, {640, 200, 1, 4167, 10000}},    ModeEntry{3, 0, {640, 200, 15, 4167, 10000}},
    ModeEntry{3, 1, {640, 350, 15, 7292, 10000}},   ModeEntry{7, 0, {720, 348, 1, 6444, 10000}},
    ModeEntry{9, 0, {640, 200, 15, 4167, 10000}},   ModeEntry{9, 1, {640, 350, 15, 7292, 10000}},
    ModeEntry{9, 2, kVga},                          ModeEntry{10, 0, {800, 600, 15, 10000, 10000}},
    ModeEntry{10, 1, {1024, 768, 15, 10000, 10000}}, ModeEntry{10, 2, {1280, 1024, 15, 10000, 10000}},
};

}  // namespace

ModeSelection SelectGraphicsMode(int driver, int mode) {
  if (driver == 0) return {kVga, kGraphicsOk};
  // Set once any entry matches the driver, so a miss can be told apart. For example, driver 9 with
  // mode 5 gives kInvalidMode, and driver 2 gives kInvalidDriver.
  bool knownDriver = false;
  for (const ModeEntry& entry : kModes) {
    if (entry.driver != driver) continue;
    knownDriver = true;
    if (entry.mode == mode) return {entry.graphics, kGraphicsOk};
  }
  return {std::nullopt, knownDriver ? kInvalidMode : kInvalidDriver};
}

std::string_view GraphicsErrorMessage(int result) {
  switch (result) {
    case kGraphicsOk:
      return "No error";
    case kDisplayNotAvailable:
      return "Display not available";
    case kDriverFileNotFound:
      return "Device driver file not found";
    case kInvalidDriver:
      return "Invalid device driver";
    case kInvalidMode:
      return "Invalid graphics mode for selected driver";
    default:
      return "Graphics error";
  }
}

}  // namespace pondra
