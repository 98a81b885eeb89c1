// Any bytes as a picture file: the reader must return an object list or an error, without
// a crash, a leak or a hang; and what it read, written out, must read back and write the
// same bytes again (Pondra reads back every file it writes).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "latex/picture_reader.h"
#include "latex/picture_writer.h"
#include "support/rewrite_check.h"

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
    const std::string written = pondra::PictureFileText(picture, settings, {.macro = macro});
    if (const auto fault = pondra::testing::RewriteFault(written)) {
      std::cerr << (macro ? "a macro" : "a picture") << " written from this input does not come back: " << *fault
                << "\nthe file written:\n"
                << written << '\n';
      std::abort();
    }
  }
  return 0;
}
