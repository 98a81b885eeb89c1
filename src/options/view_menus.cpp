/*
 * Runs the actions of the Snap, Zoom and Window menus, which edit editor.settings and editor.view
 * and redraw. Factor, Area, All and Fit first save the current zoom and origin with RememberView.
 * Last swaps them back, so using Last twice returns to where it started. Zoom changes end in
 * Rescale, and the Zoom menu refreshes the view limits after each entry and once more when it
 * closes.
 */
#include "options/view_menus.h"

#include <algorithm>
#include <string>
#include <utility>

#include "editor/editor.h"
#include "options/value_entry.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"
#include "screen/rectangle_input.h"
#include "screen/renderer.h"
#include "screen/view.h"

namespace pondra {
namespace {

// Every zoom change ends here: SetZoom applies the stored factor before the redraw.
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
  // A rectangle with no width or no height would divide by zero below.
  if (low.x == high.x || low.y == high.y) {
    AcknowledgeError(editor);
    return;
  }
  const ScreenLayout& layout = editor.layout;
  // Window width over rectangle width, and window height over rectangle height, with screen rows
  // counting down so that the lower-left corner has the larger y. The smaller ratio is taken so
  // the whole rectangle fits: ratios 4 and 3.5 multiply the factor by 3.5.
  const Extended rx = static_cast<Extended>(layout.areaRight) / (high.x - low.x);
  const Extended ry = static_cast<Extended>(layout.areaBottom) / (low.y - high.y);
  const Extended factor = editor.settings.ZoomFactor * std::min(rx, ry);
  // Zoomed in over and over, the scale would overflow at last.
  if (!UsableZoom(factor)) {
    AcknowledgeError(editor);
    return;
  }
  ViewState& view = editor.view;
  // The origin moves by the corner's offset converted at the old scale, so this must come before
  // Rescale changes scaleX and scaleY.
  view.originX += low.x / view.scaleX;
  view.originY += (layout.areaBottom - low.y) / view.scaleY;
  editor.settings.ZoomFactor = factor;
  Rescale(editor);
}

// Factor, Area and All remember the view they leave, for Last.
void RememberView(Editor& editor) {
  editor.lastZoomFactor = editor.settings.ZoomFactor;
  editor.lastOriginX = editor.view.originX;
  editor.lastOriginY = editor.view.originY;
}

void ZoomToAll(Editor& editor) {
  editor.view.originX = 0;
  editor.view.originY = 0;
  editor.settings.ZoomFactor = 1;
  Rescale(editor);
}

void ZoomToLast(Editor& editor) {
  // Swapping rather than copying keeps the view being left, so Last undoes itself.
  std::swap(editor.settings.ZoomFactor, editor.lastZoomFactor);
  std::swap(editor.view.originX, editor.lastOriginX);
  std::swap(editor.view.originY, editor.lastOriginY);
  Rescale(editor);
}

void WindowToOrigin(Editor& editor) {
  ViewState& view = editor.view;
  view.originX = 0;
  view.originY = 0;
  Redraw(editor);
  UpdateViewLimits(editor);
}

void WindowToLowerLeft(Editor& editor) {
  const PointInput corner = AskPoint(editor, "Lower left corner:");
  if (corner.cancelled) return;
  ViewState& view = editor.view;
  view.originX = corner.point.x;
  view.originY = corner.point.y;
  Redraw(editor);
  UpdateViewLimits(editor);
}

void WindowToUpperRight(Editor& editor) {
  const PointInput corner = AskPoint(editor, "Upper right corner:");
  if (corner.cancelled) return;
  ViewState& view = editor.view;
  // Shifts the origin by the gap between the old limits and the picked point while keeping the
  // scale, so that point lands at the window's upper right. With limitX 100, origin 0 and a point
  // at 80, the origin becomes -20.
  view.originX = view.originX - (view.limitX - corner.point.x);
  view.originY = view.originY - (view.limitY - corner.point.y);
  Redraw(editor);
  // The new limits are set straight to the picked point rather than through UpdateViewLimits.
  view.limitX = corner.point.x;
  view.limitY = corner.point.y;
}

void EditSnapStep(Editor& editor) {
  // Edited as a copy, so Esc or a refused zero leaves the setting as it was.
  std::int16_t step = editor.settings.SnapAspect;
  bool cancelled = false;
  EditInteger(editor, "Snap_aspect:", step, cancelled);
  if (cancelled) return;
  // Snapping divides by the step.
  if (step == 0) {
    AcknowledgeError(editor);
    return;
  }
  editor.settings.SnapAspect = step;
}

void ClearMessages(Editor& editor) { ShowMessage(editor, ""); }

// Runs after every Zoom entry, so the limits follow the new factor and origin.
void AfterZoom(Editor& editor) {
  UpdateViewLimits(editor);
  ClearMessages(editor);
}

constexpr MenuEntry kSnapEntries[] = {
    {"On", [](Editor& editor) { editor.settings.SnapOn = true; }},
    {"Off", [](Editor& editor) { editor.settings.SnapOn = false; }},
    {"Aspect", EditSnapStep},
};

constexpr MenuEntry kZoomEntries[] = {
    {"Factor",
     [](Editor& editor) {
       RememberView(editor);
       ZoomByFactor(editor);
     }},
    {"Area",
     [](Editor& editor) {
       RememberView(editor);
       ZoomToArea(editor);
     }},
    {"All",
     [](Editor& editor) {
       RememberView(editor);
       ZoomToAll(editor);
     }},
    {"Last", ZoomToLast},
    {"Fit",
     [](Editor& editor) {
       RememberView(editor);
       FitView(editor);
       // Fit redraws directly rather than through Rescale.
       Redraw(editor);
     }},
};

constexpr MenuEntry kWindowEntries[] = {
    {"Lower left", WindowToLowerLeft},
    {"Upper right", WindowToUpperRight},
    {"Origin", WindowToOrigin},
};

}  // namespace

std::span<const MenuEntry> SnapMenuEntries() { return kSnapEntries; }
std::span<const MenuEntry> ZoomMenuEntries() { return kZoomEntries; }
std::span<const MenuEntry> WindowMenuEntries() { return kWindowEntries; }

void SnapMenu(Editor& editor) {
  // titleNow builds the title from the current settings, for example "SNAP (On, 4)" with snapping
  // on and step 4.
  RunMenu(editor, Menu{.entries = kSnapEntries,
                       .titleNow =
                           [](const Editor& shown) {
                             const Settings& settings = shown.settings;
                             return settings.SnapOn ? "SNAP (On, " + std::to_string(settings.SnapAspect) + ")"
                                                    : std::string("SNAP (Off)");
                           },
                       .afterAction = ClearMessages});
}

void ZoomMenu(Editor& editor) {
  RunMenu(editor, Menu{.entries = kZoomEntries,
                       .titleNow = [](const Editor& shown) { return "ZOOM (" + FormatReal(shown.settings.ZoomFactor) + ")"; },
                       .afterAction = AfterZoom});
  // The limits are refreshed again on leaving, after the last entry's change.
  UpdateViewLimits(editor);
}

void WindowMenu(Editor& editor) {
  RunMenu(editor, Menu{.title = "WINDOW", .entries = kWindowEntries, .afterAction = ClearMessages});
}

}  // namespace pondra
