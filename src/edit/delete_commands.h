#pragma once
// Delete and Delete all in the Edit menu.

namespace pondra {

struct Editor;

// The picked objects, after "Delete picked" "objects [y/n]?"; no unpicks them.
void DeleteCommand(Editor& editor);
// The whole picture, after "Delete all [y/n]?"; an empty picture has nothing unsaved.
void DeleteAllCommand(Editor& editor);

}  // namespace pondra
