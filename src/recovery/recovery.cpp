#include "recovery/recovery.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

#include "editor/editor.h"
#include "history/picture_history.h"
#include "latex/picture_writer.h"
#include "platform/end_signals.h"
#include "platform/file_system.h"
#include "screen/message_line.h"
#include "screen/view.h"

namespace pondra {
namespace {

constexpr std::string_view kPrefix = "recovery-";
// A process ended by a signal tells it in its status as the shells do.

struct RecoveryFiles {
  std::string picture;
  std::string name;
  std::string lock;
};

RecoveryFiles FilesOf(const std::string& folder, const std::string& name) {
  return {folder + name + ".pic", folder + name + ".txt", folder + name + ".lock"};
}

bool Active(const Editor& editor) { return editor.recovery.lock.has_value(); }

std::pair<std::uint64_t, std::size_t> Revision(const Editor& editor) {
  return {editor.history.revision, editor.picture->objects.size()};
}

Result WriteRecoveryFiles(Editor& editor) {
  const RecoveryFiles files = FilesOf(editor.recovery.folder, editor.recovery.name);
  if (!editor.platform.MayWriteFile(files.picture)) return SystemFailure("write", files.picture, EACCES);
  // Copies of the user's pictures, for the user alone.
  TextFileWriter name;
  if (const Result created = name.Create(files.name, true); !created) return created;
  name.WriteLine(editor.pictureFileName);
  if (const Result committed = name.Commit(); !committed) return committed;
  return WritePictureFile(files.picture, *editor.picture, editor.settings, WriteRequest{.userOnly = true});
}

// Writes the file now; a failure is said once, and no more writes are tried.
void WriteRecovery(Editor& editor) {
  RecoveryState& recovery = editor.recovery;
  if (const Result written = WriteRecoveryFiles(editor); !written) {
    recovery.failed = true;
    ShowMessage(editor, "Recovery file");
    ShowMessage(editor, "not written:");
    ShowMessage(editor, written.message());
    return;
  }
  recovery.written = Revision(editor);
  recovery.changedAt.reset();
}

std::string TimeOf(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// The recovery files in the folder, newest first, with the names of the runs.
std::vector<std::string> RunsInFolder(const std::string& folder) {
  std::vector<std::pair<std::int64_t, std::string>> found;
  DirectorySearch search;
  for (auto entry = search.First(folder + std::string(kPrefix) + "*.pic", 0); entry; entry = search.Next()) {
    const std::string name = entry->name.substr(0, entry->name.size() - 4);
    found.emplace_back(ModifiedAt(folder + entry->name).value_or(0), name);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> names;
  for (auto& [time, name] : found) names.push_back(std::move(name));
  return names;
}

std::string FirstLineOf(const std::string& path) {
  TextFileReader reader;
  if (!reader.Open(path)) return {};
  return reader.ReadLine().value_or("");
}

// Out of the way, where the next start does not offer them: the folder's old/.
void PutAside(const std::string& folder, const RecoveryFiles& files) {
  const std::string old = folder + "old/";
  if (!CreateFolders(old)) return;
  for (const std::string& path : {files.picture, files.name}) {
    if (ModifiedAt(path)) (void)MoveFile(path, old + SplitPath(path).base + SplitPath(path).suffix);
  }
}

// The recovered picture under its own file's name, unsaved, and kept in this run's own
// recovery file before the old one goes.
bool Recover(Editor& editor, const RecoveryFiles& files, const std::string& original,
             const std::function<bool(const std::string&)>& load) {
  const std::string optionsFileName = editor.optionsFileName;
  if (!load(files.picture)) return false;
  editor.pictureFileName = original;
  if (original.empty()) {
    editor.optionsFileName = optionsFileName;
  } else {
    const PathParts parts = SplitPath(original);
    editor.optionsFileName = parts.directory + parts.base + ".opt";
  }
  MarkUnsaved(editor);
  WriteRecovery(editor);
  if (editor.recovery.written) {
    (void)DeleteFile(files.picture);
    (void)DeleteFile(files.name);
  }
  return true;
}

}  // namespace

std::string UserRecoveryFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  // A relative XDG path is to be ignored, as if it were unset.
  if (state != nullptr && state[0] == '/') return std::string(state) + "/pondra/";
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/state/pondra/";
  return {};
}

void StartRecovery(Editor& editor) {
  if (editor.recoveryFolder.empty()) return;
  std::string folder = editor.recoveryFolder;
  if (folder.back() != '/') folder += '/';
  RecoveryState& recovery = editor.recovery;
  recovery.name = std::string(kPrefix) + RunName();
  const RecoveryFiles files = FilesOf(folder, recovery.name);
  // Pondra's own folder is the user's alone, whatever the umask made it; one named on
  // the command line is used as it is given.
  Result ready = folder == UserRecoveryFolder() ? CreatePrivateFolders(folder) : CreateFolders(folder);
  if (ready && !editor.platform.MayWriteFile(files.picture)) ready = SystemFailure("write", files.picture, EACCES);
  if (ready) {
    recovery.lock = FileLock::TryLock(files.lock);
    if (!recovery.lock) ready = SystemFailure("lock", files.lock, errno);
  }
  if (!ready) {
    ShowMessage(editor, "No recovery file:");
    ShowMessage(editor, ready.message());
    AcknowledgeError(editor, ready.failure());
    ShowMessage(editor, "");
    return;
  }
  recovery.folder = folder;
}

void OfferRecovery(Editor& editor, const std::function<bool(const std::string& path)>& load) {
  if (!Active(editor)) return;
  const std::string& folder = editor.recovery.folder;
  for (const std::string& name : RunsInFolder(folder)) {
    if (name == editor.recovery.name) continue;
    const RecoveryFiles files = FilesOf(folder, name);
    // Held by a run that goes on: its file is not ours to offer.
    std::optional<FileLock> lock = FileLock::TryLock(files.lock);
    if (!lock) continue;
    const std::string original = FirstLineOf(files.name);
    const PathParts parts = SplitPath(original);
    ShowMessage(editor, original.empty() ? "(no name)" : parts.base + parts.suffix);
    ShowMessage(editor, TimeOf(ModifiedAt(files.picture).value_or(0)));
    ShowMessage(editor, "Recover unsaved picture [y/n]?");
    const bool take = AskYesNo(editor, 'y', 'n');
    ShowMessage(editor, "");
    if (take) {
      if (Recover(editor, files, original, load)) (void)DeleteFile(files.lock);
      return;
    }
    PutAside(folder, files);
    (void)DeleteFile(files.lock);
  }
}

void KeepRecoveryAtEnd(Editor& editor) {
  if (Active(editor) && !editor.recovery.failed && PictureChanged(editor)) WriteRecovery(editor);
}

void KeepRecovery(Editor& editor) {
  // A signal ends the run: the picture is kept at its end, once the commands gave up.
  if (PendingEndSignal() != 0) return;
  RecoveryState& recovery = editor.recovery;
  if (!Active(editor) || recovery.failed) return;
  if (!PictureChanged(editor)) {
    DropRecoveryFile(editor);
    return;
  }
  if (recovery.written == Revision(editor)) return;
  const std::uint64_t time = editor.platform.Milliseconds();
  if (!recovery.changedAt) recovery.changedAt = time;
  if (time - *recovery.changedAt >= kRecoveryDelayMilliseconds) WriteRecovery(editor);
}

void DropRecoveryFile(Editor& editor) {
  RecoveryState& recovery = editor.recovery;
  recovery.changedAt.reset();
  if (!recovery.written) return;
  const RecoveryFiles files = FilesOf(recovery.folder, recovery.name);
  (void)DeleteFile(files.picture);
  (void)DeleteFile(files.name);
  recovery.written.reset();
}

void EndRecovery(Editor& editor) {
  if (!Active(editor)) return;
  DropRecoveryFile(editor);
  (void)DeleteFile(FilesOf(editor.recovery.folder, editor.recovery.name).lock);
  editor.recovery.lock.reset();
}

}  // namespace pondra
