#include "options/options_menu.h"

#include <string>

#include "editor/editor.h"
#include "options/menu_loop.h"
#include "options/options_file.h"
#include "options/value_entry.h"
#include "options/view_menus.h"
#include "platform/file_system.h"
#include "screen/renderer.h"
#include "screen/view.h"

namespace pondra {
namespace {

constexpr int kStatusGap = 18;

void Labels(Editor& editor, std::initializer_list<const char*> labels) {
  std::size_t row = 0;
  for (const char* label : labels) editor.menuLabels[row++] = label;
}

void SaveOptions(Editor& editor) {
  bool cancelled = false;
  EditString(editor, "Options-filename:", editor.optionsFileName, kLongestPath, cancelled);
  if (!cancelled && !WriteOptionsFile(editor.optionsFileName, editor.settings)) AcknowledgeError(editor);
}

// Only a whole record replaces the settings.
void LoadOptions(Editor& editor) {
  bool cancelled = false;
  EditString(editor, "Options-filename:", editor.optionsFileName, kLongestPath, cancelled);
  if (cancelled) return;
  Settings loaded;
  if (!ReadOptionsFile(editor.optionsFileName, loaded)) {
    AcknowledgeError(editor);
    return;
  }
  editor.settings = loaded;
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

}  // namespace

void OptionsMenu(Editor& editor) {
  RunOptionMenu(
      editor, 8,
      [&] {
        Labels(editor, {"OPTIONS", "Directories", "Snap", "Zoom", "Unitlength", "Lines", "Compatible", "Save Options",
                        "Load Options"});
      },
      [&](int choice) {
        bool cancelled = false;
        switch (choice) {
          case 1: DirectoriesMenu(editor); break;
          case 2: SnapMenu(editor); break;
          case 3: ZoomMenu(editor); break;
          case 4: EditString(editor, "Unitlength:", editor.settings.UnitLength, kDimensionLength, cancelled); break;
          case 5: LinesMenu(editor); break;
          case 6: CompatibleMenu(editor); break;
          case 7: SaveOptions(editor); break;
          case 8: LoadOptions(editor); break;
          default: break;
        }
      });
}

void DirectoriesMenu(Editor& editor) {
  Settings& settings = editor.settings;
  struct Entry {
    const char* label;
    const char* prompt;
    std::string* setting;
  };
  const Entry entries[] = {
      {"Picture-Directory", "Picture-Directory:", &settings.PictureDirectory},
      {"Picture-Suffix", "Picture-Suffix:", &settings.PictureSuffix},
      {"Macro-Directory", "Macro-Directory:", &settings.MacroDirectory},
      {"Macro-Suffix", "Macro-Suffix:", &settings.MacroSuffix},
      {"BGI-Directory", "BGI-Directory:", &settings.BgiDirectory},  // used at the next start
  };
  RunOptionMenu(
      editor, 5,
      [&] {
        editor.menuLabels[0] = "DIRECTORIES";
        for (std::size_t i = 0; i < std::size(entries); ++i) editor.menuLabels[i + 1] = entries[i].label;
      },
      [&](int choice) {
        // Stored as typed: a folder needs no final '/' to be one.
        const Entry& entry = entries[static_cast<std::size_t>(choice - 1)];
        bool cancelled = false;
        EditString(editor, entry.prompt, *entry.setting, kDirectoryLength, cancelled);
      });
}

void LinesMenu(Editor& editor) {
  Settings& settings = editor.settings;
  RunOptionMenu(
      editor, 5,
      [&] {
        ShowLinesStatus(editor);
        Labels(editor, {"LINES", "Any Lines", "LaTex-Lines", "Linewidth", "Reduce", "Grade-Difference"});
      },
      [&](int choice) {
        bool cancelled = false;
        switch (choice) {
          case 1:
            settings.AnyLines = true;
            break;
          case 2:
            // From emTeX's any slopes straight to plain LaTeX, with bezier.sty for curves.
            if (settings.AnyLines && settings.EmTexCompatible) {
              settings.EmTexCompatible = false;
              settings.UseBezierSty = true;
            }
            settings.AnyLines = false;
            break;
          case 3:
            EditString(editor, "Linewidth:", settings.LineThickness, kDimensionLength, cancelled);
            break;
          case 4:
            settings.Reduce = !settings.Reduce;
            break;
          case 5:
            EditReal(editor, "Grade-Diff.", settings.GradeDifference, cancelled);
            break;
          default:
            break;
        }
      });
}

void CompatibleMenu(Editor& editor) {
  Settings& settings = editor.settings;
  RunOptionMenu(
      editor, 5,
      [&] {
        ShowCompatibleStatus(editor);
        Labels(editor, {"COMPATIBLE", "Only EmTeX ", "Any LaTeX", "Use Bezier.sty", "Quality", "pict2e"});
      },
      [&](int choice) {
        bool cancelled = false;
        switch (choice) {
          case 1:
            settings.EmTexCompatible = true;
            settings.Pict2e = false;
            settings.AnyLines = true;
            settings.UseBezierSty = false;
            break;
          case 2:
            settings.EmTexCompatible = false;
            settings.Pict2e = false;
            break;
          case 3:
            settings.UseBezierSty = !settings.UseBezierSty;
            break;
          case 4:
            EditReal(editor, "Quality(0.2-6.0)", settings.Quality, cancelled);
            if (settings.Quality < 0.2L || settings.Quality > 6.0L) settings.Quality = 2.0L;
            break;
          case 5:
            // pict2e draws lines of any slope, as emTeX does, for latex and pdflatex alike.
            settings.Pict2e = true;
            settings.EmTexCompatible = false;
            settings.AnyLines = true;
            break;
          default:
            break;
        }
      });
}

}  // namespace pondra
