#include "options/view_menus.h"

#include <algorithm>
#include <string>
#include <utility>

#include "editor/editor.h"
#include "model/bounded_string.h"
#include "options/menu_loop.h"
#include "options/value_entry.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"
#include "screen/rectangle_input.h"
#include "screen/renderer.h"
#include "screen/view.h"

namespace pondra {
namespace {

void Rescale(Editor& editor) {
  SetZoom(editor, editor.settings.ZoomFactor);
  Redraw(editor);
}

void ZoomByFactor(Editor& editor) {
  Extended factor = editor.settings.ZoomFactor;
  bool cancelled = false;
  EditReal(editor, "Zoom-factor:", factor, cancelled);
  if (cancelled) return;
  // Zero or less, or so large that the scale overflows: the view could not show it.
  if (!UsableZoom(factor)) {
    AcknowledgeError(editor);
    return;
  }
  editor.settings.ZoomFactor = factor;
  Rescale(editor);
}

// The rectangle's lower-left corner becomes the window's, and the rectangle fills the
// window in its tighter direction.
void ZoomToArea(Editor& editor) {
  ShowMessage(editor, "Zoom area,");
  const RectangleInput area = GetRect(editor);
  const ScreenPoint low = area.lowerLeft, high = area.upperRight;
  EraseBand(editor, area);
  if (area.cancelled) return;
  if (low.x == high.x || low.y == high.y) {
    AcknowledgeError(editor);
    return;
  }
  const ScreenLayout& layout = editor.layout;
  const Extended rx = static_cast<Extended>(layout.areaRight) / (high.x - low.x);
  const Extended ry = static_cast<Extended>(layout.areaBottom) / (low.y - high.y);
  const Extended factor = editor.settings.ZoomFactor * std::min(rx, ry);
  // Zoomed in over and over, the scale would overflow at last.
  if (!UsableZoom(factor)) {
    AcknowledgeError(editor);
    return;
  }
  ViewState& view = editor.view;
  view.originX += low.x / view.scaleX;
  view.originY += (layout.areaBottom - low.y) / view.scaleY;
  editor.settings.ZoomFactor = factor;
  Rescale(editor);
}

void ZoomAction(Editor& editor, int choice) {
  if (choice <= 3) {
    editor.lastZoomFactor = editor.settings.ZoomFactor;
    editor.lastOriginX = editor.view.originX;
    editor.lastOriginY = editor.view.originY;
  }
  switch (choice) {
    case 1:
      ZoomByFactor(editor);
      break;
    case 2:
      ZoomToArea(editor);
      break;
    case 3:
      editor.view.originX = 0;
      editor.view.originY = 0;
      editor.settings.ZoomFactor = 1;
      Rescale(editor);
      break;
    case 4:
      std::swap(editor.settings.ZoomFactor, editor.lastZoomFactor);
      std::swap(editor.view.originX, editor.lastOriginX);
      std::swap(editor.view.originY, editor.lastOriginY);
      Rescale(editor);
      break;
    default:
      break;
  }
  UpdateViewLimits(editor);
}

void WindowAction(Editor& editor, int choice) {
  ViewState& view = editor.view;
  if (choice == 3) {
    view.originX = 0;
    view.originY = 0;
    Redraw(editor);
    UpdateViewLimits(editor);
    return;
  }
  const bool lowerLeft = choice == 1;
  const PointInput corner = AskPoint(editor, lowerLeft ? "Lower left corner:" : "Upper right corner:");
  if (corner.cancelled) return;
  if (lowerLeft) {
    view.originX = corner.point.x;
    view.originY = corner.point.y;
    Redraw(editor);
    UpdateViewLimits(editor);
  } else {
    view.originX = view.originX - (view.limitX - corner.point.x);
    view.originY = view.originY - (view.limitY - corner.point.y);
    Redraw(editor);
    view.limitX = corner.point.x;
    view.limitY = corner.point.y;
  }
}

}  // namespace

void SnapMenu(Editor& editor) {
  Settings& settings = editor.settings;
  RunOptionMenu(
      editor, 3,
      [&] {
        editor.menuLabels[0] =
            settings.SnapOn ? "SNAP (On, " + std::to_string(settings.SnapAspect) + ")" : std::string("SNAP (Off)");
        editor.menuLabels[1] = "On";
        editor.menuLabels[2] = "Off";
        editor.menuLabels[3] = "Aspect";
      },
      [&](int choice) {
        if (choice == 1) settings.SnapOn = true;
        if (choice == 2) settings.SnapOn = false;
        if (choice != 3) return;
        std::int16_t step = settings.SnapAspect;
        bool cancelled = false;
        EditInteger(editor, "Snap_aspect:", step, cancelled);
        if (cancelled) return;
        // Snapping divides by the step.
        if (step == 0) {
          AcknowledgeError(editor);
          return;
        }
        settings.SnapAspect = step;
      });
}

void ZoomMenu(Editor& editor) {
  RunOptionMenu(
      editor, 4,
      [&] {
        editor.menuLabels[0] = Bounded("ZOOM (" + FormatReal(editor.settings.ZoomFactor) + ")", kMenuLabelLength);
        editor.menuLabels[1] = "Factor";
        editor.menuLabels[2] = "Area";
        editor.menuLabels[3] = "All";
        editor.menuLabels[4] = "Last";
      },
      [&](int choice) { ZoomAction(editor, choice); });
  UpdateViewLimits(editor);
}

void WindowMenu(Editor& editor) {
  RunOptionMenu(
      editor, 3,
      [&] {
        editor.menuLabels[0] = "WINDOW";
        editor.menuLabels[1] = "Lower left";
        editor.menuLabels[2] = "Upper right";
        editor.menuLabels[3] = "Origin";
      },
      [&](int choice) { WindowAction(editor, choice); });
}

}  // namespace pondra
