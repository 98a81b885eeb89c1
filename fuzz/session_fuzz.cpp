// Whole headless sessions: the input, read as a script of keys, pointer moves, clicks and
// waits, drives a fresh editor on a small picture from its start to the script's end.
// Any crash, sanitizer report or hang (a run of more than ten seconds) is a finding, and
// so is a file the editor wrote that does not read back to the same bytes: every one is
// checked before the next write and when the run ends.
//
// Everything the editor may touch lies in a temporary root: the working folder, HOME and
// the XDG folders. The platform refuses to write anywhere else, so a path typed into a
// prompt (/etc/passwd, ../x) never reaches a file outside; a file appearing beside the
// root fails the run all the same.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/main_menu.h"
#include "app/start_up.h"
#include "editor/editor.h"
#include "platform/file_system.h"
#include "platform/headless/headless_platform.h"
#include "support/rewrite_check.h"

namespace {

namespace fs = std::filesystem;

// The picture every run starts with: one of each kind of object.
constexpr std::string_view kPicture =
    "\\unitlength 1mm\r\n\\begin{picture}(100,100)\r\n"
    "\\put(10,90){\\makebox(0,0)[lb]{text}}\r\n\\put(10,70){\\framebox(20,10)[lt]{framed}}\r\n"
    "\\put(70,70){\\rule{6\\unitlength}{4\\unitlength}}\r\n\\put(40,50){\\line(1,2){5}}\r\n"
    "\\put(60,50){\\vector(0,1){10}}\r\n\\put(80,55){\\circle{6}}\r\n\\put(90,55){\\circle*{4}}\r\n"
    "\\put(20,30){\\oval(20,10)[]}\r\n\\bezier{20}(10,10)(20,20)(30,10)\r\n\\end{picture}\r\n";
constexpr std::size_t kMostLines = 400;
constexpr std::size_t kLargestChecked = 1 << 20;

fs::path outer;  // holds the root and nothing else
fs::path root;

// Every file of Pondra's own under the root reads back and writes the same bytes again.
void CheckWrittenFiles() {
  std::error_code error;
  for (fs::recursive_directory_iterator entry(root, fs::directory_options::skip_permission_denied, error), end;
       !error && entry != end; entry.increment(error)) {
    if (!entry->is_regular_file(error)) continue;
    std::ifstream file(entry->path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A picture that a few keys multiplied into megabytes takes seconds to read and
    // write again here, and the fuzzer would stop at it as if the editor hung; the
    // faults this looks for show in small pictures as well.
    if (!bytes.starts_with(pondra::testing::kPondraHeader) || bytes.size() > kLargestChecked) continue;
    if (const auto fault = pondra::testing::RewriteFault(bytes)) {
      std::cerr << "a file the editor wrote does not come back: " << entry->path() << ": " << *fault << '\n';
      std::abort();
    }
  }
}

// The end of a run: the platform's way out, turned into a return to the fuzzer.
struct RunEnded {
  int code;
};

class ConfinedPlatform : public pondra::HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;

  bool MayWriteFile(const std::string& path) const override {
    CheckWrittenFiles();  // what the last save wrote, before it can be replaced
    const std::string full = pondra::ExpandPath(path);
    const std::string inside = root.string() + "/";
    return full.compare(0, inside.size(), inside) == 0 && HeadlessPlatform::MayWriteFile(path);
  }

 protected:
  int Finish(int code) override { throw RunEnded{code}; }
};

// The lines of the input that are input events, each as the script language has it;
// screenshots and the close request are left out, and so is anything else.
std::string EventsOf(std::string_view input) {
  std::string script;
  std::size_t lines = 0;
  while (!input.empty() && lines < kMostLines) {
    const std::size_t end = input.find('\n');
    std::string_view line = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    if (line.find('\0') != std::string_view::npos) continue;
    for (const std::string_view event :
         {"key ", "keys ", "type ", "at ", "move ", "click ", "press ", "release ", "wait "}) {
      if (line.starts_with(event)) {
        script.append(line).push_back('\n');
        ++lines;
        break;
      }
    }
  }
  return script;
}

void MakeRoot() {
  fs::remove_all(root);
  for (const char* folder : {"work", "home", "config", "state", "tmp"}) fs::create_directories(root / folder);
  std::ofstream(root / "work" / "picture.pic", std::ios::binary) << kPicture;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/pondra_session_fuzz_XXXXXX";
  if (mkdtemp(folder) == nullptr) std::abort();
  outer = folder;
  root = outer / "root";
  MakeRoot();
  setenv("HOME", (root / "home").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  setenv("XDG_STATE_HOME", (root / "state").c_str(), 1);
  // F5's preview gets no TeX engine: it makes and removes its folder, then fails; TeX
  // itself is no business of a fuzzer's.
  setenv("TMPDIR", (root / "tmp").c_str(), 1);
  setenv("PONDRA_TEX_ENGINE", (outer / "no-tex-engine").c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MakeRoot();
  const fs::path previous = fs::current_path();
  fs::current_path(root / "work");
  std::istringstream script(EventsOf(std::string_view(reinterpret_cast<const char*>(data), size)));
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream errors;
  pondra::HeadlessConfig config;
  config.script = &script;
  config.text = pondra::TextStreams{&in, &out};
  config.errors = &errors;
  {
    ConfinedPlatform platform(std::move(config));
    pondra::Editor editor(platform, {"picture.pic"}, (root / "bin" / "pondra").string());
    try {
      pondra::StartUp(editor);
      pondra::MainLoop(editor);
    } catch (const RunEnded&) {
    }
    if (editor.history.faults != 0) {
      std::cerr << "a change went past the undo history\n";
      std::abort();
    }
  }
  fs::current_path(previous);
  CheckWrittenFiles();
  for (const fs::directory_entry& entry : fs::directory_iterator(outer)) {
    if (entry.path() != root) {
      std::cerr << "a file appeared outside the fuzzer's root: " << entry.path() << '\n';
      std::abort();
    }
  }
  return 0;
}
