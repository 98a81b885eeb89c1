// Compares two indexed PNG screenshots pixel for pixel; tells the first difference.
// Usage: png_compare ACTUAL.png EXPECTED.png

#include <cstdio>

#include "platform/png_file.h"

// Reads both screenshots and exits 2 when the arguments are not two or either file cannot be read,
// 1 when their sizes differ. It then walks both pixel arrays by one row-major index, counting the
// mismatches and printing only the first, as column i % width and row i / width (width 640, index
// 1285 is (5, 2)). It exits 1 when any pixel differs, else 0.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: png_compare ACTUAL.png EXPECTED.png\n");
    return 2;
  }
  const auto actual = pondra::ReadPng(argv[1]);
  const auto expected = pondra::ReadPng(argv[2]);
  if (!actual || !expected) {
    std::fprintf(stderr, "cannot read %s\n", !actual ? argv[1] : argv[2]);
    return 2;
  }
  if (actual->width != expected->width || actual->height != expected->height) {
    std::fprintf(stderr, "size %dx%d, expected %dx%d\n", actual->width, actual->height, expected->width,
                 expected->height);
    return 1;
  }
  int differences = 0;
  for (std::size_t i = 0; i < actual->pixels.size(); ++i) {
    if (actual->pixels[i] == expected->pixels[i]) continue;
    if (differences++ == 0) {
      std::fprintf(stderr, "first difference at (%zu, %zu): colour %d, expected %d\n", i % actual->width,
                   i / actual->width, actual->pixels[i], expected->pixels[i]);
    }
  }
  if (differences > 0) {
    std::fprintf(stderr, "%d pixels differ\n", differences);
    return 1;
  }
  return 0;
}
