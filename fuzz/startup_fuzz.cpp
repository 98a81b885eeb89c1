// Any bytes as the options file found at start: the headless editor must start up and
// reach its main menu, whatever the settings hold (a zoom near the smallest real once
// made the scales loop for ever). Run with a timeout that only a hang reaches.

#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/start_up.h"
#include "editor/editor.h"
#include "options/options_file.h"
#include "platform/headless/headless_platform.h"
#include "screen/pointer_input.h"
#include "screen/renderer.h"

namespace {

// Each run writes its options file beside a program that does not exist; the start-up
// finds it there, since the current folder (where libFuzzer keeps its corpus) has none.
std::string programPath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/pondra_startup_fuzz_XXXXXX";
  if (mkdtemp(folder) == nullptr) std::abort();
  if (access(pondra::kOptionsFileName.data(), F_OK) == 0) {
    std::fprintf(stderr, "run the start-up fuzzer where there is no %s\n", pondra::kOptionsFileName.data());
    std::abort();
  }
  programPath = std::string(folder) + "/pondra";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(std::string(programPath, 0, programPath.size() - 6) + std::string(pondra::kOptionsFileName),
                std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::istringstream script;
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream errors;
  pondra::HeadlessConfig config;
  config.script = &script;
  config.text = pondra::TextStreams{&in, &out};
  config.errors = &errors;
  pondra::HeadlessPlatform platform(std::move(config));
  pondra::Editor editor(platform, {}, programPath);
  pondra::StartUp(editor);
  // What the main menu does before it waits: snapping off and on again around it.
  if (editor.settings.SnapOn) {
    pondra::ToggleSnap(editor);
    pondra::ToggleSnap(editor);
  }
  pondra::Redraw(editor);
  return 0;
}
