/*
 * Holds the DRAW menu's commands as a constant table of labels and actions. It runs that table
 * through the shared menu loop with the typeset preview and layer hooks.
 */
#include "draw/draw_menu.h"

#include "draw/bezier_drawing.h"
#include "draw/box_drawing.h"
#include "draw/circle_drawing.h"
#include "draw/line_drawing.h"
#include "draw/oval_drawing.h"
#include "draw/text_objects.h"
#include "editor/editor.h"
#include "preview/typeset_layer.h"
#include "preview/typeset_preview.h"

namespace pondra {
namespace {

// The table's order is the order the menu shows. Framebox, Dashbox and Filled Box all call
// DrawBox, with the flag pairs (false, false), (true, false) and (false, true). Text and Put both
// call PlaceTextObject, and true makes a Text.
constexpr MenuEntry kDrawEntries[] = {
    {"Text", [](Editor& editor) { PlaceTextObject(editor, true); }},
    {"Framebox", [](Editor& editor) { DrawBox(editor, false, false); }},
    {"Dashbox", [](Editor& editor) { DrawBox(editor, true, false); }},
    {"Filled Box", [](Editor& editor) { DrawBox(editor, false, true); }},
    {"Line", [](Editor& editor) { DrawLineChain(editor, false); }},
    {"Vector", [](Editor& editor) { DrawLineChain(editor, true); }},
    {"Circle", [](Editor& editor) { DrawCircle(editor, false); }},
    {"Filled Circle", [](Editor& editor) { DrawCircle(editor, true); }},
    {"Put", [](Editor& editor) { PlaceTextObject(editor, false); }},
    {"Oval", [](Editor& editor) { DrawOval(editor); }},
    {"Bezier-Chain", [](Editor& editor) { DrawBezier(editor, false); }},
    {"Bezier-Vector", [](Editor& editor) { DrawBezier(editor, true); }},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const MenuEntry> DrawMenuEntries() { return kDrawEntries; }

void DrawMenu(Editor& editor) {
  RunMenu(editor, Menu{.title = "DRAW", .entries = kDrawEntries, .steps = true, .preview = TypesetPreview,
                       .toggleLayer = ToggleTypesetLayer, .refreshLayer = RefreshTypesetLayer});
}

}  // namespace pondra
