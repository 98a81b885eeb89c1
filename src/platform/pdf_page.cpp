/*
 * Renders the first page of a PDF file with the poppler library into a grey image of exactly the
 * requested size. When the file, the page or the rendering is unusable, it returns a Failure with
 * a short reason instead. The page is scaled separately along each axis to fill the requested
 * pixels, so its aspect ratio is not kept.
 */
#include "platform/pdf_page.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>
#include <memory>

namespace pondra {
namespace {

// Builds the message as "cannot render PATH: WHY" and also keeps WHY on its own.
Failure Unrendered(const std::string& path, const std::string& why) {
  return Failure{0, "cannot render " + path + ": " + why, why};
}

}  // namespace

Result RenderFirstPage(const std::string& path, int width, int height, GreyImage& image) {
  if (width <= 0 || height <= 0) return Unrendered(path, "no pixels asked for");
  // The library's own complaints would land on the terminal behind the editor's screen;
  // the failure says what matters.
  poppler::set_debug_error_function([](const std::string& /*message*/, void* /*closure*/) {}, nullptr);
  const std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path));
  if (document == nullptr || document->is_locked()) return Unrendered(path, "not a PDF file");
  if (document->pages() < 1) return Unrendered(path, "no page");
  const std::unique_ptr<poppler::page> page(document->create_page(0));
  if (page == nullptr) return Unrendered(path, "no page");
  const poppler::rectf box = page->page_rect();
  if (box.width() <= 0 || box.height() <= 0) return Unrendered(path, "an empty page");
  // Resolutions in pixels per inch, a page's points being 1/72 inch, so that the page
  // covers exactly the pixels asked for.
  const double across = width * 72.0 / box.width();
  // With across above, a 612 by 792 point page asked for at 306 by 396 pixels gives 36 pixels per
  // inch on both axes.
  const double up = height * 72.0 / box.height();
  poppler::page_renderer renderer;
  renderer.set_render_hint(poppler::page_renderer::antialiasing);
  renderer.set_render_hint(poppler::page_renderer::text_antialiasing);
  renderer.set_image_format(poppler::image::format_gray8);
  const poppler::image rendered = renderer.render_page(page.get(), across, up, 0, 0, width, height);
  if (!rendered.is_valid() || rendered.width() < width || rendered.height() < height) {
    return Unrendered(path, "the page could not be rendered");
  }
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Copies row by row because the rendered image's bytes_per_row may exceed the width; only the
    // first width bytes of each row are taken.
    const auto* row = reinterpret_cast<const std::uint8_t*>(rendered.const_data()) +
                      static_cast<std::ptrdiff_t>(y) * rendered.bytes_per_row();
    std::copy(row, row + width, image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  return {};
}

}  // namespace pondra
