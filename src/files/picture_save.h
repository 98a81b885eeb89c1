#pragma once
// Saving the picture, or the picked objects as a macro, with the questions about an
// existing file and its backup. A save that fails says so and changes nothing: the old
// file stays as it was and the picture stays in memory.

namespace pondra {

struct Editor;

// macro: only the picked objects, relative to their lower-left corner, under the macro
// settings. noPrompt: Recompile's form, for editor.currentFileName, asking only about an
// existing backup file. Returns whether the file was written.
bool SavePicture(Editor& editor, bool macro, bool noPrompt);

}  // namespace pondra
