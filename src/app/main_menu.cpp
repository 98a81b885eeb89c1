#include "app/main_menu.h"

#include <cstdint>
#include <string>

#include "editor/editor.h"
#include "app/version.h"
#include "draw/draw_menu.h"
#include "edit/edit_menu.h"
#include "files/picture_load.h"
#include "files/picture_save.h"
#include "files/recompile.h"
#include "options/options_menu.h"
#include "options/view_menus.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/renderer.h"

namespace pondra {
namespace {

constexpr int kMainEntries = 11;
constexpr int kQuitEntry = 11;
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

void FillMainMenu(Editor& editor) {
  editor.menuLabels = {"MAIN-MENU", "Draw", "Edit", "Redraw", "Snap", "Zoom", "Window",
                       "Options", "Save", "Load", "Recompile", "Quit", ""};
}

void RunChoice(Editor& editor) {
  switch (editor.mainChoice) {
    case 0:
      editor.mainChoice = kQuitEntry;  // the next pass opens on Quit
      break;
    case 1:
      DrawMenu(editor);
      break;
    case 2:
      EditMenu(editor);
      break;
    case 3:
      Redraw(editor);
      break;
    case 4:
      SnapMenu(editor);
      break;
    case 5:
      ZoomMenu(editor);
      break;
    case 6:
      WindowMenu(editor);
      break;
    case 7:
      OptionsMenu(editor);
      break;
    case 8:
      SaveCommand(editor, FileKind::Picture);
      break;
    case 9:
      LoadCommand(editor, FileKind::Picture);
      break;
    case 10:
      Recompile(editor);
      break;
    case kQuitEntry:
      QuitProgram(editor);
      break;
    default:
      break;
  }
}

}  // namespace

void ParseCommandLine(Editor& editor) {
  editor.pictureFileName.clear();
  editor.macroFileName.clear();
  for (const std::string& argument : editor.arguments) {
    if (argument.rfind("-g", 0) == 0) continue;
    LoadNamedPicture(editor, argument);
  }
}

void MainLoop(Editor& editor) {
  for (;;) {
    ShowTitleBlock(editor);
    FillMainMenu(editor);
    // Closing the window is Quit with its question. Made in a dialogue below, its Esc has
    // already left that dialogue, and the menu does not wait for a choice it would then
    // replace.
    if (!editor.platform.CloseRequested()) ShowMenu(editor, kMainEntries, editor.mainChoice);
    ShowMessage(editor, "");
    if (editor.platform.TakeCloseRequest()) editor.mainChoice = kQuitEntry;
    RunChoice(editor);
  }
}

void QuitProgram(Editor& editor) {
  if (!ConfirmUnsavedChanges(editor, "Quit anyway [y/n]?")) return;
  editor.picture = Picture{};
  editor.platform.Exit(0);
}

}  // namespace pondra
