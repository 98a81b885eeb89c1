#include "preview/typeset_layer.h"

#include <memory>
#include <utility>

#include "editor/editor.h"
#include "history/picture_history.h"
#include "preview/typeset_preview.h"
#include "screen/renderer.h"
#include "screen/status_line.h"
#include "screen/view.h"
#include "typesetting/preview_typesetting.h"

namespace pondra {
namespace {

constexpr const char* kTypesetting = "Typesetting...";

LayerKey CurrentKey(const Editor& editor) {
  return LayerKey{.revision = editor.history.revision,
                  .window = DrawingAreaWindow(editor),
                  .width = editor.layout.areaRight + 1,
                  .height = editor.layout.areaBottom + 1};
}

// The page's pixels in the layer's colours, bright or dimmed; Redraw shows them where the
// page is of the view on the screen.
void MakeShown(Editor& editor) {
  TypesetLayer& layer = editor.layer;
  if (!layer.on || layer.page.pixels.empty()) {
    layer.shown = Image{};
    return;
  }
  const int maxColour = editor.layout.maxColor;
  Image& shown = layer.shown;
  shown.width = layer.page.width;
  shown.height = layer.page.height;
  shown.pixels.resize(layer.page.pixels.size());
  std::size_t at = 0;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x, ++at) {
      shown.pixels[at] = static_cast<std::uint8_t>(LayerColour(layer.page.pixels[at], maxColour, layer.dimmed, x, y));
    }
  }
}

void SetNote(Editor& editor, std::string note) {
  if (editor.layer.note == note) return;
  editor.layer.note = std::move(note);
  UpdateStatus(editor, false);
}

// A job dropped while its page renders finishes it unseen.
void DropJob(TypesetLayer& layer) {
  if (layer.job && layer.job->Rendering()) layer.dropped.push_back(std::move(layer.job));
  layer.job.reset();
}

void TakeOutcome(Editor& editor, PageOutcome outcome) {
  TypesetLayer& layer = editor.layer;
  if (outcome.error.empty()) {
    layer.page = std::move(outcome.page);
    layer.pageSource = std::move(layer.jobSource);
    layer.pageKey = layer.wanted;  // a job lives only as long as its key is the one wanted
    // A page of a picture or view that has changed since is shown, dimmed, until its
    // successor comes.
    layer.dimmed = layer.pageKey != CurrentKey(editor);
    SetNote(editor, "");
  } else {
    SetNote(editor, outcome.error);
  }
  layer.redrawDue = true;
}

void StartJob(Editor& editor) {
  TypesetLayer& layer = editor.layer;
  const WriteRequest request{.unchanged = !PictureChanged(editor)};
  PreviewSource source = MakePreviewSource(*editor.picture, editor.settings, request, DrawingAreaWindow(editor));
  DropJob(layer);
  if (!layer.page.pixels.empty() && source == layer.pageSource && layer.pageKey.SameView(layer.wanted)) {
    // An undo back to the page, or a change that writes the same file: the page stands.
    layer.pageKey = layer.wanted;
    layer.dimmed = false;
    layer.redrawDue = true;
    SetNote(editor, "");
    return;
  }
  auto job = std::make_unique<PageJob>(editor.platform);
  if (const Result started = job->Start(source, PictureFolder(editor), layer.wanted.width, layer.wanted.height);
      !started) {
    const std::string cause = CauseOf(started.failure());
    if (cause == "not found") {
      // No engine: no layer, and the status line says why for as long as it is off.
      layer.on = false;
      layer.redrawDue = true;
      SetNote(editor, PreviewEngine() + " not found: no typeset layer");
    } else {
      SetNote(editor, "typeset layer: " + cause);
    }
    return;
  }
  layer.job = std::move(job);
  layer.jobSource = std::move(source);
  if (!layer.dimmed) {
    layer.dimmed = true;
    layer.redrawDue = true;
  }
  SetNote(editor, kTypesetting);
}

}  // namespace

int LayerColour(std::uint8_t grey, int maxColour, bool dimmed, int x, int y) {
  const int ink = 255 - grey;
  if (maxColour >= 15) {
    // Dark and light grey of the 16-colour palette, under the schematic's brighter colours.
    if (dimmed) return ink >= 96 ? 8 : 0;
    if (ink >= 160) return 7;
    return ink >= 64 ? 8 : 0;
  }
  if (ink < 128) return 0;
  return dimmed ? (x % 2 == 0 && y % 2 == 0 ? maxColour : 0) : ((x + y) % 2 == 0 ? maxColour : 0);
}

void AdvanceTypesetLayer(Editor& editor) {
  TypesetLayer& layer = editor.layer;
  std::erase_if(layer.dropped, [](const std::unique_ptr<PageJob>& job) { return !job->Rendering(); });
  if (!layer.job) return;
  std::optional<PageOutcome> outcome = layer.job->Poll();
  if (!outcome) return;
  layer.job.reset();
  TakeOutcome(editor, std::move(*outcome));
}

bool RefreshTypesetLayer(Editor& editor) {
  TypesetLayer& layer = editor.layer;
  if (layer.on) {
    AdvanceTypesetLayer(editor);
    const LayerKey now = CurrentKey(editor);
    if (now != layer.wanted) {
      layer.wanted = now;
      StartJob(editor);
    }
  }
  if (!layer.redrawDue) return false;
  layer.redrawDue = false;
  MakeShown(editor);
  Redraw(editor);
  return true;
}

void ToggleTypesetLayer(Editor& editor) {
  TypesetLayer& layer = editor.layer;
  layer.on = !layer.on;
  layer.redrawDue = true;
  if (layer.on) {
    layer.wanted = LayerKey{};  // asks for the page anew, or takes the one kept
  } else {
    DropJob(layer);
  }
  SetNote(editor, "");
}

bool TypesetLayerBusy(const Editor& editor) { return editor.layer.job != nullptr; }

}  // namespace pondra
