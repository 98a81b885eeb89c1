// Compares two pages rendered as greyscale PGM files the way a reader compares them: a
// drawing is the same when each dark pixel of either page has a dark pixel of the other
// within a radius. Tells the share of the dark pixels that have none, each way.
// Usage: page_compare A.pgm B.pgm RADIUS MOST-PERCENT (exit 1 beyond MOST-PERCENT)

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Page {
  int width = 0;
  int height = 0;
  std::vector<bool> dark;
  bool Dark(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && dark[static_cast<std::size_t>(y * width + x)];
  }
};

// A binary PGM (P5, 8 bits) as pdftoppm -gray writes it; dark is below half grey.
bool ReadPgm(const char* path, Page& page) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maximum = 0;
  if (!(in >> magic >> page.width >> page.height >> maximum) || magic != "P5" || maximum != 255) return false;
  in.get();
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() != static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height)) return false;
  for (const unsigned char byte : bytes) page.dark.push_back(byte < 128);
  return true;
}

// The share, in per cent, of a's dark pixels with no dark pixel of b within the radius.
double Unmatched(const Page& a, const Page& b, int radius) {
  long dark = 0;
  long unmatched = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (!a.Dark(x, y)) continue;
      ++dark;
      bool near = false;
      for (int dy = -radius; dy <= radius && !near; ++dy) {
        for (int dx = -radius; dx <= radius && !near; ++dx) near = b.Dark(x + dx, y + dy);
      }
      unmatched += !near;
    }
  }
  return dark == 0 ? 0 : 100.0 * static_cast<double>(unmatched) / static_cast<double>(dark);
}

}  // namespace

int main(int argc, char** argv) {
  Page a;
  Page b;
  if (argc != 5 || !ReadPgm(argv[1], a) || !ReadPgm(argv[2], b)) {
    std::fprintf(stderr, "usage: page_compare A.pgm B.pgm RADIUS MOST-PERCENT (8-bit PGM files)\n");
    return 2;
  }
  if (a.width != b.width || a.height != b.height) {
    std::fprintf(stderr, "pages of %dx%d and %dx%d\n", a.width, a.height, b.width, b.height);
    return 1;
  }
  const int radius = std::atoi(argv[3]);
  const double most = std::atof(argv[4]);
  const double aUnmatched = Unmatched(a, b, radius);
  const double bUnmatched = Unmatched(b, a, radius);
  std::printf("%.2f%% of %s and %.2f%% of %s have no dark pixel of the other within %d\n", aUnmatched, argv[1],
              bUnmatched, argv[2], radius);
  return aUnmatched <= most && bUnmatched <= most ? 0 : 1;
}
