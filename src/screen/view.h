#pragma once
// Moving and scaling the window of the picture that the drawing area shows, and the
// conversions between picture units (y upwards) and drawing-area pixels (y downwards).

#include "model/view_state.h"
#include "typesetting/preview_document.h"

namespace pondra {

struct Editor;

enum class PanDirection { Up, Down, Left, Right };

// The grid the editor draws on now.
PixelGrid CurrentGrid(const Editor& editor);

ScreenPoint WorldToScreen(const Editor& editor, Extended x, Extended y);
ScreenPoint WorldToScreen(const Editor& editor, Point point);
WorldPoint ScreenToWorld(const Editor& editor, int px, int py);

// Whether the view can be scaled by the factor: it is positive and finite, and so is the
// scale it gives.
bool UsableZoom(Extended factor);
// A zoom factor the view cannot divide by (zero, negative, not finite, or too large to
// scale) is replaced by 1.0, in the settings too.
void InitView(Editor& editor);
void SetZoom(Editor& editor, Extended factor);
void ApplyLoadedOptions(Editor& editor);
void UpdateViewLimits(Editor& editor);
// The zoom and origin that show the whole picture (its objects, and the file's box where it
// is the author's), with a twentieth of the drawing area to spare on every side, centred;
// the zoom stays where the picture has no size or would need one the view cannot take.
void FitView(Editor& editor);
// Whether an object of the picture lies in the drawing area, if only in part; true for a
// picture with no object whose place is known.
bool PictureInView(const Editor& editor);
// Moves the window by a quarter of the drawing area.
void PanView(Editor& editor, PanDirection direction);
// The window of the picture that the drawing area shows, to the outer edges of its
// pixels: the page rendered at the area's size puts every point on the pixel the view
// puts it on.
PreviewWindow DrawingAreaWindow(const Editor& editor);

// Clears the drawing area to the typeset layer, where it shows a page of this picture
// and view, else to the background, and draws a tick for every picture unit along its
// top and right edges, longer every fifth and labelled every tenth unit.
void DrawScales(Editor& editor);
// The ticks and labels alone, over what the drawing area's viewport shows.
void DrawScaleTicks(Editor& editor);

}  // namespace pondra
