#include "draw/draw_menu.h"

#include "editor/editor.h"
#include "draw/bezier_drawing.h"
#include "draw/box_drawing.h"
#include "draw/circle_drawing.h"
#include "draw/line_drawing.h"
#include "draw/oval_drawing.h"
#include "draw/text_objects.h"
#include "screen/menus.h"

namespace pondra {
namespace {

constexpr int kDrawEntries = 12;

void FillDrawMenu(Editor& editor) {
  editor.menuLabels = {"DRAW",   "Text",          "Framebox", "Dashbox", "Filled Box",   "Line",         "Vector",
                       "Circle", "Filled Circle", "Put",      "Oval",    "Bezier-Chain", "Bezier-Vector"};
}

void RunDrawCommand(Editor& editor, int choice) {
  switch (choice) {
    case 1: PlaceTextObject(editor, true); break;
    case 2: DrawBox(editor, false, false); break;
    case 3: DrawBox(editor, true, false); break;
    case 4: DrawBox(editor, false, true); break;
    case 5: DrawLineChain(editor, false); break;
    case 6: DrawLineChain(editor, true); break;
    case 7: DrawCircle(editor, false); break;
    case 8: DrawCircle(editor, true); break;
    case 9: PlaceTextObject(editor, false); break;
    case 10: DrawOval(editor); break;
    case 11: DrawBezier(editor, false); break;
    case 12: DrawBezier(editor, true); break;
    default: break;
  }
}

}  // namespace

void DrawMenu(Editor& editor) {
  for (int selection = 1;;) {
    FillDrawMenu(editor);
    ShowMenu(editor, kDrawEntries, selection);
    if (selection == 0) return;
    editor.pictureSaved = false;
    RunDrawCommand(editor, selection);
  }
}

}  // namespace pondra
