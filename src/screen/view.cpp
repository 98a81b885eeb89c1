#include "screen/view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "editor/editor.h"
#include "latex/picture_box.h"
#include "screen/pointer.h"
#include "screen/scale_drawing.h"
#include "screen/screen_layout.h"

namespace pondra {
namespace {

// Pixels a picture unit across at zoom 1; down, the screen's aspect ratio scales it.
constexpr Extended kPixelsPerUnit = 3;

// What the picture shows: its objects, and the file's box where it is the author's.
Extent ShownBox(const Picture& picture) {
  Extent box = BoundingBox(picture.objects);
  const PictureFrame& frame = picture.frame;
  if (frame.hasBox && frame.authorsBox) {
    box.Take(Rectangle::Spanned({frame.x, frame.y}, {frame.width, frame.height}));
  }
  return box;
}

}  // namespace

bool UsableZoom(Extended factor) {
  return std::isfinite(factor) && factor > 0 && std::isfinite(factor * kPixelsPerUnit);
}

ScreenPoint WorldToScreen(const Editor& editor, Extended x, Extended y) {
  return WorldToScreen(editor.view, editor.layout.areaBottom, x, y);
}

ScreenPoint WorldToScreen(const Editor& editor, Point point) { return WorldToScreen(editor, point.x, point.y); }

PixelGrid CurrentGrid(const Editor& editor) { return PixelGrid{editor.view, editor.layout.areaBottom}; }

WorldPoint ScreenToWorld(const Editor& editor, int px, int py) {
  const ViewState& view = editor.view;
  return WorldPoint{px / view.scaleX + view.originX, (editor.layout.areaBottom - py) / view.scaleY + view.originY};
}

void InitView(Editor& editor) {
  editor.view.originX = 0;
  editor.view.originY = 0;
  ApplyLoadedOptions(editor);
}

void SetZoom(Editor& editor, Extended factor) {
  editor.settings.ZoomFactor = factor;
  editor.view.scaleX = factor * kPixelsPerUnit;
  editor.view.scaleY = editor.view.scaleX * editor.layout.pixelAspect;
  UpdateViewLimits(editor);
}

void ApplyLoadedOptions(Editor& editor) {
  // A loaded zoom the view would divide by zero or infinity with cannot be shown.
  if (!UsableZoom(editor.settings.ZoomFactor)) editor.settings.ZoomFactor = 1.0L;
  SetZoom(editor, editor.settings.ZoomFactor);
}

void UpdateViewLimits(Editor& editor) {
  ViewState& view = editor.view;
  view.limitX = view.originX + editor.layout.areaRight / view.scaleX;
  view.limitY = view.originY + editor.layout.areaBottom / view.scaleY;
}

void PanView(Editor& editor, PanDirection direction) {
  ViewState& view = editor.view;
  const Extended vertical = (editor.layout.areaBottom / 4) / view.scaleY;
  const Extended horizontal = (editor.layout.areaRight / 4) / view.scaleX;
  switch (direction) {
    case PanDirection::Up:
      view.originY += vertical;
      break;
    case PanDirection::Down:
      view.originY -= vertical;
      break;
    case PanDirection::Left:
      view.originX -= horizontal;
      break;
    case PanDirection::Right:
      view.originX += horizontal;
      break;
  }
  UpdateViewLimits(editor);
}

void FitView(Editor& editor) {
  const Extent box = ShownBox(*editor.picture);
  if (box.minX > box.maxX) return;
  constexpr Extended kSpared = 0.9L;  // of the area, a twentieth left on each side
  const ScreenLayout& layout = editor.layout;
  const Extended width = box.maxX - box.minX;
  const Extended height = box.maxY - box.minY;
  const Extended unitHeight = kPixelsPerUnit * layout.pixelAspect;  // pixels at zoom 1
  Extended factor = std::numeric_limits<Extended>::infinity();
  if (width > 0) factor = std::min(factor, kSpared * layout.areaRight / (width * kPixelsPerUnit));
  if (height > 0) factor = std::min(factor, kSpared * layout.areaBottom / (height * unitHeight));
  if (UsableZoom(factor)) SetZoom(editor, factor);
  ViewState& view = editor.view;
  view.originX = (box.minX + box.maxX) / 2 - layout.areaRight / 2 / view.scaleX;
  view.originY = (box.minY + box.maxY) / 2 - layout.areaBottom / 2 / view.scaleY;
  UpdateViewLimits(editor);
}

bool PictureInView(const Editor& editor) {
  const ViewState& view = editor.view;
  const Rectangle window{.low = {view.originX, view.originY}, .high = {view.limitX, view.limitY}};
  bool placed = false;
  for (const PictureObject& object : editor.picture->objects) {
    const std::optional<Rectangle> bounds = Bounds(object);
    if (!bounds) continue;
    placed = true;
    if (bounds->Meets(window)) return true;
  }
  return !placed;
}

PreviewWindow DrawingAreaWindow(const Editor& editor) {
  const ViewState& view = editor.view;
  const Extended width = editor.layout.areaRight + 1;
  const Extended height = editor.layout.areaBottom + 1;
  return PreviewWindow{.left = view.originX - 0.5L / view.scaleX,
                       .bottom = view.originY - 0.5L / view.scaleY,
                       .right = view.originX + (width - 0.5L) / view.scaleX,
                       .top = view.originY + (height - 0.5L) / view.scaleY};
}

void DrawScales(Editor& editor) {
  SelectDrawingArea(editor);
  Raster& screen = editor.platform.Graphics();
  // The typeset layer is the area's ground where its page is of this view, and of this
  // picture unless it is dimmed: a page out of date is never shown as if it were not.
  const TypesetLayer& layer = editor.layer;
  const LayerKey view{.window = DrawingAreaWindow(editor),
                      .width = editor.layout.areaRight + 1,
                      .height = editor.layout.areaBottom + 1};
  const bool current =
      layer.pageKey.SameView(view) && (layer.dimmed || layer.pageKey.revision == editor.history.revision);
  if (current && layer.shown.width == layer.pageKey.width && layer.shown.height == layer.pageKey.height) {
    screen.PutImage(0, 0, layer.shown, PutOperation::Copy);
  } else {
    screen.ClearViewport();
  }
  DrawScaleTicks(editor);
}

void DrawScaleTicks(Editor& editor) {
  Raster& screen = editor.platform.Graphics();
  const ScreenLayout& layout = editor.layout;
  const ViewState& view = editor.view;

  // Along the top edge: ticks downwards, labels centred below them.
  DrawScale(
      screen, ScaleAxis{view.originX, view.scaleX, 0, +1, static_cast<Extended>(layout.panelLeft)},
      [&](int x, bool longTick) { screen.Line(x, 0, x, longTick ? 6 : 3); },
      [](int x, int length) { return ScreenPoint{SaturateInt16(x - length * Raster::kCharSize / 2), 6}; });

  // Along the right edge: ticks leftwards, labels ending where the long ticks end,
  // centred on their rows.
  const int right = layout.areaRight;
  DrawScale(
      screen, ScaleAxis{view.originY, view.scaleY, static_cast<Extended>(layout.areaBottom), -1, 0},
      [&](int y, bool longTick) { screen.Line(right, y, right - (longTick ? 9 : 4), y); },
      [right](int y, int length) {
        return ScreenPoint{SaturateInt16(right - 9 - length * Raster::kCharSize),
                           SaturateInt16(y - Raster::kCharSize / 2)};
      });
}

}  // namespace pondra
