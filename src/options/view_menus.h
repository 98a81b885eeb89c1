#pragma once
// The menus of the view and the grid, entries of the main menu and of Options alike.

#include <span>

#include "screen/menus.h"

namespace pondra {

struct Editor;

// The entries of each menu in the order the menu shows them.
std::span<const MenuEntry> SnapMenuEntries();
std::span<const MenuEntry> ZoomMenuEntries();
std::span<const MenuEntry> WindowMenuEntries();

// Snapping on or off, and its grid step (a step of 0 is refused).
void SnapMenu(Editor& editor);
// Zoom by a factor, to an area, back to all, or back to the view before the last zoom.
void ZoomMenu(Editor& editor);
// Moves the window without zooming: by its lower-left or upper-right corner, or back to
// the origin.
void WindowMenu(Editor& editor);

}  // namespace pondra
