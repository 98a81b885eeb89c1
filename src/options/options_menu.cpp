#include "options/options_menu.h"

#include <cerrno>
#include <string>

#include "editor/editor.h"
#include "options/options_file.h"
#include "options/value_entry.h"
#include "options/view_menus.h"
#include "platform/file_system.h"
#include "screen/message_line.h"
#include "screen/renderer.h"
#include "screen/view.h"

namespace pondra {
namespace {

constexpr int kStatusGap = 18;

// The user's own options file is written into its folder, made the first time.
void SaveOptions(Editor& editor) {
  bool cancelled = false;
  EditString(editor, "Options-filename:", editor.optionsFileName, kLongestPath, cancelled);
  if (cancelled) return;
  const std::string& name = editor.optionsFileName;
  Result saved = name == editor.userOptionsFile ? CreateFolders(SplitPath(name).directory) : Result();
  // The machine may refuse a file the user could write (a test's or a fuzzer's).
  if (saved && !editor.platform.MayWriteFile(name)) saved = SystemFailure("write", name, EACCES);
  if (saved) saved = WriteOptionsFile(name, editor.settings);
  if (!saved) AcknowledgeError(editor, saved.failure());
}

// Only a whole record replaces the settings.
void LoadOptions(Editor& editor) {
  bool cancelled = false;
  EditString(editor, "Options-filename:", editor.optionsFileName, kLongestPath, cancelled);
  if (cancelled) return;
  Settings loaded;
  if (const Result read = ReadOptionsFile(editor.optionsFileName, loaded); !read) {
    AcknowledgeError(editor, read.failure());
    return;
  }
  editor.settings = loaded;
  StateBothSettings(editor.picture.frame);
  ApplyLoadedOptions(editor);
  Redraw(editor);
}

void ShowLinesStatus(Editor& editor) {
  const Settings& settings = editor.settings;
  ShowMessage(editor, settings.AnyLines ? "Lines     : Any" : "Lines     : LaTex");
  ShowMessage(editor, "Linewidth : " + settings.LineThickness);
  ShowMessage(editor, settings.Reduce ? "Reduce    : ON" : "Reduce    : OFF");
  ShowMessage(editor, "Gr.- Diff : " + FormatReal(settings.GradeDifference));
  AdvanceMessageRow(editor, kStatusGap);
}

void ShowCompatibleStatus(Editor& editor) {
  const Settings& settings = editor.settings;
  ShowMessage(editor, settings.Pict2e            ? "Compatible: pict2e"
                      : settings.EmTexCompatible ? "Compatible: EmTex"
                                                 : "Compatible: LaTex");
  ShowMessage(editor, settings.UseBezierSty ? "Bezier.sty: ON" : "Bezier.sty: OFF");
  ShowMessage(editor, "Quality   : " + FormatReal(settings.Quality));
  AdvanceMessageRow(editor, kStatusGap);
}

// A value typed at the prompt replaces the setting; Esc keeps it, and so does a real that
// is no number. True when a value was typed.
bool EditSetting(Editor& editor, std::string_view prompt, std::string& setting, std::size_t maxLength) {
  bool cancelled = false;
  EditString(editor, prompt, setting, maxLength, cancelled);
  return !cancelled;
}

// The same for a length the file writes, which must read back as written.
bool EditLengthSetting(Editor& editor, std::string_view prompt, std::string& setting) {
  bool cancelled = false;
  EditLength(editor, prompt, setting, kDimensionLength, cancelled);
  return !cancelled;
}

void EditSetting(Editor& editor, std::string_view prompt, Extended& setting) {
  bool cancelled = false;
  EditReal(editor, prompt, setting, cancelled);
}

void ClearMessages(Editor& editor) { ShowMessage(editor, ""); }

constexpr MenuEntry kOptionsEntries[] = {
    {"Directories", DirectoriesMenu},
    {"Snap", SnapMenu},
    {"Zoom", ZoomMenu},
    {"Unitlength",
     [](Editor& editor) {
       // Set here, the unit is written even for a picture that left it to its document.
       if (EditLengthSetting(editor, "Unitlength:", editor.settings.UnitLength)) {
         editor.picture.frame.unitLengthOmitted = false;
       }
     }},
    {"Lines", LinesMenu},
    {"Compatible", CompatibleMenu},
    {"Save Options", SaveOptions},
    {"Load Options", LoadOptions},
};

// Stored as typed: a folder needs no final '/' to be one. The BGI directory is used at
// the next start.
constexpr MenuEntry kDirectoriesEntries[] = {
    {"Picture-Directory",
     [](Editor& editor) {
       EditSetting(editor, "Picture-Directory:", editor.settings.PictureDirectory, kDirectoryLength);
     }},
    {"Picture-Suffix",
     [](Editor& editor) { EditSetting(editor, "Picture-Suffix:", editor.settings.PictureSuffix, kDirectoryLength); }},
    {"Macro-Directory",
     [](Editor& editor) {
       EditSetting(editor, "Macro-Directory:", editor.settings.MacroDirectory, kDirectoryLength);
     }},
    {"Macro-Suffix",
     [](Editor& editor) { EditSetting(editor, "Macro-Suffix:", editor.settings.MacroSuffix, kDirectoryLength); }},
    {"BGI-Directory",
     [](Editor& editor) { EditSetting(editor, "BGI-Directory:", editor.settings.BgiDirectory, kDirectoryLength); }},
};

constexpr MenuEntry kLinesEntries[] = {
    {"Any Lines", [](Editor& editor) { editor.settings.AnyLines = true; }},
    {"LaTex-Lines",
     [](Editor& editor) {
       Settings& settings = editor.settings;
       // From emTeX's any slopes straight to plain LaTeX, with bezier.sty for curves.
       if (settings.AnyLines && settings.EmTexCompatible) {
         settings.EmTexCompatible = false;
         settings.UseBezierSty = true;
       }
       settings.AnyLines = false;
     }},
    {"Linewidth",
     [](Editor& editor) {
       if (EditLengthSetting(editor, "Linewidth:", editor.settings.LineThickness)) {
         editor.picture.frame.lineThicknessOmitted = false;
       }
     }},
    {"Reduce", [](Editor& editor) { editor.settings.Reduce = !editor.settings.Reduce; }},
    {"Grade-Difference", [](Editor& editor) { EditSetting(editor, "Grade-Diff.", editor.settings.GradeDifference); }},
};

constexpr MenuEntry kCompatibleEntries[] = {
    {"Only EmTeX ",
     [](Editor& editor) {
       Settings& settings = editor.settings;
       settings.EmTexCompatible = true;
       settings.Pict2e = false;
       settings.AnyLines = true;
       settings.UseBezierSty = false;
     }},
    {"Any LaTeX",
     [](Editor& editor) {
       editor.settings.EmTexCompatible = false;
       editor.settings.Pict2e = false;
     }},
    {"Use Bezier.sty", [](Editor& editor) { editor.settings.UseBezierSty = !editor.settings.UseBezierSty; }},
    {"Quality",
     [](Editor& editor) {
       Extended& quality = editor.settings.Quality;
       EditSetting(editor, "Quality(0.2-6.0)", quality);
       if (quality < 0.2L || quality > 6.0L) quality = 2.0L;
     }},
    {"pict2e",
     [](Editor& editor) {
       // pict2e draws lines of any slope, as emTeX does, for latex and pdflatex alike.
       Settings& settings = editor.settings;
       settings.Pict2e = true;
       settings.EmTexCompatible = false;
       settings.AnyLines = true;
     }},
};

}  // namespace

std::span<const MenuEntry> OptionsMenuEntries() { return kOptionsEntries; }
std::span<const MenuEntry> DirectoriesMenuEntries() { return kDirectoriesEntries; }
std::span<const MenuEntry> LinesMenuEntries() { return kLinesEntries; }
std::span<const MenuEntry> CompatibleMenuEntries() { return kCompatibleEntries; }

void OptionsMenu(Editor& editor) {
  RunMenu(editor, Menu{.title = "OPTIONS", .entries = kOptionsEntries, .afterAction = ClearMessages});
}

void DirectoriesMenu(Editor& editor) {
  RunMenu(editor, Menu{.title = "DIRECTORIES", .entries = kDirectoriesEntries, .afterAction = ClearMessages});
}

void LinesMenu(Editor& editor) {
  RunMenu(editor,
          Menu{.title = "LINES", .entries = kLinesEntries, .showStatus = ShowLinesStatus, .afterAction = ClearMessages});
}

void CompatibleMenu(Editor& editor) {
  RunMenu(editor, Menu{.title = "COMPATIBLE",
                       .entries = kCompatibleEntries,
                       .showStatus = ShowCompatibleStatus,
                       .afterAction = ClearMessages});
}

}  // namespace pondra
