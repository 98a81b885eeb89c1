#pragma once
// The OPTIONS menu and the submenus for the directories, the lines and the output
// compatibility, with Save and Load Options.

namespace pondra {

struct Editor;

void OptionsMenu(Editor& editor);
void DirectoriesMenu(Editor& editor);
void LinesMenu(Editor& editor);
void CompatibleMenu(Editor& editor);

}  // namespace pondra
