/*
 * Holds the EDIT menu's commands as a constant table of labels and actions. It runs that table
 * through the shared menu loop with the same typeset preview and layer hooks that the DRAW menu
 * passes.
 */
#include "edit/edit_menu.h"

#include "edit/copy_move.h"
#include "edit/delete_commands.h"
#include "edit/macros.h"
#include "edit/mirror_rotate.h"
#include "edit/morphing.h"
#include "edit/text_edit.h"
#include "editor/editor.h"
#include "preview/typeset_layer.h"
#include "preview/typeset_preview.h"

namespace pondra {
namespace {

// The table's order is the order the menu shows. Commands that take no flag are named directly.
// Copy and Move, and the two Morphing entries, each wrap one function with a boolean that is true
// for Copy and for Morphing Copy.
constexpr MenuEntry kEditEntries[] = {
    {"Text-Edit", TextEditCommand},
    {"Copy", [](Editor& editor) { CopyMoveCommand(editor, true); }},
    {"Move", [](Editor& editor) { CopyMoveCommand(editor, false); }},
    {"Mirror", MirrorCommand},
    {"Rotate", RotateCommand},
    {"Morphing Copy", [](Editor& editor) { MorphCommand(editor, true); }},
    {"Morphing Original", [](Editor& editor) { MorphCommand(editor, false); }},
    {"Delete", DeleteCommand},
    {"Delete all", DeleteAllCommand},
    {"Save Macro", SaveMacroCommand},
    {"Load Macro", LoadMacroCommand},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const MenuEntry> EditMenuEntries() { return kEditEntries; }

void EditMenu(Editor& editor) {
  RunMenu(editor, Menu{.title = "EDIT", .entries = kEditEntries, .steps = true, .preview = TypesetPreview,
                       .toggleLayer = ToggleTypesetLayer, .refreshLayer = RefreshTypesetLayer});
}

}  // namespace pondra
