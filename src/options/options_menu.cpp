#include "options/options_menu.h"

#include <cerrno>
#include <string>

#include "editor/editor.h"
#include "history/picture_history.h"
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
  // The picture's document is the one a new picture starts with from now on.
  Settings settings = editor.settings;
  settings.NewPicture = editor.picture->document;
  if (saved) saved = WriteOptionsFile(name, settings);
  if (!saved) {
    AcknowledgeError(editor, saved.failure());
    return;
  }
  editor.settings = settings;
}

// Only a whole record replaces the settings; the picture takes its document, as a step,
// and states its unit length and line thickness from then on.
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
  {
    const StepScope step(editor, "Load Options");
    ChangeDocument(editor) = loaded.NewPicture;
    StateDocumentLengths(editor, true, true);
  }
  ApplyLoadedOptions(editor);
  Redraw(editor);
}

// An option of the picture's document, set as a step under the entry's name.
template <typename Set>
void SetDocument(Editor& editor, std::string_view label, Set set) {
  const StepScope step(editor, label);
  set(ChangeDocument(editor));
}

void ShowLinesStatus(Editor& editor) {
  const Document& document = editor.picture->document;
  ShowMessage(editor, editor.settings.AnyLines ? "Lines     : Any" : "Lines     : LaTex");
  ShowMessage(editor, "Linewidth : " + document.LineThickness);
  ShowMessage(editor, document.Reduce ? "Reduce    : ON" : "Reduce    : OFF");
  ShowMessage(editor, "Gr.- Diff : " + FormatReal(document.GradeDifference));
  AdvanceMessageRow(editor, kStatusGap);
}

void ShowCompatibleStatus(Editor& editor) {
  const Document& document = editor.picture->document;
  ShowMessage(editor, document.Mode == OutputMode::Pict2e  ? "Compatible: pict2e"
                      : document.Mode == OutputMode::EmTex ? "Compatible: EmTex"
                                                           : "Compatible: LaTex");
  ShowMessage(editor, document.UseBezierSty ? "Bezier.sty: ON" : "Bezier.sty: OFF");
  ShowMessage(editor, "Quality   : " + FormatReal(document.Quality));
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
       SetDocument(editor, "Unitlength", [&editor](Document& document) {
         // Set here, the unit is written even for a picture that left it to its document.
         if (EditLengthSetting(editor, "Unitlength:", document.UnitLength)) StateDocumentLengths(editor, true, false);
       });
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
       // From emTeX's any slopes straight to plain LaTeX, with bezier.sty for curves.
       if (editor.settings.AnyLines && editor.picture->document.Mode == OutputMode::EmTex) {
         SetDocument(editor, "LaTex-Lines", [](Document& document) {
           document.Mode = OutputMode::Latex;
           document.UseBezierSty = true;
         });
       }
       editor.settings.AnyLines = false;
     }},
    {"Linewidth",
     [](Editor& editor) {
       SetDocument(editor, "Linewidth", [&editor](Document& document) {
         if (EditLengthSetting(editor, "Linewidth:", document.LineThickness)) StateDocumentLengths(editor, false, true);
       });
     }},
    {"Reduce",
     [](Editor& editor) { SetDocument(editor, "Reduce", [](Document& document) { document.Reduce = !document.Reduce; }); }},
    {"Grade-Difference",
     [](Editor& editor) {
       SetDocument(editor, "Grade-Difference",
                   [&editor](Document& document) { EditSetting(editor, "Grade-Diff.", document.GradeDifference); });
     }},
};

constexpr MenuEntry kCompatibleEntries[] = {
    {"Only EmTeX ",
     [](Editor& editor) {
       SetDocument(editor, "Only EmTeX", [](Document& document) {
         document.Mode = OutputMode::EmTex;
         document.UseBezierSty = false;
       });
       editor.settings.AnyLines = true;
     }},
    {"Any LaTeX",
     [](Editor& editor) {
       SetDocument(editor, "Any LaTeX", [](Document& document) { document.Mode = OutputMode::Latex; });
     }},
    {"Use Bezier.sty",
     [](Editor& editor) {
       SetDocument(editor, "Use Bezier.sty", [](Document& document) { document.UseBezierSty = !document.UseBezierSty; });
     }},
    {"Quality",
     [](Editor& editor) {
       SetDocument(editor, "Quality", [&editor](Document& document) {
         Extended& quality = document.Quality;
         EditSetting(editor, "Quality(0.2-6.0)", quality);
         if (quality < 0.2L || quality > 6.0L) quality = 2.0L;
       });
     }},
    {"pict2e",
     [](Editor& editor) {
       // pict2e draws lines of any slope, as emTeX does, for latex and pdflatex alike.
       SetDocument(editor, "pict2e", [](Document& document) { document.Mode = OutputMode::Pict2e; });
       editor.settings.AnyLines = true;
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
