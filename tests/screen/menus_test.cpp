#include "screen/menus.h"

#include <gtest/gtest.h>

#include <string>

#include "app/start_up.h"
#include "screen/view.h"
#include "support/editor_fixture.h"

namespace pondra {
namespace {

// A started editor on a 640x480 screen with a menu of `count` short entries.
struct MenuStage {
  MenuStage(const std::string& script, int count, bool mouse = true) : stage(script, {}, mouse) {
    StartUp(editor());
    editor().settings.SnapOn = false;
    for (int row = 1; row <= count; ++row) names.push_back("E" + std::to_string(row));
  }
  Editor& editor() { return *stage.editor; }
  int Show(int selection) {
    const std::vector<std::string_view> labels(names.begin(), names.end());
    return ShowMenu(editor(), "Title", labels, selection);
  }

  testing::EditorStage stage;
  std::vector<std::string> names;
};

struct MenuCase {
  int count;
  int start;  // the entry highlighted first
  const char* script;
  int chosen;
  bool needsMouse;
};

TEST(MenuTest, KeysAndButtonsMoveTheHighlightAndChoose) {
  const MenuCase cases[] = {
      {5, 2, "key Down\nkey Enter", 3, false},
      {5, 5, "key Down\nkey Enter", 5, false},  // no wrap-around at the last entry
      {5, 1, "key Up\nkey Enter", 1, false},    // nor at the first
      {5, 3, "key Up\nkey Up\nkey Up\nkey Down\nkey Enter", 2, false},
      {5, 2, "key Right\nkey Left\nkey Left\nkey Enter", 2, false},  // columns do not show
      {5, 2, "key x\nkey 1\nkey Tab\nkey Enter", 2, false},          // keys that mean nothing
      {12, 1, "key TenDown\nkey Enter", 11, false},
      {12, 2, "key TenDown\nkey Enter", 12, false},
      {12, 3, "key TenDown\nkey Enter", 3, false},  // 13 is past the end: no partial step
      {12, 12, "key TenUp\nkey Enter", 2, false},
      {12, 10, "key TenUp\nkey Enter", 10, false},  // 0 would be the title
      {12, 11, "key TenUp\nkey Enter", 1, false},
      {5, 4, "key Down\nkey Esc", 0, false},
      // The title row: Enter before any movement chooses nothing; the first move goes
      // to an entry.
      {5, 0, "wait 200\nkey Enter", 0, false},
      {5, 0, "key Down\nkey Enter", 1, false},
      {12, 0, "key TenDown\nkey Enter", 10, false},
      // The mouse: one row per 12 mickeys, held within the entries.
      {5, 4, "click right", 0, true},
      {5, 2, "key Down\nclick left", 3, true},
      {5, 1, "move 0 24\nclick left", 3, true},
      {5, 1, "move 0 11\nkey Enter", 1, true},
      {5, 3, "move 0 -100\nkey Enter", 1, true},
      {5, 1, "move 0 1000\nkey Enter", 5, true},
      {5, 0, "move 0 1\nkey Enter", 1, true},
      {5, 0, "click left", 0, true},
  };
  for (const MenuCase& c : cases) {
    for (const bool mouse : {true, false}) {
      if (c.needsMouse && !mouse) continue;
      MenuStage menu(c.script, c.count, mouse);
      EXPECT_EQ(menu.Show(c.start), c.chosen) << c.script << (mouse ? " with" : " without") << " a mouse";
    }
  }
}

// Whether the highlight bar lies on menu row `row`: it reaches the right edge of the
// menu area and covers the 9 pixel rows from the row's top, nothing above or below.
// Columns from 40 on are clear of the short labels.
bool BarOnRow(MenuStage& menu, int row) {
  const Raster& screen = menu.stage.platform->Graphics();
  const int top = menu.editor().layout.menuRowTop[static_cast<std::size_t>(row)];
  const int right = screen.GetViewport().x2 - screen.GetViewport().x1;
  bool whole = true;
  bool outside = false;
  for (int x = 40; x <= right; ++x) {
    for (int y = top; y <= top + 8; ++y) whole = whole && screen.GetPixel(x, y) != 0;
    outside = outside || screen.GetPixel(x, top - 1) != 0 || screen.GetPixel(x, top + 9) != 0;
  }
  return whole && !outside;
}

TEST(MenuTest, TheBarFollowsTheHighlightAndNothingElseStaysLit) {
  struct BarCase {
    int start;
    const char* script;
    int barRow;
  };
  const BarCase cases[] = {
      {0, "key Enter", 0},                      // the title row
      {3, "key Enter", 3},
      {1, "key Down\nkey Down\nkey Enter", 3},  // the old rows are restored
      {1, "move 0 36\nclick left", 4},
  };
  for (const BarCase& c : cases) {
    MenuStage menu(c.script, 5);
    // The menu area is cleared of an older, longer menu.
    menu.editor().platform.Graphics().SetViewport(0, 0, 639, 479, true);
    menu.editor().platform.Graphics().Bar(500, 400, 600, 470);
    menu.Show(c.start);
    for (int row = 0; row <= 5; ++row) {
      EXPECT_EQ(BarOnRow(menu, row), row == c.barRow) << c.script << ", row " << row;
    }
    const Raster& screen = menu.stage.platform->Graphics();
    const int below = menu.editor().layout.menuRowTop[6];
    int lit = 0;
    for (int y = below; y <= screen.GetViewport().y2 - screen.GetViewport().y1; ++y) {
      for (int x = 0; x <= screen.GetViewport().x2 - screen.GetViewport().x1; ++x) lit += screen.GetPixel(x, y);
    }
    EXPECT_EQ(lit, 0) << c.script;
  }
}

TEST(MenuTest, TitleAndEntriesAreWrittenInTheirRows) {
  MenuStage menu("key Enter", 3);
  std::vector<std::string> texts;
  menu.stage.platform->Graphics().SetTextObserver([&](int x, int y, int, std::string_view text) {
    texts.push_back(std::to_string(x) + "," + std::to_string(y) + " " + std::string(text));
  });
  menu.Show(1);
  // The menu area starts at (491, 201); rows are 22 pixels apart, entries indented by one.
  EXPECT_EQ(texts, (std::vector<std::string>{"491,201 Title", "492,224 E1", "492,246 E2", "492,268 E3"}));
}

TEST(MenuTest, SnappingIsSwitchedOffForTheMenuAndOnAgainWithTheCursorSnapped) {
  struct SnapCase {
    bool snapOn;
    WorldPoint cursorAfter;
  };
  // The grid step is 5: a cursor at (7.4, 2.6) goes to (5, 5) when snapping comes back.
  for (const SnapCase& c : {SnapCase{true, {5, 5}}, SnapCase{false, {7.4L, 2.6L}}}) {
    MenuStage menu("key Down\nkey Down\nkey Enter", 5);
    Editor& editor = menu.editor();
    editor.settings.SnapOn = c.snapOn;
    editor.settings.SnapAspect = 5;
    editor.cursor.cursorX = 7.4L;
    editor.cursor.cursorY = 2.6L;
    // The cursor keys move the highlight by rows, not by grid steps.
    EXPECT_EQ(menu.Show(1), 3);
    EXPECT_EQ(editor.settings.SnapOn, c.snapOn);
    EXPECT_EQ(editor.cursor.cursorX, c.cursorAfter.x);
    EXPECT_EQ(editor.cursor.cursorY, c.cursorAfter.y);
    if (c.snapOn) {
      const ScreenPoint pixel = WorldToScreen(editor, 5, 5);
      EXPECT_EQ(editor.pointer.pointerX, pixel.x);
      EXPECT_EQ(editor.pointer.pointerY, pixel.y);
    }
  }
}

// The loop of a menu of commands: it opens on its first entry, runs the entry chosen with
// the hooks around it, and reopens on that entry with its title made afresh, until Esc.
// The entries and hooks keep their count in the editor, as they can capture nothing.
TEST(MenuTest, AMenuOfCommandsRunsTheChosenEntryAndReopensOnIt) {
  constexpr MenuEntry kEntries[] = {
      {"Add one", [](Editor& editor) { editor.pickedCount += 1; }},
      {"Add ten", [](Editor& editor) { editor.pickedCount += 10; }},
  };
  MenuStage menu("key Down\nkey Enter\nkey Enter\nkey Up\nkey Enter\nkey Esc", 0);
  Editor& editor = menu.editor();
  std::vector<std::string> titles;
  menu.stage.platform->Graphics().SetTextObserver([&](int, int, int, std::string_view text) {
    if (text.starts_with('T')) titles.emplace_back(text);
  });
  editor.pickedCount = 0;
  editor.lastOriginY = 0;
  RunMenu(editor, Menu{.entries = kEntries,
                       .titleNow = [](const Editor& shown) { return "T" + std::to_string(shown.pickedCount); },
                       .afterAction = [](Editor& changed) { changed.lastOriginY += 1; }});
  EXPECT_EQ(editor.pickedCount, 21);
  EXPECT_EQ(editor.lastOriginY, 3);
  EXPECT_EQ(titles, (std::vector<std::string>{"T0", "T10", "T20", "T21"}));
}

}  // namespace
}  // namespace pondra
