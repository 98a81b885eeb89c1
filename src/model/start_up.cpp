#include "model/start_up.h"

#include <string>

#include "model/editor.h"
#include "screen/graphics_screen.h"
#include "screen/pointer.h"
#include "screen/view.h"

namespace pondra {

void StartUp(Editor& editor) {
  MouseInit(editor);
  InitScreen(editor);
  editor.cursor = CursorState{};
  InitView(editor);
  editor.pointer.crossX = 1;
  editor.pointer.crossY = SaturateInt16(editor.layout.maxY - 3);
  editor.messageRow = 0;
  DrawScales(editor);
}

void RunEditor(Editor& editor) {
  StartUp(editor);
  // Until the main menu: the last key and click are shown in the message area, and Esc
  // (or a close request, which arrives as Esc) ends the run.
  Raster& screen = editor.platform.Graphics();
  const auto show = [&](const std::string& text) {
    SelectMessageViewport(screen, editor.layout);
    screen.ClearViewport();
    screen.OutText(0, 0, text);
  };
  for (;;) {
    if (editor.platform.KeyPressed()) {
      const std::uint8_t key = editor.platform.ReadKey();
      if (key == 27) break;
      show(key == 0 ? "Key 0 " + std::to_string(editor.platform.ReadKey()) : "Key " + std::to_string(key));
    }
    if (MouseReleases(editor, MouseButton::Left) > 0) {
      show("Click " + std::to_string(editor.pointer.pointerX) + " " + std::to_string(editor.pointer.pointerY));
    }
  }
  editor.platform.Exit(0);
}

}  // namespace pondra
