#pragma once
// The typeset layer's state: the picture as LaTeX sets it, drawn under the schematic in
// the drawing area, and the background job that makes its next page.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/raster.h"
#include "typesetting/page_job.h"
#include "typesetting/pdf_page.h"
#include "typesetting/preview_cache.h"
#include "typesetting/preview_document.h"

namespace pondra {

// What a page is made for: the same picture (its revision), the same window on it and the
// same screen give the same page.
struct LayerKey {
  std::uint64_t revision = 0;
  PreviewWindow window{};
  int width = 0;
  int height = 0;
  bool operator==(const LayerKey&) const = default;
  // Whether a page made for one lies on the screen where the view of the other puts it.
  bool SameView(const LayerKey& other) const {
    return window == other.window && width == other.width && height == other.height;
  }
};

struct TypesetLayer {
  bool on = false;       // F6 switches it for the session
  std::string note{};    // for the status line: "Typesetting...", TeX's error, why it is off
  LayerKey wanted{};     // what the picture and the view ask for now
  // The last good page, what it was typeset from and for, and its pixels in the layer's
  // colours, bright or dimmed, as Redraw puts them under the schematic.
  PreviewSource pageSource{};
  LayerKey pageKey{};
  GreyImage page{};
  Image shown{};  // empty: nothing under the schematic
  bool dimmed = false;
  bool redrawDue = false;  // the page or its dimming changed since the area was drawn
  std::unique_ptr<PageJob> job{};  // the page under way
  PreviewSource jobSource{};
  // Jobs dropped while their page rendered; each goes once its render ends.
  std::vector<std::unique_ptr<PageJob>> dropped{};
};

}  // namespace pondra
