// pdflatex on a picture of one run of joined \emline lines, as Pondra writes a circle,
// with Pondra's package from the source tree: the real time of a run of N lines, beside
// one of N / 2 lines run in turn with it, so that both see the same load on the machine.
// ratio_to_half is the one time over the other: near 2 where the package's cost grows
// with the lines, near 4 where it grows with their square.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace pondra {
namespace {

namespace fs = std::filesystem;

// document.tex in `folder`: `lines` lines around a circle, each starting where the
// last one ended, written with two decimals as Pondra writes them.
void WriteChain(const fs::path& folder, int lines) {
  fs::create_directories(folder);
  std::ofstream out(folder / "document.tex");
  out << "\\documentclass{article}\n\\usepackage{pondra}\n\\pagestyle{empty}\n\\begin{document}\n"
         "\\unitlength 1mm\n\\begin{picture}(120,120)\n";
  char point[64];
  std::string last;
  for (int i = 0; i <= lines; ++i) {
    const double angle = 2 * std::numbers::pi * i / lines;
    std::snprintf(point, sizeof point, "{%.2f}{%.2f}{%d}", 60 + 55 * std::cos(angle), 60 + 55 * std::sin(angle),
                  i + 1);
    if (i > 0) out << "\\emline" << last << point << '\n';
    last = point;
  }
  out << "\\end{picture}\n\\end{document}\n";
}

// Seconds of one pdflatex run in `folder`, or a negative number when it fails.
double Compile(const fs::path& folder) {
  const std::string command = "cd '" + folder.string() + "' && TEXINPUTS='" PONDRA_SOURCE_DIR "/tex:' " +
                              "pdflatex -interaction=batchmode -halt-on-error document.tex >/dev/null 2>&1";
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void LatexChain(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const fs::path folder = fs::temp_directory_path() / ("pondra-chain-" + std::to_string(getpid()));
  WriteChain(folder / "whole", lines);
  WriteChain(folder / "half", lines / 2);
  std::vector<double> wholes;
  std::vector<double> halves;
  for (auto _ : state) {
    const double half = Compile(folder / "half");
    const double whole = Compile(folder / "whole");
    if (half < 0 || whole < 0) {
      state.SkipWithError("pdflatex failed");
      break;
    }
    state.SetIterationTime(whole);
    wholes.push_back(whole);
    halves.push_back(half);
  }
  fs::remove_all(folder);
  // Medians: one engine run in a few is slowed by whatever else the machine does.
  state.counters["seconds"] = Median(wholes);
  state.counters["seconds_half"] = Median(halves);
  if (Median(halves) > 0) state.counters["ratio_to_half"] = Median(wholes) / Median(halves);
}
BENCHMARK(LatexChain)->Arg(4000)->Arg(8000)->Arg(16000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pondra
