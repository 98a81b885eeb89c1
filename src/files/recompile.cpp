#include "files/recompile.h"

#include <string>

#include "editor/editor.h"
#include "files/file_listing.h"
#include "files/file_names.h"
#include "files/picture_load.h"
#include "files/picture_save.h"
#include "screen/message_line.h"

namespace pondra {

void Recompile(Editor& editor) {
  // Each file loaded replaces the picture in memory.
  if (!ConfirmUnsavedChanges(editor, "Recompile anyway [y/n]?")) return;
  EnterFileName(editor, false, false);
  // The answer as a full path: a folder answered has become its pictures' pattern.
  const std::string pattern = editor.currentFileName;
  if (pattern.empty()) {
    ShowMessage(editor, "");
    return;
  }
  for (const std::string& file : MatchingFiles(pattern)) {
    editor.currentFileName = file;
    // A file that did not load is never written: the picture in memory is another one.
    if (LoadPicture(editor, false, false, true)) SavePicture(editor, false, true);
  }
}

}  // namespace pondra
