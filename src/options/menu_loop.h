#pragma once
// The loop every option menu runs: shown afresh after each action, with the entry used
// last highlighted, until Esc or the right button.

#include "editor/editor.h"
#include "screen/menus.h"
#include "screen/message_line.h"

namespace pondra {

// show fills the labels (and any status lines) for the next round; act runs the chosen
// entry. The message area is cleared after every action.
template <typename Show, typename Act>
void RunOptionMenu(Editor& editor, int entries, Show show, Act act) {
  for (int selection = 1;;) {
    show();
    ShowMenu(editor, entries, selection);
    if (selection == 0) return;
    act(selection);
    ShowMessage(editor, "");
  }
}

}  // namespace pondra
