// Any bytes as a picture file: the reader must return an object list or an error, and
// what it read must write out again, without a crash, a leak or a hang.

#include <cstddef>
#include <cstdint>
#include <string>

#include "files/picture_reader.h"
#include "files/picture_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  for (const bool macro : {false, true}) {
    pondra::Settings settings;
    pondra::Picture picture;
    const pondra::ReadRequest request{.macro = macro, .recompile = false, .offsetX = 3.5L, .offsetY = -2};
    const auto error = pondra::ReadPictureText(content, request, settings, picture, nullptr);
    if (error) {
      (void)pondra::ScanErrorReport(*error, "fuzz.pic");
      continue;
    }
    for (pondra::PictureObject& object : picture.objects) object.picked = true;
    (void)pondra::PictureFileText(picture, settings, {.macro = macro});
  }
  return 0;
}
