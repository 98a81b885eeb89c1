#include "files/picture_load.h"

#include <optional>
#include <string>

#include "editor/editor.h"
#include "files/file_listing.h"
#include "files/file_names.h"
#include "files/scan_error_report.h"
#include "history/picture_history.h"
#include "latex/picture_reader.h"
#include "options/options_file.h"
#include "platform/file_system.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/renderer.h"
#include "screen/view.h"

namespace pondra {
namespace {

constexpr int kLoadingGap = 18;

// The question about unsaved changes, the prompt and the listing; nothing when the user
// declined or cancelled.
std::optional<std::string> ChooseFile(Editor& editor, FileKind kind, bool proposeWildcard) {
  if (kind == FileKind::Picture && !ConfirmUnsavedChanges(editor, "Load anyway [y/n]?")) return std::nullopt;
  const std::optional<std::string> answer = EnterFileName(editor, kind, proposeWildcard);
  if (!answer) return std::nullopt;
  std::string chosen = ChooseFromListing(editor, *answer);
  if (chosen.empty()) return std::nullopt;
  return chosen;
}

// The settings saved beside a picture under its name with ".opt"; Save Options proposes
// that name afterwards, whether or not the file was there.
bool ReadCompanionOptions(Editor& editor, const std::string& path) {
  const PathParts parts = SplitPath(path);
  editor.optionsFileName = parts.directory + parts.base + ".opt";
  Settings companion;
  // A picture need not have one.
  if (!ReadOptionsFile(editor.optionsFileName, companion)) return false;
  editor.settings = companion;
  ApplyLoadedOptions(editor);
  return true;
}

bool Load(Editor& editor, const std::string& path, const LoadOptions& options, const BeforeLoad& before) {
  const bool macro = options.kind == FileKind::Macro;
  (macro ? editor.macroFileName : editor.pictureFileName) = path;
  ShowLoading(editor, path);
  ScanInput input;
  if (const Result opened = input.Open(path); !opened) {
    AcknowledgeError(editor, opened.failure());
    return false;
  }
  const bool companion = !macro && ReadCompanionOptions(editor, path);
  if (macro) {
    SelectDrawingArea(editor);
  } else {
    StartDrawingLoaded(editor);
  }
  Settings settings = editor.settings;
  // A picture starts from the document of a new one (its companion options file's, where
  // it has one); a macro from the picture's, which what the macro's header states changes.
  Picture loaded{.document = macro ? editor.picture->document : editor.settings.NewPicture};
  const ReadRequest request{.macro = macro, .offsetX = editor.view.originX, .offsetY = editor.view.originY};
  const auto error = ReadPictureText(std::move(input), request, settings, loaded,
                                     [&editor](const PictureObject& object) { DrawObject(editor, object); });
  if (error) {
    RefuseLoaded(editor, *error, path, before);
    return false;
  }
  if (macro) {
    editor.settings = settings;
    ChangeDocument(editor) = loaded.document;
    // A macro's objects come picked, for the command to move them; its kept lines do not.
    for (PictureObject& object : loaded.objects) {
      const bool picked = !object.Is<Verbatim>();
      AddObject(editor, std::move(object), picked);
    }
  } else {
    if (companion) StateBothSettings(loaded.frame);
    TakeLoadedPicture(editor, std::move(loaded), settings, before);
    // A picture of which nothing would be seen opens where all of it is.
    if (!PictureInView(editor)) {
      FitView(editor);
      Redraw(editor);
    }
  }
  return true;
}

// The file chosen in the prompt, loaded; the message area is cleared afterwards.
bool ChooseAndLoad(Editor& editor, FileKind kind, bool proposeWildcard) {
  const BeforeLoad before(editor);
  const std::optional<std::string> path = ChooseFile(editor, kind, proposeWildcard);
  const bool loaded = path && Load(editor, *path, LoadOptions{.kind = kind}, before);
  ShowMessage(editor, "");
  return loaded;
}

}  // namespace

void BeforeLoad::Restore(Editor& editor) const {
  editor.settings = settings;
  editor.view = view;
  editor.optionsFileName = optionsFileName;
  editor.pictureFileName = pictureFileName;
  editor.macroFileName = macroFileName;
}

void ShowLoading(Editor& editor, const std::string& path) {
  AdvanceMessageRow(editor, kLoadingGap);
  ShowMessage(editor, "Loading");
  ShowMessage(editor, path);
}

void StartDrawingLoaded(Editor& editor) {
  DrawScales(editor);  // the drawing area the new picture is drawn into
  SelectDrawingArea(editor);
}

void RefuseLoaded(Editor& editor, const ScanError& error, const std::string& path, const BeforeLoad& before) {
  ShowScanError(editor, error, path);
  before.Restore(editor);
  Redraw(editor);
}

void TakeLoadedPicture(Editor& editor, Picture picture, const Settings& settings, const BeforeLoad& before) {
  editor.settings = settings;
  ReplacePicture(editor, std::move(picture),
                 LoadContext{before.settings, before.view, before.pictureFileName, before.optionsFileName});
  MarkSaved(editor);
}

bool LoadCommand(Editor& editor, FileKind kind) { return ChooseAndLoad(editor, kind, true); }

bool LoadNamedPicture(Editor& editor, const std::string& name) {
  editor.pictureFileName = name;
  return ChooseAndLoad(editor, FileKind::Picture, false);
}

bool LoadFile(Editor& editor, const std::string& path, const LoadOptions& options) {
  const bool loaded = Load(editor, path, options, BeforeLoad(editor));
  ShowMessage(editor, "");
  return loaded;
}

}  // namespace pondra
