#pragma once
// The vertical menus in the menu area: the widget that lets the user choose an entry,
// and the loop of a menu whose entries run commands.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pondra {

struct Editor;

// Labels longer than this are cut: the menu area of a 640-pixel screen holds no more.
inline constexpr std::size_t kMenuLabelLength = 20;
// The title and at most this many entries fit the menu area.
inline constexpr std::size_t kMostMenuEntries = 12;

// What the editing menus (MAIN-MENU, DRAW, EDIT) answer besides a choice: Ctrl+Z and
// Ctrl+Y take back and do again a step of the history; F5 shows the preview, which
// leaves the screen as it found it; F6 switches the typeset layer, which the menu keeps
// up to date while it waits (true where that drew the drawing area); F, in the main
// menu, shows the whole picture.
struct MenuKeys {
  bool undo = false;
  void (*preview)(Editor&) = nullptr;
  void (*toggleLayer)(Editor&) = nullptr;
  bool (*refreshLayer)(Editor&) = nullptr;
  bool fit = false;  // F fits the view to the picture
};

// Shows the title and the labels and highlights entry `selection` (0 is the title), and
// lets the user move the highlight with the mouse or the cursor keys. Enter or the left
// button chooses the highlighted entry; Esc or the right button gives 0, and so does a
// choice of the title. The menu's pointer moves over rows, never on the grid; with
// snapping on, the cursor is snapped again when the menu is left. The menu stays on the
// screen.
int ShowMenu(Editor& editor, std::string_view title, std::span<const std::string_view> labels, int selection,
             MenuKeys keys = {});

// The labels of a table whose entries each have a label.
template <typename Table>
std::vector<std::string_view> LabelsOf(const Table& table) {
  std::vector<std::string_view> labels;
  for (const auto& entry : table) labels.push_back(entry.label);
  return labels;
}

// An entry of a menu that runs a command.
struct MenuEntry {
  std::string_view label;
  void (*action)(Editor&);
};

// A menu of commands and what it does around them; every hook may be left out.
struct Menu {
  std::string_view title{};
  std::span<const MenuEntry> entries{};
  // Each entry chosen is one step of the undo history, and the undo keys work.
  bool steps = false;
  void (*preview)(Editor&) = nullptr;  // what F5 shows, where it works
  void (*toggleLayer)(Editor&) = nullptr;   // F6, where it works
  bool (*refreshLayer)(Editor&) = nullptr;  // the typeset layer kept up to date
  std::string (*titleNow)(const Editor&) = nullptr;  // a title that shows a setting, made at each showing
  void (*showStatus)(Editor&) = nullptr;             // status lines above the menu, at each showing
  void (*afterAction)(Editor&) = nullptr;
};

// Shows the menu opening on its first entry, runs the entry chosen, and shows the menu
// again on that entry, until Esc or the right button.
void RunMenu(Editor& editor, const Menu& menu);

}  // namespace pondra
