/*
 * Writes a Raster's colour indices as an 8-bit palette PNG and reads such files back into an
 * IndexedImage. WritePng encodes into a ".part" file beside the target, flushes and closes it, and
 * renames it over the path only when both the encoding and the flush succeeded; otherwise it
 * deletes the partial file. ReadPng opens the path and lets DecodePng fill the image, which
 * rejects anything but non-interlaced 8-bit palette images. The two codec functions keep their
 * libpng structs in plain pointers and free them on every exit path themselves.
 */
#include "platform/png_file.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/palette.h"

namespace pondra {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports errors by longjmp; nothing with a destructor may live between the
// setjmp and the calls that can fail, so each file's work is one plain C-style function.
bool EncodePng(std::FILE* file, const Raster& screen) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // The palette array has 16 entries, so MaxColour must be at most 15; with MaxColour 15, colours
  // is 16 and entries 0 to 15 are filled.
  const int colours = screen.MaxColour() + 1;
  png_color palette[16];
  for (int i = 0; i < colours; ++i) {
    const Rgb rgb = PaletteColour(screen.MaxColour(), i);
    palette[i] = png_color{rgb.red, rgb.green, rgb.blue};
  }
  // Everything the encoder reads after setjmp is computed here, before it, so these locals keep
  // determinate values if libpng jumps back.
  const std::uint8_t* pixels = screen.Pixels().data();
  const int width = screen.Width();
  const int height = screen.Height();
  // setjmp returns nonzero only when libpng longjmps out of a failing call below; both structs are
  // then freed here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  // At 8 bits per palette index a PNG row is exactly one raster row of bytes, so rows go to libpng
  // unconverted.
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, colours);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // The ptrdiff_t cast keeps y * width from being computed in int.
    png_write_row(png, pixels + static_cast<std::ptrdiff_t>(y) * width);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool DecodePng(std::FILE* file, IndexedImage* image) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  // Only the layout WritePng produces is accepted, so each png_read_row yields exactly width bytes
  // of indices with no transforms set.
  const bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE &&
                       png_get_bit_depth(png, info) == 8 &&
                       png_get_interlace_type(png, info) == PNG_INTERLACE_NONE;
  if (!indexed) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  image->width = static_cast<int>(png_get_image_width(png, info));
  image->height = static_cast<int>(png_get_image_height(png, info));
  // Sized before any row is read, since png_read_row writes straight into this buffer.
  image->pixels.resize(static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height));
  for (int y = 0; y < image->height; ++y) {
    png_read_row(png, image->pixels.data() + static_cast<std::ptrdiff_t>(y) * image->width, nullptr);
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

Result WritePng(const std::string& path, const Raster& screen) {
  const std::string temporary = path + ".part";
  std::FILE* raw = std::fopen(temporary.c_str(), "wb");
  if (raw == nullptr) return SystemFailure("write", path, errno);
  File file(raw);
  const bool encoded = EncodePng(file.get(), screen);
  const bool flushed = std::fflush(file.get()) == 0 && std::ferror(file.get()) == 0;
  // Saved before file.reset() calls fclose, which may change errno.
  const int savedErrno = errno;
  file.reset();
  if (!encoded || !flushed) {
    std::remove(temporary.c_str());
    // The stream had no I/O error, so the failure is libpng's own; it carries no errno, hence code
    // 0.
    if (flushed) return Failure{0, "cannot write " + path + ": PNG encoding failed"};
    return SystemFailure("write", path, savedErrno);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    // Taken before remove, which may overwrite errno.
    const int error = errno;
    std::remove(temporary.c_str());
    return SystemFailure("write", path, error);
  }
  return {};
}

std::optional<IndexedImage> ReadPng(const std::string& path) {
  File file(std::fopen(path.c_str(), "rb"));
  // A missing or unreadable file and a non-matching PNG both give nullopt; the caller cannot tell
  // them apart.
  if (!file) return std::nullopt;
  IndexedImage image;
  if (!DecodePng(file.get(), &image)) return std::nullopt;
  return image;
}

}  // namespace pondra
