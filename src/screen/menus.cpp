#include "screen/menus.h"

#include "editor/editor.h"
#include "model/bounded_string.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"
#include "screen/screen_layout.h"

namespace pondra {
namespace {

// One pointer cell is one menu row; twelve mickeys move a row.
constexpr int kMenuSpeed = 12;
constexpr int kMenuColumns = 8;

void ToggleHighlight(Editor& editor, int row) {
  editor.platform.Graphics().PutImage(0, editor.layout.menuRowTop[static_cast<std::size_t>(row)],
                                      editor.layout.highlightImage, PutOperation::Xor);
}

}  // namespace

int ShowMenu(Editor& editor, std::string_view title, std::span<const std::string_view> labels, int selection) {
  Raster& screen = editor.platform.Graphics();
  const ScreenLayout& layout = editor.layout;
  const int count = static_cast<int>(std::min(labels.size(), kMostMenuEntries));
  SelectMenuViewport(screen, layout);
  screen.ClearViewport();
  screen.OutText(0, layout.menuRowTop[0], Bounded(title, kMenuLabelLength));
  for (int row = 1; row <= count; ++row) {
    const auto index = static_cast<std::size_t>(row);
    screen.OutText(1, layout.menuRowTop[index] + 1, Bounded(labels[index - 1], kMenuLabelLength));
  }
  ToggleHighlight(editor, selection);

  MouseSetRanges(editor, 0, 1, kMenuColumns, count);
  MouseSetPosition(editor, 0, selection);
  MouseSetSpeed(editor, kMenuSpeed, kMenuSpeed);
  const bool snapped = editor.settings.SnapOn;
  if (snapped) ToggleSnap(editor);

  for (Answer answer = Answer::None; answer == Answer::None;) {
    const int polled = PollInput(editor, false);
    answer = AnswerOf(polled);
    if (answer == Answer::Cancel) selection = 0;
    if (polled == kNothing && editor.pointer.pointerY != selection) {
      ToggleHighlight(editor, selection);
      selection = editor.pointer.pointerY;
      ToggleHighlight(editor, selection);
    }
  }
  if (snapped) ToggleSnap(editor);
  return selection;
}

void RunMenu(Editor& editor, const Menu& menu) {
  const std::vector<std::string_view> labels = LabelsOf(menu.entries);
  for (int selection = 1;;) {
    if (menu.showStatus != nullptr) menu.showStatus(editor);
    const std::string title = menu.titleNow != nullptr ? menu.titleNow(editor) : std::string(menu.title);
    selection = ShowMenu(editor, title, labels, selection);
    if (selection == 0) return;
    if (menu.beforeAction != nullptr) menu.beforeAction(editor);
    menu.entries[static_cast<std::size_t>(selection - 1)].action(editor);
    if (menu.afterAction != nullptr) menu.afterAction(editor);
  }
}

}  // namespace pondra
