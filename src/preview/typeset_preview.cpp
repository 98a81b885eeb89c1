#include "preview/typeset_preview.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "editor/editor.h"
#include "history/picture_history.h"
#include "platform/end_signals.h"
#include "platform/file_system.h"
#include "platform/keys.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/screen_layout.h"
#include "screen/view.h"
#include "typesetting/preview_typesetting.h"

namespace pondra {
namespace {

namespace fs = std::filesystem;

// How often the engine and the keyboard are looked at while the engine runs.
constexpr auto kBusyPoll = std::chrono::milliseconds(2);

// The screen and what the editor keeps of it as they were before the preview, put back
// when it ends however it ends.
class KeptScreen {
 public:
  explicit KeptScreen(Editor& editor)
      : editor_(editor),
        viewport_(editor.platform.Graphics().GetViewport()),
        colour_(editor.platform.Graphics().Colour()),
        messageRow_(editor.messageRow),
        cutMessage_(editor.cutMessage),
        pointer_(editor.pointer),
        pointerMap_(editor.platform.CurrentPointerMap()) {
    Raster& screen = editor.platform.Graphics();
    screen.SetViewport(0, 0, screen.MaxX(), screen.MaxY(), true);
    pixels_ = screen.GetImage(0, 0, screen.MaxX(), screen.MaxY());
    SetViewport(viewport_);
  }
  ~KeptScreen() { Restore(); }
  KeptScreen(const KeptScreen&) = delete;
  KeptScreen& operator=(const KeptScreen&) = delete;

  // The pixels alone, the editor's records untouched.
  void PutPixelsBack() {
    Raster& screen = editor_.platform.Graphics();
    screen.SetViewport(0, 0, screen.MaxX(), screen.MaxY(), true);
    screen.PutImage(0, 0, pixels_, PutOperation::Copy);
    SetViewport(viewport_);
  }

  void Restore() {
    if (restored_) return;
    restored_ = true;
    PutPixelsBack();
    editor_.platform.Graphics().SetColour(colour_);
    editor_.messageRow = messageRow_;
    editor_.cutMessage = cutMessage_;
    editor_.pointer = pointer_;
    editor_.platform.SetPointerMap(pointerMap_);
    MouseSetPosition(editor_, pointer_.pointerX, pointer_.pointerY);
  }

 private:
  void SetViewport(const Viewport& viewport) {
    editor_.platform.Graphics().SetViewport(viewport.x1, viewport.y1, viewport.x2, viewport.y2, viewport.clip);
  }

  Editor& editor_;
  Viewport viewport_;
  int colour_;
  std::int16_t messageRow_;
  std::string cutMessage_;
  PointerState pointer_;
  PointerMap pointerMap_;
  Image pixels_;
  bool restored_ = false;
};

// "Preview:" and why, in rows broken between words; the status line shows the whole of
// it where the area cut a word.
void ShowFailure(Editor& editor, std::string_view why) {
  ShowMessage(editor, "");
  ShowMessage(editor, "Preview:");
  ShowWrappedMessage(editor, why);
  AcknowledgeError(editor);
}

enum class Run { Typeset, TimedOut, Cancelled };

// The engine's run, while the message area says so: Esc ends it, and so do a request to
// close the window and a signal that ends the program (left for the menu to answer);
// other keys are dropped.
Run AwaitEngine(Editor& editor, PreviewTypesetting& typesetting, TypesetOutcome& outcome) {
  Platform& platform = editor.platform;
  ShowMessage(editor, "");
  ShowMessage(editor, "Typesetting...");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kPreviewSeconds);
  for (;;) {
    if (std::optional<TypesetOutcome> ended = typesetting.Outcome()) {
      outcome = std::move(*ended);
      return Run::Typeset;
    }
    if (platform.CloseRequested() || PendingEndSignal() != 0) return Run::Cancelled;
    if (platform.KeyPressedWhileBusy()) {
      const std::uint8_t key = platform.ReadKey();
      if (key == kEscapeKey) return Run::Cancelled;
      if (key == kExtendedKey) platform.ReadKey();
      continue;
    }
    if (std::chrono::steady_clock::now() > deadline) return Run::TimedOut;
    std::this_thread::sleep_for(kBusyPoll);
  }
}

// The page, typeset and rendered at the drawing area's size; nothing where the preview
// failed (and said why) or was cancelled.
std::optional<GreyImage> TypesetPage(Editor& editor, KeptScreen& kept, const PreviewSource& source) {
  PreviewTypesetting typesetting;
  // Should the run end from deep inside while the engine runs, the engine and its folder
  // still go.
  const ExitStepGuard guard(editor.platform, [&typesetting] { typesetting.Cancel(); });
  if (const Result started = typesetting.Start(source, PictureFolder(editor)); !started) {
    const std::string cause = CauseOf(started.failure());
    ShowFailure(editor, cause == "not found" ? PreviewEngine() + " not found" : cause);
    return std::nullopt;
  }
  TypesetOutcome outcome;
  const Run run = AwaitEngine(editor, typesetting, outcome);
  // The engine and its folder go before the user is told; a signal is answered after.
  if (run != Run::Typeset) typesetting.Cancel();
  if (run == Run::TimedOut) {
    ShowFailure(editor, PreviewEngine() + " took over " + std::to_string(kPreviewSeconds) + " s");
    return std::nullopt;
  }
  if (run == Run::Cancelled) {
    if (!editor.platform.CloseRequested()) {
      kept.Restore();
      ShowMessage(editor, "");
      ShowMessage(editor, "Preview cancelled");
    }
    return std::nullopt;
  }
  if (!outcome.error.empty()) {
    ShowFailure(editor, outcome.error);
    return std::nullopt;
  }
  GreyImage page;
  const ScreenLayout& layout = editor.layout;
  if (const Result rendered = RenderFirstPage(outcome.pdf, layout.areaRight + 1, layout.areaBottom + 1, page);
      !rendered) {
    ShowFailure(editor, "page not shown: " + CauseOf(rendered.failure()));
    return std::nullopt;
  }
  return page;
}

// Until a key or a click, which does nothing else; a request to close the window ends
// the preview too and is left for the menu to answer.
void AwaitAnyInput(Editor& editor) {
  Platform& platform = editor.platform;
  // A click anywhere ends it, on the picture too, where a menu's pointer cannot go.
  const Raster& screen = platform.Graphics();
  platform.SetPointerMap(PointerMap{.left = 0, .top = 0, .right = screen.MaxX(), .bottom = screen.MaxY()});
  // Clicks made while the engine ran do not end the preview before it is seen.
  MouseReleases(editor, MouseButton::Left);
  MouseReleases(editor, MouseButton::Right);
  for (;;) {
    if (platform.CloseRequested()) return;
    if (platform.KeyPressed()) {
      if (platform.ReadKey() == kExtendedKey) platform.ReadKey();
      return;
    }
    if (MouseReleases(editor, MouseButton::Left) > 0 || MouseReleases(editor, MouseButton::Right) > 0) return;
  }
}

}  // namespace

std::string PictureFolder(const Editor& editor) {
  const fs::path named = ExpandPath(editor.pictureFileName);
  std::error_code error;
  const fs::path folder = fs::absolute(named.has_parent_path() ? named.parent_path() : fs::path("."), error);
  std::string path = folder.lexically_normal().string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

int PreviewColour(std::uint8_t grey, int maxColour) {
  const int ink = 255 - grey;
  if (maxColour < 15) return ink >= 128 ? maxColour : 0;
  // Black, dark grey, light grey and white of the 16-colour palette.
  if (ink < 40) return 0;
  if (ink < 110) return 8;
  if (ink < 180) return 7;
  return 15;
}

void ShowPreviewPage(Editor& editor, const GreyImage& page) {
  Raster& screen = editor.platform.Graphics();
  SelectDrawingViewport(screen, editor.layout);
  screen.ClearViewport();
  const int maxColour = editor.layout.maxColor;
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      if (const int colour = PreviewColour(page.At(x, y), maxColour); colour != 0) screen.PutPixel(x, y, colour);
    }
  }
  screen.SetColour(editor.layout.drawColor);
  DrawScaleTicks(editor);
}

void TypesetPreview(Editor& editor) {
  KeptScreen kept(editor);
  const WriteRequest request{.unchanged = !PictureChanged(editor)};
  PreviewSource source = MakePreviewSource(*editor.picture, editor.settings, request, DrawingAreaWindow(editor));
  std::string engine = PreviewEngine();
  PreviewCache& cache = editor.preview;
  // The layer's page is the same page.
  const GreyImage& layerPage = editor.layer.page;
  if (editor.layer.pageSource == source && !layerPage.pixels.empty() && !(cache.source == source)) {
    cache = PreviewCache{engine, source, layerPage};
  }
  const bool cached = cache.engine == engine && cache.source == source &&
                      cache.page.width == editor.layout.areaRight + 1 &&
                      cache.page.height == editor.layout.areaBottom + 1 && !cache.page.pixels.empty();
  if (!cached) {
    cache = PreviewCache{};
    std::optional<GreyImage> page = TypesetPage(editor, kept, source);
    if (!page) return;
    cache = PreviewCache{std::move(engine), std::move(source), std::move(*page)};
    kept.PutPixelsBack();
  }
  ShowPreviewPage(editor, cache.page);
  AwaitAnyInput(editor);
}

}  // namespace pondra
