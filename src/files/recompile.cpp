#include "files/recompile.h"

#include <optional>
#include <string>

#include "editor/editor.h"
#include "files/file_listing.h"
#include "files/file_names.h"
#include "files/picture_load.h"
#include "files/picture_save.h"
#include "history/picture_history.h"
#include "latex/picture_rewrite.h"
#include "recovery/recovery.h"
#include "screen/message_line.h"
#include "screen/renderer.h"

namespace pondra {
namespace {

// One file, rewritten with the screens and questions of a Load and a Save around it: the
// picture read becomes the editor's, saved, before the questions about the file's
// backup, and stays when the write fails.
void RecompileFile(Editor& editor, const std::string& path) {
  const BeforeLoad before(editor);
  editor.pictureFileName = path;
  ShowLoading(editor, path);
  std::optional<SaveBackup> backup;
  const RewriteSteps steps{
      .opened = [&editor] { StartDrawingLoaded(editor); },
      .objectRead = [&editor](const PictureObject& object) { DrawObject(editor, object); },
      .read = [&](Picture& picture, Settings& settings) -> std::optional<PictureToWrite> {
        TakeLoadedPicture(editor, std::move(picture), settings, before);
        ShowMessage(editor, "");
        backup = PrepareSave(editor, path, SaveOptions{.confirmOverwrite = false});
        if (!backup) return std::nullopt;
        return PictureToWrite{*editor.picture, editor.settings};
      }};
  const RewriteOutcome outcome = RewritePictureFile(path, editor.settings, ReadRequest{.recompile = true}, steps);
  if (!outcome.opened) {
    AcknowledgeError(editor, outcome.opened.failure());
  } else if (outcome.scanError) {
    RefuseLoaded(editor, *outcome.scanError, path, before);
  } else if (!outcome.write) {
    AcknowledgeError(editor, outcome.write.failure());
  } else if (outcome.written) {
    NoteSaved(editor, true);
    DropRecoveryFile(editor);
    DropBackup(editor, *backup);
  }
  ShowMessage(editor, "");
}

}  // namespace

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
    RecompileFile(editor, file);
  }
}

}  // namespace pondra
