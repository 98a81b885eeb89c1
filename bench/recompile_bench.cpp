// `pondra --recompile` of a large mixed picture in plain LaTeX mode: the time of one
// rewrite, and the peak memory of the process doing it, per object.
//
// The picture: 40 % free-slope lines, 15 % each framed boxes, texts, circles up to 60
// units across and Bezier curves, in a 200 x 200 unit area. Each rewrite is the program
// itself, run afresh, so that its peak memory is its own and not the benchmark's; set
// PONDRA_RECOMPILE_PROGRAM to measure another build of it.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "latex/picture_writer.h"
#include "options/options_file.h"

namespace pondra {
namespace {

Settings PlainLatex() {
  Settings settings;
  settings.NewPicture.Mode = OutputMode::Latex;
  return settings;
}

// Objects of the mix, with coordinates of two decimals that survive the file.
void AppendMixed(ObjectList& objects, int count, std::mt19937& random) {
  std::uniform_int_distribution<int> hundredths(0, 20000);
  std::uniform_int_distribution<int> percent(0, 99);
  const auto coordinate = [&] { return hundredths(random) / 100.0L; };
  for (int i = 0; i < count; ++i) {
    const int kind = percent(random);
    const Point at{coordinate(), coordinate()};
    const auto shape = [&]() -> Shape {
      if (kind < 40) {
        const Point end{coordinate(), coordinate()};
        return Line{.start = at, .end = end, .anySlope = true};
      }
      if (kind < 55) {
        const Size size{coordinate() / 10, coordinate() / 10};
        return Box{.corner = at, .size = size, .justification = "cc"};
      }
      if (kind < 70) return Text{.at = at, .text = "label", .justification = "lb"};
      if (kind < 85) return Circle{.centre = at, .radius = coordinate() * 0.15L};  // up to 60 units across
      const Point control{coordinate(), coordinate()};
      const Point end{coordinate(), coordinate()};
      return Bezier{.start = at, .control = control, .end = end, .pointCount = 40};
    };
    objects.push_back(PictureObject{.shape = shape()});
  }
}

// A folder holding the picture and the options file; removed at the end.
class Workspace {
 public:
  explicit Workspace(int objects) {
    char name[] = "/tmp/pondra_recompile_bench_XXXXXX";
    if (mkdtemp(name) == nullptr) return;
    folder_ = name;
    if (!WriteOptionsFile(folder_ + "/plain.opt", PlainLatex())) return;
    // Made by a child of its own: the benchmark stays small, so that it cannot count in
    // the peak memory of the programs it starts.
    const pid_t child = fork();
    if (child == 0) _exit(WritePicture(objects) ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return;
    bytes_ = std::filesystem::file_size(picture());
    ready_ = true;
  }
  ~Workspace() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  std::string picture() const { return folder_ + "/mixed.pic"; }
  std::string options() const { return folder_ + "/plain.opt"; }
  bool ready() const { return ready_; }
  std::size_t bytes() const { return bytes_; }

 private:
  // Written a part at a time.
  bool WritePicture(int objects) const {
    std::mt19937 random(7);
    std::string text;
    for (int done = 0; done < objects; done += 10000) {
      Picture part{.document = PlainLatex().NewPicture};
      AppendMixed(part.objects, std::min(10000, objects - done), random);
      const std::string whole = PictureFileText(part, PlainLatex(), WriteRequest{});
      const std::size_t begin = whole.find("\\begin{picture}");
      const std::size_t from = whole.find('\n', begin) + 1;
      const std::size_t to = whole.rfind("\\end{picture}");
      if (text.empty()) text = whole.substr(0, from);
      text.append(whole, from, to - from);
    }
    text += "\\end{picture}\r\n";
    return WritePictureFile(picture(), text).ok();
  }

  std::string folder_;
  std::size_t bytes_ = 0;
  bool ready_ = false;
};

void Recompile(benchmark::State& state) {
  const Workspace workspace(static_cast<int>(state.range(0)));
  if (!workspace.ready()) {
    state.SkipWithError("the picture or its options could not be written");
    return;
  }
  const char* other = std::getenv("PONDRA_RECOMPILE_PROGRAM");
  const std::string program = other != nullptr ? other : PONDRA_PROGRAM;
  const std::string options = workspace.options();
  const std::string picture = workspace.picture();
  long peakKilobytes = 0;
  // A forked child starts with the benchmark's resident memory, which counts in the
  // program's peak; what earlier benchmarks freed goes back to the system first. (A
  // spawned child shares the benchmark's memory until it runs the program, and would
  // count the benchmark's own peak instead.)
  malloc_trim(0);
  for (auto _ : state) {
    const pid_t child = fork();
    if (child == 0) {
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      execl(program.c_str(), program.c_str(), "--recompile", "--options", options.c_str(), picture.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the recompile failed");
    peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * workspace.bytes()));
  state.counters["peak_MB"] = static_cast<double>(peakKilobytes) / 1024.0;
  state.counters["peak_bytes_per_object"] = static_cast<double>(peakKilobytes) * 1024.0 / state.range(0);
}

BENCHMARK(Recompile)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
}  // namespace pondra
