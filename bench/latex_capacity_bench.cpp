// How large a picture of the mixed drawing (tests/support/mixed_drawing.h) pdflatex
// takes in its default memory, in emTeX mode with Pondra's package and in pict2e mode:
// the largest count of objects, to a thousand, that still compiles, and the share of
// TeX's main memory that 20 000 objects take.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "latex/picture_writer.h"
#include "options/output_mode.h"
#include "support/mixed_drawing.h"

namespace pondra {
namespace {

namespace fs = std::filesystem;

// The words of main memory the document took, or 0 when it did not compile.
long CompiledWords(const fs::path& folder, int count, OutputMode mode) {
  Picture picture;
  testing::AppendMixedDrawing(picture.objects, count, 20261213u);
  picture.document.Mode = mode;
  const Settings settings;
  if (!WritePictureFile((folder / "picture.pic").string(), picture, settings, WriteRequest{})) {
    return 0;
  }
  std::ofstream(folder / "document.tex")
      << "\\documentclass{article}\n\\usepackage{pondra}\n"
         "\\usepackage[paperwidth=25cm,paperheight=25cm,margin=1cm]{geometry}\n"
         "\\pagestyle{empty}\n\\begin{document}\n\\input{picture.pic}\n\\end{document}\n";
  const std::string command = "cd '" + folder.string() + "' && TEXINPUTS='" PONDRA_SOURCE_DIR "/tex:' " +
                              "pdflatex -interaction=batchmode -halt-on-error document.tex >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return 0;
  std::ifstream log(folder / "document.log");
  std::stringstream text;
  text << log.rdbuf();
  std::smatch words;
  const std::string content = text.str();
  if (!std::regex_search(content, words, std::regex("([0-9]+) words of memory out of"))) return 0;
  return std::stol(words[1].str());
}

void LatexCapacity(benchmark::State& state, OutputMode mode) {
  const fs::path folder = fs::temp_directory_path() / ("pondra-capacity-" + std::to_string(getpid()));
  fs::create_directories(folder);
  long atTwentyThousand = 0;
  int largest = 0;
  for (auto _ : state) {
    atTwentyThousand = CompiledWords(folder, 20000, mode);
    // Bisection in thousands between one that compiles and one that does not.
    int fits = 1;
    int fails = 100;
    while (fails - fits > 1) {
      const int middle = (fits + fails) / 2;
      (CompiledWords(folder, 1000 * middle, mode) > 0 ? fits : fails) = middle;
    }
    largest = 1000 * fits;
  }
  fs::remove_all(folder);
  state.counters["largest_objects"] = largest;
  state.counters["words_at_20000"] = static_cast<double>(atTwentyThousand);
}
BENCHMARK_CAPTURE(LatexCapacity, emtex_with_package, OutputMode::EmTex)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LatexCapacity, pict2e, OutputMode::Pict2e)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pondra
