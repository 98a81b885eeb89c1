#pragma once
// Pieces of headless scripts for the session tables: menu entries, points of the
// picture, saving.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/main_menu.h"
#include "options/options_file.h"

namespace pondra::testing {

// The row of the entry with the label in a menu table (the title is row 0), so that a
// script names what it chooses and follows the menu when entries move.
template <typename Table>
int Row(const Table& table, std::string_view label) {
  int row = 0;
  for (const auto& entry : table) {
    ++row;
    if (entry.label == label) return row;
  }
  ADD_FAILURE() << "no menu entry \"" << label << "\"";
  return 0;
}

// The menu row chosen with the pointer.
inline std::string ChooseRow(int row) { return "at 0 " + std::to_string(row) + "\nkey Enter\n"; }
// A menu entry chosen with the pointer.
template <typename Table>
std::string Choose(const Table& table, std::string_view label) {
  return ChooseRow(Row(table, label));
}

// A menu entry chosen with the keys alone: Down from the entry highlighted, then Enter.
template <typename Table>
std::string ChooseByKeys(const Table& table, std::string_view highlighted, std::string_view label) {
  std::string keys;
  for (int downs = Row(table, label) - Row(table, highlighted); downs > 0; --downs) keys += "key Down\n";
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
inline std::string MainMenu(std::string_view label) { return Choose(MainMenuEntries(), label); }
inline const std::string kChooseDraw = MainMenu("Draw");
inline const std::string kChooseEdit = MainMenu("Edit");
inline const std::string kChooseSave = MainMenu("Save");
inline const std::string kChooseLoad = MainMenu("Load");
inline const std::string kChooseRecompile = MainMenu("Recompile");
inline const std::string kQuit = MainMenu("Quit");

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
