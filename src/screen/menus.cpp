#include "screen/menus.h"

#include <optional>
#include <string>

#include "editor/editor.h"
#include "history/picture_history.h"
#include "model/bounded_string.h"
#include "platform/keys.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"
#include "screen/renderer.h"
#include "screen/screen_layout.h"
#include "screen/view.h"

namespace pondra {
namespace {

// One pointer cell is one menu row; twelve mickeys move a row.
constexpr int kMenuSpeed = 12;
constexpr int kMenuColumns = 8;

void ToggleHighlight(Editor& editor, int row) {
  editor.platform.Graphics().PutImage(0, editor.layout.menuRowTop[static_cast<std::size_t>(row)],
                                      editor.layout.highlightImage, PutOperation::Xor);
}

// The menu's viewport, for the highlight, and the pointer kept to its rows, on the
// highlighted one: what a redraw of the drawing area took.
void KeepPointerOnMenu(Editor& editor, int count, int selection) {
  SelectMenuViewport(editor.platform.Graphics(), editor.layout);
  MouseSetRanges(editor, 0, 1, kMenuColumns, count);
  editor.platform.SetPointerMap(MenuPointerMap(editor.layout, count));
  MouseSetPosition(editor, 0, selection);
  MouseSetSpeed(editor, kMenuSpeed, kMenuSpeed);
}

// The menu on the screen, and the pointer kept to its rows.
void PresentMenu(Editor& editor, std::string_view title, std::span<const std::string_view> labels, int count,
                 int selection) {
  Raster& screen = editor.platform.Graphics();
  const ScreenLayout& layout = editor.layout;
  SelectMenuViewport(screen, layout);
  screen.ClearViewport();
  screen.OutText(0, layout.menuRowTop[0], Bounded(title, kMenuLabelLength));
  for (int row = 1; row <= count; ++row) {
    const auto index = static_cast<std::size_t>(row);
    screen.OutText(1, layout.menuRowTop[index] + 1, Bounded(labels[index - 1], kMenuLabelLength));
  }
  ToggleHighlight(editor, selection);
  KeepPointerOnMenu(editor, count, selection);
}

// Ctrl+Z or Ctrl+Y: the step taken back or done again, the picture redrawn and the step
// named in the message area.
void TakeStep(Editor& editor, bool undo) {
  const std::optional<std::string> label = undo ? UndoStep(editor) : RedoStep(editor);
  if (label) Redraw(editor);
  ShowMessage(editor, "");
  ShowMessage(editor, label ? (undo ? "Undo: " : "Redo: ") + *label : undo ? "Nothing to undo" : "Nothing to redo");
}

}  // namespace

int ShowMenu(Editor& editor, std::string_view title, std::span<const std::string_view> labels, int selection,
             MenuKeys keys) {
  const int count = static_cast<int>(std::min(labels.size(), kMostMenuEntries));
  PresentMenu(editor, title, labels, count, selection);

  for (Answer answer = Answer::None; answer == Answer::None;) {
    if (keys.refreshLayer != nullptr && keys.refreshLayer(editor)) {
      // The redraw gave the pointer to the drawing area.
      KeepPointerOnMenu(editor, count, selection);
    }
    const int polled = PollInput(editor, false);
    if (polled == kLayerPressed && keys.toggleLayer != nullptr) {
      keys.toggleLayer(editor);
      continue;
    }
    if (polled == 'F' && keys.fit) {
      FitView(editor);
      Redraw(editor);
      KeepPointerOnMenu(editor, count, selection);
      continue;
    }
    if (polled == kPreviewPressed && keys.preview != nullptr) {
      keys.preview(editor);
      continue;
    }
    if (keys.undo && (polled == kUndoKey || polled == kRedoKey)) {
      // The redraw gave the pointer to the drawing area.
      TakeStep(editor, polled == kUndoKey);
      PresentMenu(editor, title, labels, count, selection);
      continue;
    }
    answer = AnswerOf(polled);
    if (answer == Answer::Cancel) selection = 0;
    if (polled == kNothing && editor.pointer.pointerY != selection) {
      ToggleHighlight(editor, selection);
      selection = editor.pointer.pointerY;
      ToggleHighlight(editor, selection);
    }
  }
  // The menu's pointer moved over rows: the cursor goes back to the grid.
  KeepOnGrid(editor);
  return selection;
}

void RunMenu(Editor& editor, const Menu& menu) {
  const std::vector<std::string_view> labels = LabelsOf(menu.entries);
  for (int selection = 1;;) {
    if (menu.showStatus != nullptr) menu.showStatus(editor);
    const std::string title = menu.titleNow != nullptr ? menu.titleNow(editor) : std::string(menu.title);
    selection = ShowMenu(editor, title, labels, selection,
                         MenuKeys{menu.steps, menu.preview, menu.toggleLayer, menu.refreshLayer});
    if (selection == 0) return;
    const MenuEntry& entry = menu.entries[static_cast<std::size_t>(selection - 1)];
    if (menu.steps) {
      const StepScope step(editor, entry.label);
      entry.action(editor);
    } else {
      entry.action(editor);
    }
    if (menu.afterAction != nullptr) menu.afterAction(editor);
  }
}

}  // namespace pondra
