/*
 * Brings up the graphics screen from the command line's -g request and prepares it. The exit step
 * is registered first, then the driver is started with retries, and the layout is derived from the
 * raster's size, colours and aspect. Last, the crosshair and highlight images are captured and the
 * frame is drawn.
 */
#include "screen/graphics_screen.h"

#include <string>

#include "editor/editor.h"
#include "screen/graphics_arguments.h"
#include "screen/screen_layout.h"

namespace pondra {
namespace {

constexpr std::uint16_t kCrosshairPattern = 0xCCCC;

void StartGraphics(Editor& editor) {
  Platform& platform = editor.platform;
  for (;;) {
    const int result = platform.StartGraphics(editor.graphics.driver, editor.graphics.mode,
                                              editor.settings.BgiDirectory);
    if (result == kGraphicsOk) return;
    platform.WriteLine("Graphics-Error " + std::to_string(result) + ": " +
                       std::string(GraphicsErrorMessage(result)));
    // Only a missing driver file is worth a retry with another directory; every other error ends
    // the program.
    if (result != kDriverFileNotFound) platform.Exit(1);
    platform.Write("Enter path or press RETURN to exit: ");
    editor.settings.BgiDirectory = platform.ReadLine(kDirectoryLength);
    if (editor.settings.BgiDirectory.empty()) platform.Exit(1);
  }
}

void PrepareImagesAndFrame(Editor& editor) {
  Raster& screen = editor.platform.Graphics();
  ScreenLayout& layout = editor.layout;
  screen.SetViewport(0, 0, layout.maxX, layout.maxY, true);
  screen.SetLineStyle(LineStyle::User, kCrosshairPattern, 1);
  screen.Line(0, 0, layout.areaRight, 0);
  // The dashed lines along the top and left edges are drawn only to be captured as the crosshair's
  // images, so those images span the drawing area's width and height.
  layout.crosshairHImage = screen.GetImage(0, 0, layout.areaRight, 0);
  screen.Line(0, 0, 0, layout.areaBottom);
  layout.crosshairVImage = screen.GetImage(0, 0, 0, layout.areaBottom);

  // The frame covers the two dashed lines again.
  screen.SetLineStyle(LineStyle::Solid, 0, 1);
  screen.Rectangle(0, 0, layout.maxX, layout.maxY);
  screen.Line(layout.panelLeft, 0, layout.panelLeft, layout.maxY);
  screen.Line(layout.panelLeft, layout.panelSplit, layout.maxX, layout.panelSplit);

  const int left = layout.panelLeft + 10;
  const int right = layout.maxX - 10;
  screen.Bar(left, 2, right, 10);
  layout.highlightImage = screen.GetImage(left, 2, right, 10);
  // Putting the bar's image over itself with XOR takes the bar off the screen again, and only the
  // stored highlight remains.
  screen.PutImage(left, 2, layout.highlightImage, PutOperation::Xor);
}

}  // namespace

void InitScreen(Editor& editor) {
  // This is registered before the graphics start, so the exit calls inside StartGraphics also
  // leave the graphics.
  editor.platform.PushExitStep([&editor] { CloseScreen(editor); });
  editor.graphics = ReadGraphicsArguments(editor.arguments);
  StartGraphics(editor);
  const Raster& screen = editor.platform.Graphics();
  editor.layout = ComputeScreenLayout(screen.MaxX(), screen.MaxY(), screen.Colour(), screen.MaxColour(),
                                      screen.XAspect(), screen.YAspect());
  PrepareImagesAndFrame(editor);
}

void CloseScreen(Editor& editor) { editor.platform.LeaveGraphics(); }

}  // namespace pondra
