#pragma once
// The options file: one 484-byte little-endian record of the settings, and the search
// for it at start-up.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/settings.h"
#include "platform/result.h"

namespace pondra {

inline constexpr std::size_t kOptionsRecordSize = 484;
inline constexpr std::string_view kOptionsFileName = "pondra.opt";

using OptionsRecord = std::array<std::uint8_t, kOptionsRecordSize>;

// The record of the settings; the bytes behind each string's last character are zero.
OptionsRecord EncodeSettings(const Settings& settings);
// The settings of a record. A length byte beyond its field is cut to the field; any
// non-zero boolean byte is true; the reals are used as read.
Settings DecodeSettings(const OptionsRecord& record);

// Reads the first record of the file into the given settings; a failure, leaving them as
// they were, when the file does not open or holds less than one record. Longer files
// are read, their further bytes ignored.
Result ReadOptionsFile(const std::string& path, Settings& settings);
// Writes the settings as the file's only record, whole or not at all.
Result WriteOptionsFile(const std::string& path, const Settings& settings);

// Where the options file is looked for after the current directory.
struct OptionsPlaces {
  // The user's own: $XDG_CONFIG_HOME/pondra/pondra.opt, ~/.config/pondra/pondra.opt
  // where that variable is unset (or not an absolute path); empty without a home.
  std::string userFile;
  std::string programDirectory;  // with its final '/'
};
OptionsPlaces OptionsPlacesOf(const std::string& programPath);

struct OptionsSearch {
  std::string optionsFileName;  // where Save Options will write
  bool found = false;
};

// "pondra.opt" in the current directory, else the user's file, else "pondra.opt" in the
// program's directory, else the defaults. Save Options then writes to the file found;
// with none, beside the program where mayWrite says the user can (a build tree, a copy
// of one's own), and otherwise to the user's file.
OptionsSearch LoadOptionsAtStart(const OptionsPlaces& places, Settings& settings,
                                 const std::function<bool(const std::string&)>& mayWrite);

}  // namespace pondra
