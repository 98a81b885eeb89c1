#include "files/recompile.h"

#include <optional>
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
  // The answer as a full path: a folder answered has become its pictures' pattern.
  const std::optional<std::string> pattern = EnterFileName(editor, FileKind::Picture, false);
  if (!pattern) {
    ShowMessage(editor, "");
    return;
  }
  // Every file starts from the settings the command started with: what one file's
  // header sets does not reach the next. The last file's stay, with its picture.
  const Settings start = editor.settings;
  for (const std::string& file : MatchingFiles(*pattern)) {
    editor.settings = start;
    // A file that did not load is never written: the picture in memory is another one.
    if (LoadFile(editor, file, LoadOptions{.recompile = true})) {
      SaveFile(editor, file, SaveOptions{.confirmOverwrite = false});
    }
  }
}

}  // namespace pondra
