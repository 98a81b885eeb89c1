#include "app/main_menu.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/version.h"
#include "draw/draw_menu.h"
#include "edit/edit_menu.h"
#include "editor/editor.h"
#include "files/picture_load.h"
#include "files/picture_save.h"
#include "files/recompile.h"
#include "history/picture_history.h"
#include "options/options_menu.h"
#include "options/view_menus.h"
#include "platform/end_signals.h"
#include "preview/typeset_layer.h"
#include "preview/typeset_preview.h"
#include "recovery/recovery.h"
#include "screen/message_line.h"
#include "screen/renderer.h"

namespace pondra {
namespace {

constexpr int kTitleRows = 8;
constexpr int kRowHeight = 12;

// The message area of a 640-pixel screen holds 18 characters; the credit lines stand
// centred in it.
constexpr const char* kReleaseDate = "    (Dec 2026)";
constexpr const char* kCredits[] = {"  A LaTeX picture", "      editor", "  Draw, edit and", "   save pictures",
                                    "  as LaTeX code"};

void ShowTitleBlock(Editor& editor) {
  // Computed on unsigned 16-bit numbers: on a screen whose message area is lower than
  // eight rows the row lies far outside the area and the title block is clipped away.
  const auto top = static_cast<std::uint16_t>(static_cast<std::uint16_t>(editor.layout.panelSplit) -
                                              kTitleRows * kRowHeight);
  editor.messageRow = static_cast<std::int16_t>(top / 2);
  ShowMessage(editor, std::string("    Pondra ") + kVersion);
  ShowMessage(editor, kReleaseDate);
  AdvanceMessageRow(editor, 9);
  for (const char* line : kCredits) ShowMessage(editor, line);
}

constexpr MenuEntry kMainEntries[] = {
    {"Draw", DrawMenu},
    {"Edit", EditMenu},
    {"Redraw", Redraw},
    {"Snap", SnapMenu},
    {"Zoom", ZoomMenu},
    {"Window", WindowMenu},
    {"Options", OptionsMenu},
    {"Save", [](Editor& editor) { SaveCommand(editor, FileKind::Picture); }},
    {"Load",
     [](Editor& editor) {
       const StepScope step(editor, "Load");
       LoadCommand(editor, FileKind::Picture);
     }},
    {"Recompile",
     [](Editor& editor) {
       const StepScope step(editor, "Recompile");
       Recompile(editor);
     }},
    {"Quit", QuitProgram},
};
constexpr MenuKeys kEditingKeys{.undo = true,
                                .preview = TypesetPreview,
                                .toggleLayer = ToggleTypesetLayer,
                                .refreshLayer = RefreshTypesetLayer,
                                .fit = true};
// Esc reopens the menu on Quit, so that Esc and Enter leave the program.
constexpr int kQuitEntry = static_cast<int>(std::size(kMainEntries));

}  // namespace

void ParseCommandLine(Editor& editor) {
  for (const std::string& argument : editor.arguments) {
    if (argument.rfind("-g", 0) == 0) continue;
    LoadNamedPicture(editor, argument);
  }
}

std::span<const MenuEntry> MainMenuEntries() { return kMainEntries; }

int MainLoop(Editor& editor) {
  const std::vector<std::string_view> labels = LabelsOf(kMainEntries);
  for (;;) {
    // A signal has made every dialogue give up on the way here.
    if (const int signal = PendingEndSignal(); signal != 0) {
      KeepRecoveryAtEnd(editor);
      return kSignalExitBase + signal;
    }
    if (editor.quit) return 0;
    ShowTitleBlock(editor);
    // Closing the window is Quit with its question. Made in a dialogue below, its Esc has
    // already left that dialogue, and the menu does not wait for a choice it would then
    // replace.
    int chosen = 0;
    if (!editor.platform.CloseRequested()) {
      chosen = ShowMenu(editor, "MAIN-MENU", labels, editor.mainChoice, kEditingKeys);
    }
    ShowMessage(editor, "");
    if (editor.platform.TakeCloseRequest()) chosen = kQuitEntry;
    if (chosen == 0) {
      editor.mainChoice = kQuitEntry;  // the next pass opens on Quit
      continue;
    }
    editor.mainChoice = chosen;
    kMainEntries[chosen - 1].action(editor);
  }
}

void QuitProgram(Editor& editor) {
  if (!ConfirmUnsavedChanges(editor, "Quit anyway [y/n]?")) return;
  EndRecovery(editor);
  editor.quit = true;
}

}  // namespace pondra
