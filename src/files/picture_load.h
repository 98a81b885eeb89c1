#pragma once
// Loading a picture or a macro file into the editor: the questions and the file-name
// dialogue, the companion options file of a picture, and the objects drawn as they are
// read. A file that cannot be read or holds a syntax error changes nothing.

namespace pondra {

struct Editor;

// macro: the file's objects join the picture, moved by the view origin and picked;
// otherwise they replace it. fromCommandLine: the prompt proposes the name given
// instead of a wildcard. noPrompt: Recompile's form, for editor.currentFileName, with
// no question, no prompt and no companion options file. Returns whether it loaded.
bool LoadPicture(Editor& editor, bool macro, bool fromCommandLine, bool noPrompt);

}  // namespace pondra
