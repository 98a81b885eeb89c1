#include "typesetting/pdf_page.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace pondra {
namespace {

// Bands of the page rendered side by side, at most.
constexpr int kMostBands = 4;

Failure Unrendered(const std::string& path, const std::string& why) {
  return Failure{0, "cannot render " + path + ": " + why, why};
}

// The rows from `top` of the page, `rows` high, into the image's rows; each band has a
// document of its own, so that bands render side by side.
Result RenderBand(const std::string& path, int top, int rows, GreyImage& image) {
  const std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path));
  if (document == nullptr || document->is_locked()) return Unrendered(path, "not a PDF file");
  if (document->pages() < 1) return Unrendered(path, "no page");
  const std::unique_ptr<poppler::page> page(document->create_page(0));
  if (page == nullptr) return Unrendered(path, "no page");
  const poppler::rectf box = page->page_rect();
  if (box.width() <= 0 || box.height() <= 0) return Unrendered(path, "an empty page");
  // Resolutions in pixels per inch, a page's points being 1/72 inch, so that the page
  // covers exactly the pixels asked for.
  const double across = image.width * 72.0 / box.width();
  const double up = image.height * 72.0 / box.height();
  poppler::page_renderer renderer;
  renderer.set_render_hint(poppler::page_renderer::antialiasing);
  renderer.set_render_hint(poppler::page_renderer::text_antialiasing);
  renderer.set_image_format(poppler::image::format_gray8);
  const poppler::image rendered = renderer.render_page(page.get(), across, up, 0, top, image.width, rows);
  if (!rendered.is_valid() || rendered.width() < image.width || rendered.height() < rows) {
    return Unrendered(path, "the page could not be rendered");
  }
  for (int y = 0; y < rows; ++y) {
    const auto* row = reinterpret_cast<const std::uint8_t*>(rendered.const_data()) +
                      static_cast<std::ptrdiff_t>(y) * rendered.bytes_per_row();
    std::copy(row, row + image.width, image.pixels.begin() + static_cast<std::ptrdiff_t>(top + y) * image.width);
  }
  return {};
}

}  // namespace

Result RenderFirstPage(const std::string& path, int width, int height, GreyImage& image) {
  if (width <= 0 || height <= 0) return Unrendered(path, "no pixels asked for");
  // The library's own complaints would land on the terminal behind the editor's screen;
  // the failure says what matters.
  static std::once_flag silenced;
  std::call_once(silenced, [] {
    poppler::set_debug_error_function([](const std::string& /*message*/, void* /*closure*/) {}, nullptr);
  });
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  // Every band reads the whole page, but draws only its own pixels: on a page of many
  // objects the drawing is the larger share.
  const int bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(kMostBands, height));
  std::vector<Result> results(static_cast<std::size_t>(bands));
  {
    // Joined as they go, however this block is left.
    std::vector<std::jthread> helpers;
    for (int band = 1; band < bands; ++band) {
      helpers.emplace_back([&, band] {
        const int top = height * band / bands;
        results[static_cast<std::size_t>(band)] = RenderBand(path, top, height * (band + 1) / bands - top, image);
      });
    }
    results[0] = RenderBand(path, 0, height / bands, image);
  }
  for (Result& result : results) {
    if (!result) return result;
  }
  return {};
}

}  // namespace pondra
