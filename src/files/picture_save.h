#pragma once
// Saving the picture, or the picked objects as a macro, with the questions about an
// existing file and its backup. A save that fails says so and changes nothing: the old
// file stays as it was and the picture stays in memory.

#include <optional>
#include <string>

#include "files/file_names.h"
#include "model/picture_object.h"

namespace pondra {

struct Editor;

struct SaveOptions {
  // A macro holds only the picked objects, relative to their lower-left corner.
  FileKind kind = FileKind::Picture;
  // Whether an existing file is asked about; Recompile rewrites its files unasked (an
  // existing backup file is asked about either way).
  bool confirmOverwrite = true;
};

// Save of the main menu or Save Macro: "No objects, ENTER !" for an empty picture, else
// the prompt, then the file. Returns whether the file was written.
bool SaveCommand(Editor& editor, FileKind kind);
// Writes the file under the name given.
bool SaveFile(Editor& editor, const std::string& path, const SaveOptions& options);
// What Save Macro writes: the picked objects and the kept lines among them, in their
// order, in the picture's document.
Picture MacroOf(const Editor& editor);

// The backup of a file a save replaces, FILE.pbk beside it, and whether it stays.
struct SaveBackup {
  std::string path;
  bool keep = false;
};

// What a save does before it writes the file, for a command that writes it by other
// means (Recompile): the machine's refusal, the question about an existing backup file
// and, where the options ask for it, about the file itself, then "Saving" and the
// file's name. Nothing when the save cannot go on.
std::optional<SaveBackup> PrepareSave(Editor& editor, const std::string& target, const SaveOptions& options);
// The file is written: its backup goes unless it stays. A backup that cannot go is said.
void DropBackup(Editor& editor, const SaveBackup& backup);

}  // namespace pondra
