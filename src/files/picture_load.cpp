#include "files/picture_load.h"

#include <string>

#include "editor/editor.h"
#include "files/file_listing.h"
#include "files/file_names.h"
#include "files/picture_reader.h"
#include "files/scan_error_report.h"
#include "options/options_file.h"
#include "platform/file_system.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/renderer.h"
#include "screen/view.h"

namespace pondra {
namespace {

constexpr int kLoadingGap = 18;

// What a load changes before it knows whether the file reads; put back when the file
// holds an error, so that the picture keeps everything that belongs to it, its name
// too (a later Save must not propose the broken file's name for it).
struct BeforeLoad {
  explicit BeforeLoad(const Editor& editor)
      : settings(editor.settings),
        view(editor.view),
        optionsFileName(editor.optionsFileName),
        pictureFileName(editor.pictureFileName),
        macroFileName(editor.macroFileName) {}

  void Restore(Editor& editor) const {
    editor.settings = settings;
    editor.view = view;
    editor.optionsFileName = optionsFileName;
    editor.pictureFileName = pictureFileName;
    editor.macroFileName = macroFileName;
  }

  Settings settings;
  ViewState view;
  std::string optionsFileName;
  std::string pictureFileName;
  std::string macroFileName;
};

// The question about unsaved changes, the prompt and the listing; false when the user
// declined or cancelled.
bool ChooseFile(Editor& editor, bool macro, bool fromCommandLine) {
  if (!macro && !ConfirmUnsavedChanges(editor, "Load anyway [y/n]?")) return false;
  EnterFileName(editor, macro, !fromCommandLine);
  editor.currentFileName = ChooseFromListing(editor, editor.currentFileName);
  return !editor.currentFileName.empty();
}

// The settings saved beside a picture under its name with ".opt"; Save Options proposes
// that name afterwards, whether or not the file was there.
void ReadCompanionOptions(Editor& editor) {
  const PathParts parts = SplitPath(editor.currentFileName);
  editor.optionsFileName = parts.directory + parts.base + ".opt";
  Settings companion;
  if (ReadOptionsFile(editor.optionsFileName, companion)) {
    editor.settings = companion;
    ApplyLoadedOptions(editor);
  }
}

bool Load(Editor& editor, bool macro, bool fromCommandLine, bool noPrompt) {
  const BeforeLoad before(editor);
  if (!noPrompt && !ChooseFile(editor, macro, fromCommandLine)) return false;
  (macro ? editor.macroFileName : editor.pictureFileName) = editor.currentFileName;
  AdvanceMessageRow(editor, kLoadingGap);
  ShowMessage(editor, "Loading");
  ShowMessage(editor, editor.currentFileName);
  ScanInput input;
  if (!input.Open(editor.currentFileName).empty()) {
    AcknowledgeError(editor);
    return false;
  }
  if (!macro) {
    // Recompile keeps the current settings for every file it rewrites.
    if (!noPrompt) ReadCompanionOptions(editor);
    DrawScales(editor);  // the drawing area the new picture is drawn into
  }
  SelectDrawingArea(editor);
  Settings settings = editor.settings;
  ObjectList objects;
  const ReadRequest request{
      .macro = macro, .recompile = noPrompt, .offsetX = editor.view.originX, .offsetY = editor.view.originY};
  const auto error = ReadPictureText(std::move(input), request, settings, objects,
                                     [&editor](PictureObject& object) { DrawObject(editor, &object); });
  if (error) {
    ShowScanError(editor, *error);
    before.Restore(editor);
    Redraw(editor);
    return false;
  }
  editor.settings = settings;
  if (!macro) {
    ClearObjectList(editor.objects);
    editor.objects.frame = std::move(objects.frame);
  }
  AppendObjects(editor.objects, objects);
  editor.pictureSaved = !macro;
  return true;
}

}  // namespace

bool LoadPicture(Editor& editor, bool macro, bool fromCommandLine, bool noPrompt) {
  const bool loaded = Load(editor, macro, fromCommandLine, noPrompt);
  ShowMessage(editor, "");
  return loaded;
}

}  // namespace pondra
