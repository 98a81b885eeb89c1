/*
 * A TopStrip saves the pixels of the screen's top band, clears the band and rules its bottom edge.
 * Destroying it copies the saved pixels back, inside the strip's viewport.
 */
#include "screen/top_strip.h"

#include "editor/editor.h"

namespace pondra {
namespace {

constexpr int kStripBottom = 65;

}  // namespace

TopStrip::TopStrip(Editor& editor) : editor_(editor) {
  Select();
  Raster& screen = editor_.platform.Graphics();
  covered_ = screen.GetImage(0, 0, editor_.layout.maxX, kStripBottom);
  screen.ClearViewport();
  screen.Line(0, kStripBottom, editor_.layout.maxX, kStripBottom);
}

TopStrip::~TopStrip() {
  Select();
  editor_.platform.Graphics().PutImage(0, 0, covered_, PutOperation::Copy);
}

void TopStrip::Select() const { editor_.platform.Graphics().SetViewport(0, 0, editor_.layout.maxX, kStripBottom, true); }

}  // namespace pondra
