// A picture read from its file a block at a time reads as the same text held whole, also
// where a line, or the two characters of a CR LF, straddle two blocks.

#include "latex/scan_input.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "latex/picture_reader.h"
#include "support/picture_samples.h"

namespace pondra {
namespace {

constexpr std::size_t kBlock = 1 << 16;

// Lines of circles up to the block's end, the CR of a CR LF as the block's last byte;
// then a line longer than the scanner's, mixed line ends, and an error on the last line.
std::string Straddling() {
  const std::string head = "\\unitlength 1mm\r\n\\begin{picture}(9,9)\r\n";
  const std::string line = "\\put(1,2){\\circle{4}}";
  std::string text = head;
  while (text.size() + line.size() + 2 < kBlock) text += line + "\r\n";
  text += std::string(kBlock - 1 - text.size(), ' ');  // blanks, which the scanner skips
  text += "\r\n";                                       // CR at the block's last byte
  text += "%" + std::string(300, 'x') + "\n";           // a comment longer than a line
  for (int i = 0; i < 3000; ++i) text += line + (i % 2 == 0 ? "\r" : "\n");
  return text + "\\put(1,2{\\circle{4}}\r\n\\end{picture}\r\n";
}

TEST(ScanInputTest, AFileReadInBlocksReadsAsItsText) {
  char folder[] = "/tmp/pondra_scan_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/big.pic";
  const std::string text = Straddling();
  ASSERT_EQ(text[kBlock - 1], '\r');
  std::ofstream(path, std::ios::binary) << text;

  Settings fromText, fromFile;
  Picture fromTextPicture, fromFilePicture;
  const auto textError = ReadPictureText(text, ReadRequest{}, fromText, fromTextPicture, nullptr);
  ScanInput input;
  ASSERT_EQ(input.Open(path).message(), "");
  const auto fileError = ReadPictureText(std::move(input), ReadRequest{}, fromFile, fromFilePicture, nullptr);
  std::filesystem::remove_all(folder);

  ASSERT_TRUE(textError.has_value());
  ASSERT_TRUE(fileError.has_value());
  EXPECT_EQ(fileError->message, "')' expected");
  EXPECT_EQ(fileError->lineNumber, textError->lineNumber);
  EXPECT_EQ(fileError->line, textError->line);
  EXPECT_EQ(fileError->caretColumn, textError->caretColumn);
  EXPECT_EQ(fromFilePicture, fromTextPicture);
  EXPECT_GT(fromFilePicture.objects.size(), 5000u);
}

TEST(ScanInputTest, OnlyARegularFileOpens) {
  ScanInput input;
  EXPECT_EQ(input.Open("/dev/null").message(), "cannot read /dev/null: not a regular file");
  EXPECT_EQ(ScanInput().Open("/nonexistent/pondra.pic").failure().systemError, ENOENT);
}

}  // namespace
}  // namespace pondra
