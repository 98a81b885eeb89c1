/*
 * Checks that a Raster saved by WritePng reads back through ReadPng with the same size and palette
 * indices for 16, 4 and 2 colours. It also checks that a failed write leaves no partial file and
 * that a file that is missing or not a PNG reads as no image.
 */
#include "platform/png_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace pondra {
namespace {

TEST(PngFileTest, AScreenshotReadsBackWithTheScreensSizeAndPixels) {
  for (const int maxColour : {15, 3, 1}) {
    Raster screen(37, 23, maxColour, 10000, 10000);
    // i % (maxColour + 1) keeps every index within the mode's colours while using each of them.
    for (int i = 0; i < 37; ++i) screen.PutPixel(i, i % 23, i % (maxColour + 1));
    screen.OutText(0, 10, "Pondra");
    const std::string path = ::testing::TempDir() + "pondra_png_test.png";
    // An empty message means the write succeeded.
    ASSERT_EQ(WritePng(path, screen).message(), "");
    const std::optional<IndexedImage> image = ReadPng(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 37);
    EXPECT_EQ(image->height, 23);
    EXPECT_EQ(image->pixels, screen.Pixels()) << maxColour;
    std::remove(path.c_str());
  }
}

TEST(PngFileTest, AFailedWriteLeavesNothingBehind) {
  Raster screen(8, 8, 15, 10000, 10000);
  const std::string missing = ::testing::TempDir() + "no-such-directory/shot.png";
  const Result written = WritePng(missing, screen);
  EXPECT_EQ(written.message(), "cannot write " + missing + ": No such file or directory");
  // No .part file may remain next to the target after the error.
  EXPECT_FALSE(std::ifstream(missing + ".part").good());
}

TEST(PngFileTest, ANonPngFileIsNotRead) {
  const std::string path = ::testing::TempDir() + "pondra_not_png.png";
  std::ofstream(path) << "not a picture";
  EXPECT_FALSE(ReadPng(path));
  EXPECT_FALSE(ReadPng(path + ".missing"));
  std::remove(path.c_str());
}

}  // namespace
}  // namespace pondra
