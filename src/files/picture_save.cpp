#include "files/picture_save.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "files/file_names.h"
#include "history/picture_history.h"
#include "latex/picture_writer.h"
#include "platform/file_system.h"
#include "recovery/recovery.h"
#include "screen/message_line.h"
#include "screen/view.h"

namespace pondra {
namespace {

constexpr int kReportGap = 24;

bool IsFile(const std::string& path) {
  const std::optional<unsigned> attributes = ReadAttributes(path);
  return attributes && (*attributes & kArchiveAttribute) != 0;
}

// The old file under the backup name while the new one is written. The writer leaves
// the old file in place until the new one is whole, so a second name for it serves;
// where the file system has no such names, the bytes are copied.
Result MakeSafetyCopy(const std::string& target, const std::string& backup) {
  if (LinkFile(target, backup)) return {};
  std::vector<std::uint8_t> bytes;
  if (Result read = ReadBinaryFile(target, bytes); !read) return read;
  return WriteBinaryFile(backup, bytes);
}

// Asks about an existing backup file. Yes replaces it by a copy of the old file, which
// goes once the new file is written, and answers for the file itself too; no keeps the
// backup as it is. False when the save cannot go on.
bool SettleBackup(Editor& editor, const std::string& target, const std::string& backup, bool& keepBackup,
                  bool& overwriteConfirmed) {
  // A picture saved under the backup suffix has no backup of its own: removing "its
  // backup" afterwards would remove the picture just written.
  if (backup == target) {
    keepBackup = true;
    return true;
  }
  if (!IsFile(backup)) return true;
  ShowMessage(editor, "Backup-File Exists");
  ShowMessage(editor, "Overwrite [y/n]?");
  if (!AskYesNo(editor, 'y', 'n')) {
    keepBackup = true;
    return true;
  }
  overwriteConfirmed = true;
  // A read-only picture is never replaced, so nothing is moved for it; the save fails
  // when the file is written.
  if (IsReadOnly(target)) return true;
  // Nor is a read-only backup file.
  Result settled = IsReadOnly(backup) ? Failure{EROFS, "cannot replace " + backup + ": the file is read-only"}
                                      : DeleteFile(backup);
  if (settled && IsFile(target)) settled = MakeSafetyCopy(target, backup);
  if (!settled) AcknowledgeError(editor, settled.failure());
  return settled.ok();
}

bool Save(Editor& editor, const std::string& target, const SaveOptions& options) {
  const bool macro = options.kind == FileKind::Macro;
  const std::optional<SaveBackup> backup = PrepareSave(editor, target, options);
  if (!backup) return false;
  const bool unchanged = !macro && !PictureChanged(editor);
  const WriteRequest request{.macro = macro, .unchanged = unchanged};
  std::optional<Picture> macroPicture;
  if (macro) macroPicture = MacroOf(editor);
  const Picture& picture = macro ? *macroPicture : *editor.picture;
  if (const Result written = WritePictureFile(target, picture, editor.settings, request); !written) {
    AcknowledgeError(editor, written.failure());
    return false;
  }
  if (!macro) {
    NoteSaved(editor, unchanged);
    DropRecoveryFile(editor);
  }
  DropBackup(editor, *backup);
  return true;
}

}  // namespace

Picture MacroOf(const Editor& editor) {
  Picture macro{.document = editor.picture->document};
  for (std::size_t i = 0; i < editor.picture->objects.size(); ++i) {
    const PictureObject& object = editor.picture->objects[i];
    if (editor.picture.Picked(i) || object.Is<Verbatim>()) macro.objects.push_back(object);
  }
  return macro;
}

std::optional<SaveBackup> PrepareSave(Editor& editor, const std::string& target, const SaveOptions& options) {
  const PathParts parts = SplitPath(target);
  SaveBackup backup{.path = parts.directory + parts.base + ".pbk"};
  // The machine may refuse files the user could write (a test's or a fuzzer's); a
  // read-only picture the writer refuses itself, and says so.
  for (const std::string& path : {target, backup.path}) {
    if (!IsReadOnly(path) && !editor.platform.MayWriteFile(path)) {
      AcknowledgeError(editor, SystemFailure("write", path, EACCES));
      return std::nullopt;
    }
  }
  bool overwriteConfirmed = false;
  if (!SettleBackup(editor, target, backup.path, backup.keep, overwriteConfirmed)) return std::nullopt;
  if (options.confirmOverwrite && !overwriteConfirmed && CanOpenForReading(target)) {
    ShowMessage(editor, "File already exists!");
    ShowMessage(editor, "Overwrite [y/n]?");
    if (!AskYesNo(editor, 'y', 'n')) return std::nullopt;
  }
  ShowMessage(editor, "Saving");
  ShowMessage(editor, target);
  return backup;
}

void DropBackup(Editor& editor, const SaveBackup& backup) {
  // The picture is saved; a backup that stays behind is said, for it holds the old file.
  if (!backup.keep && IsFile(backup.path)) {
    if (const Result deleted = DeleteFile(backup.path); !deleted) AcknowledgeError(editor, deleted.failure());
  }
}

bool SaveCommand(Editor& editor, FileKind kind) {
  bool saved = false;
  if (editor.picture->objects.empty()) {
    ShowMessage(editor, "No objects, ENTER !");
    WaitForEnter(editor);
  } else if (const std::optional<std::string> path = EnterFileName(editor, kind, false)) {
    AdvanceMessageRow(editor, kReportGap);
    saved = Save(editor, *path, SaveOptions{.kind = kind});
  }
  ShowMessage(editor, "");
  return saved;
}

bool SaveFile(Editor& editor, const std::string& path, const SaveOptions& options) {
  const bool saved = Save(editor, path, options);
  ShowMessage(editor, "");
  return saved;
}

}  // namespace pondra
