#pragma once
// Pieces of headless scripts for the session tables: menu entries, points of the
// picture, saving.

#include <string>

#include "options/options_file.h"

namespace pondra::testing {

// A menu entry chosen with the pointer.
inline std::string Menu(int row) { return "at 0 " + std::to_string(row) + "\nkey Enter\n"; }

// A menu entry chosen with the keys alone, from the entry highlighted first.
inline std::string MenuByKeys(int downs) {
  std::string keys;
  for (int i = 0; i < downs; ++i) keys += "key Down\n";
  return keys + "key Enter\n";
}

// The pointer over a picture point of the start-up view on the 640x480 screen: three
// pixels a unit, the origin at the drawing area's lowest row, 477.
inline std::string At(int x, int y) {
  return "at " + std::to_string(3 * x) + " " + std::to_string(477 - 3 * y) + "\n";
}
// The point taken with the left button, or with Enter.
inline std::string Click(int x, int y) { return At(x, y) + "click left\n"; }
inline std::string Enter(int x, int y) { return At(x, y) + "key Enter\n"; }

// Leaves the menu shown (Esc).
inline const std::string kLeaveMenu = "key Esc\n";

// Main menu entries.
inline const std::string kChooseDraw = Menu(1);
inline const std::string kChooseEdit = Menu(2);
inline const std::string kChooseSave = Menu(8);
inline const std::string kChooseLoad = Menu(9);
inline const std::string kChooseRecompile = Menu(10);
inline const std::string kQuit = Menu(11);

// Saves as name, the prompt proposing proposal, and quits.
inline std::string SaveAndQuit(const std::string& name, const std::string& proposal = "{folder}/*.pic") {
  return kChooseSave + "clear " + proposal + "\ntype " + name + "\nkey Enter\n" + kQuit;
}

// The bytes of an options file holding the settings.
inline std::string OptionsFileBytes(const Settings& settings) {
  const OptionsRecord record = EncodeSettings(settings);
  return std::string(record.begin(), record.end());
}

}  // namespace pondra::testing
