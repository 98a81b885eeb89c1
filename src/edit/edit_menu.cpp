#include "edit/edit_menu.h"

#include "editor/editor.h"
#include "edit/copy_move.h"
#include "edit/delete_commands.h"
#include "edit/macros.h"
#include "edit/mirror_rotate.h"
#include "edit/morphing.h"
#include "edit/text_edit.h"
#include "screen/menus.h"

namespace pondra {
namespace {

constexpr int kEditEntries = 11;

void FillEditMenu(Editor& editor) {
  editor.menuLabels = {"EDIT",          "Text-Edit",         "Copy",   "Move",       "Mirror",
                       "Rotate",        "Morphing Copy",     "Morphing Original", "Delete",
                       "Delete all",    "Save Macro",        "Load Macro",        ""};
}

void RunEditCommand(Editor& editor, int choice) {
  switch (choice) {
    case 1: TextEditCommand(editor); break;
    case 2: CopyMoveCommand(editor, true); break;
    case 3: CopyMoveCommand(editor, false); break;
    case 4: MirrorCommand(editor); break;
    case 5: RotateCommand(editor); break;
    case 6: MorphCommand(editor, true); break;
    case 7: MorphCommand(editor, false); break;
    case 8: DeleteCommand(editor); break;
    case 9: DeleteAllCommand(editor); break;
    case 10: SaveMacroCommand(editor); break;
    case 11: LoadMacroCommand(editor); break;
    default: break;
  }
}

}  // namespace

void EditMenu(Editor& editor) {
  for (int selection = 1;;) {
    FillEditMenu(editor);
    ShowMenu(editor, kEditEntries, selection);
    if (selection == 0) return;
    editor.pictureSaved = false;
    RunEditCommand(editor, selection);
  }
}

}  // namespace pondra
