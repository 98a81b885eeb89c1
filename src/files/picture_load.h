#pragma once
// Loading a picture or a macro file into the editor: the questions and the file-name
// dialogue, the companion options file of a picture, and the objects drawn as they are
// read. A file that cannot be read or holds a syntax error changes nothing.

#include <string>

#include "files/file_names.h"

namespace pondra {

struct Editor;

struct LoadOptions {
  // A macro's objects join the picture, moved by the view origin and picked; a
  // picture's replace it.
  FileKind kind = FileKind::Picture;
  // Recompile's load: the file's header gives only \unitlength, \special and
  // \linethickness, and no companion options file is read.
  bool recompile = false;
};

// Load of the main menu (a picture, after the question about unsaved changes) or Load
// Macro: the prompt proposes the kind's files by a wildcard, a pattern opens the listing.
// Returns whether it loaded.
bool LoadCommand(Editor& editor, FileKind kind);
// A picture named on the command line: the prompt proposes it completed, Enter loads it.
bool LoadNamedPicture(Editor& editor, const std::string& name);
// Loads the file without a question or prompt: Recompile's form.
bool LoadFile(Editor& editor, const std::string& path, const LoadOptions& options);

}  // namespace pondra
