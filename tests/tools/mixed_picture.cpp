// Writes the mixed drawing of tests/support/mixed_drawing.h as a picture file with the
// default settings in an output mode: the input of the tests that measure how large a
// picture TeX can take. Usage: mixed_picture COUNT emtex|latex|pict2e OUT.pic

#include <cstdlib>
#include <iostream>
#include <string>

#include "latex/picture_writer.h"
#include "options/output_mode.h"
#include "support/mixed_drawing.h"

int main(int argc, char** argv) {
  using namespace pondra;
  const std::optional<OutputMode> mode = argc == 4 ? ParseOutputMode(argv[2]) : std::nullopt;
  if (!mode) {
    std::cerr << "usage: mixed_picture COUNT emtex|latex|pict2e OUT.pic\n";
    return 2;
  }
  Picture picture;
  testing::AppendMixedDrawing(picture.objects, std::atoi(argv[1]), 20261213u);
  picture.document.Mode = *mode;
  const Result written = WritePictureFile(argv[3], picture, Settings{}, WriteRequest{});
  if (!written) std::cerr << written.message() << '\n';
  return written ? 0 : 1;
}
