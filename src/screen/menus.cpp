#include "screen/menus.h"

#include "editor/editor.h"
#include "screen/pointer.h"
#include "screen/screen_layout.h"
#include "screen/pointer_input.h"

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

void ShowMenu(Editor& editor, int count, int& selection) {
  Raster& screen = editor.platform.Graphics();
  const ScreenLayout& layout = editor.layout;
  SelectMenuViewport(screen, layout);
  screen.ClearViewport();
  screen.OutText(0, layout.menuRowTop[0], editor.menuLabels[0]);
  for (int row = 1; row <= count; ++row) {
    const auto index = static_cast<std::size_t>(row);
    screen.OutText(1, layout.menuRowTop[index] + 1, editor.menuLabels[index]);
  }
  ToggleHighlight(editor, selection);

  MouseSetRanges(editor, 0, 1, kMenuColumns, count);
  MouseSetPosition(editor, 0, selection);
  MouseSetSpeed(editor, kMenuSpeed, kMenuSpeed);
  const bool snapped = editor.settings.SnapOn;
  if (snapped) ToggleSnap(editor);

  for (bool decided = false; !decided;) {
    switch (PollInput(editor, false)) {
      case kNothing:
        if (editor.pointer.pointerY != selection) {
          ToggleHighlight(editor, selection);
          selection = editor.pointer.pointerY;
          ToggleHighlight(editor, selection);
        }
        break;
      case kLeftRelease:
      case 13:
        decided = true;
        break;
      case kRightRelease:
      case 27:
        selection = 0;
        decided = true;
        break;
      default:
        break;
    }
  }
  if (snapped) ToggleSnap(editor);
}

}  // namespace pondra
