// A desktop pointer, as the window has it: the pointer lines of a script name screen
// pixels, a menu's entry under the pointer is highlighted and a left click chooses it,
// a left click off the entries does nothing, and a click in the drawing area takes the
// point under it. The status line below the screen, as the log tells it.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/main_menu.h"
#include "draw/draw_menu.h"
#include "screen/screen_layout.h"
#include "support/session_runner.h"
#include "support/session_script.h"

namespace pondra {
namespace {

using testing::ExpectSession;
using testing::Session;

const ScreenLayout kLayout = ComputeScreenLayout(639, 479, 15, 15, 10000, 10000);

std::string PointerAt(int x, int y) { return "pointer " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

// The pointer over the middle of an entry's row, and a click.
template <typename Table>
std::string ClickOn(const Table& table, std::string_view label) {
  const PointerMap map = MenuPointerMap(kLayout, static_cast<int>(std::size(table)));
  const int row = testing::Row(table, label);
  return PointerAt(map.left + 20, map.rowTops[static_cast<std::size_t>(row - 1)] + map.rowHeight / 2) +
         "click left\n";
}

// A picture point of the start-up view (three pixels a unit, the origin on the drawing
// area's lowest row), clicked.
std::string ClickAt(int x, int y) { return PointerAt(1 + 3 * x, 478 - 3 * y) + "click left\n"; }

std::vector<Session> Sessions() {
  const auto& main = MainMenuEntries();
  return {
      {.name = "a line drawn and saved with a desktop pointer",
       .arguments = {"--desktop-pointer"},
       .script = ClickOn(main, "Draw") + ClickOn(DrawMenuEntries(), "Line") + ClickAt(10, 10) + ClickAt(40, 20) +
                 "key Esc\nkey Esc\n" + ClickOn(main, "Save") + "clear {folder}/*.pic\ntype out.pic\nkey Enter\n" +
                 ClickOn(main, "Quit"),
       .expected = {{"out.pic", "@sessions/expected/pointer_line.pic"}}},
      // Clicks on the menu's title, beside the entries and in the drawing area choose
      // nothing: the first entry, highlighted, would be Draw.
      {.name = "clicks off the entries choose nothing",
       .arguments = {"--desktop-pointer"},
       .script = PointerAt(500, kLayout.panelSplit + 10) + "click left\n" + PointerAt(300, 200) + "click left\n" +
                 PointerAt(639, 300) + "click left\n" + ClickOn(main, "Quit"),
       .logLacks = {" DRAW"}},
      // Where the pointer is while a point is asked for, in picture units; the settings;
      // the unsaved change marked; a message the message area cuts, whole; the file's
      // name once saved.
      {.name = "the status line",
       .arguments = {"--desktop-pointer"},
       .files = {{"old.pic", "old\r\n"}},
       .script = ClickOn(main, "Draw") + ClickOn(DrawMenuEntries(), "Line") + ClickAt(10, 10) + ClickAt(40, 20) +
                 "key Esc\nkey Esc\n" + ClickOn(main, "Save") + "clear {folder}/*.pic\ntype old.pic\nkey Enter\n" +
                 "key y\n" + ClickOn(main, "Quit"),
       .logLines = {"status zoom 1.00  snap off  emTeX", "status x 10.00 y 10.00  zoom 1.00  snap off  emTeX",
                    "status x 40.00 y 20.00  zoom 1.00  snap off  emTeX", "status zoom 1.00  snap off  emTeX *",
                    "status zoom 1.00  snap off  emTeX  old.pic *  File already exists!",
                    "status zoom 1.00  snap off  emTeX  old.pic"}},
      // A menu opens on its first entry although the pointer rests over its seventh row
      // (where Options was): Enter chooses Directories, not Save Options.
      {.name = "a menu opens on its entry, not where the pointer rests",
       .arguments = {"--desktop-pointer"},
       .script = ClickOn(main, "Options") + "key Enter\nkey Esc\nkey Esc\n" + ClickOn(main, "Quit"),
       .logLines = {"text 491 201 15 DIRECTORIES"},
       .logLacks = {"Options-filename:"}},
      // The right button cancels wherever the pointer is.
      {.name = "the right button cancels off the entries",
       .arguments = {"--desktop-pointer"},
       .script = ClickOn(main, "Draw") + PointerAt(300, 200) + "click right\n" + ClickOn(main, "Quit"),
       .logLines = {"text 491 201 15 DRAW"}},
  };
}

class PointerSessionTest : public ::testing::TestWithParam<Session> {};

TEST_P(PointerSessionTest, Runs) { ExpectSession(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Sessions, PointerSessionTest, ::testing::ValuesIn(Sessions()),
                         [](const auto& info) { return testing::TestNameOf(info.param); });

}  // namespace
}  // namespace pondra
