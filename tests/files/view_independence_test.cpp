// The same picture always writes the same file: a Bezier vector's arrowhead is worked out
// on the start-up view's grid, whatever zoom the editor shows or the options file of the
// batch command holds; only the header's %\zoom line, which records the view for the
// next load, follows the zoom.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/batch_recompile.h"
#include "options/options_file.h"
#include "support/picture_samples.h"

namespace pondra {
namespace {

namespace fs = std::filesystem;

// A curve that ends almost level after a long flat run: at zoom 0.05 its last dots fall
// on one row, at zoom 1 and 40 they rise; its arrowhead is the start-up view's at every zoom.
constexpr const char* kBezierVector =
    "%\\bezvec{100}(0.00,0.00)(30.00,0.00)(30.00,2.00)\r\n\\put(30.00,2.00){\\vector(1,1){0.2}}\r\n"
    "\\emline{0.00}{0.00}{1}{30.00}{2.00}{2}\r\n%\\end\r\n";

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines from \begin{picture} on.
std::vector<std::string> ObjectLines(const std::string& text) {
  std::vector<std::string> lines = testing::LinesOf(text);
  const auto begin = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& line) { return line.starts_with("\\begin{picture}"); });
  return std::vector<std::string>(begin, lines.end());
}

TEST(ViewIndependenceTest, TheBatchCommandWritesTheSameObjectLinesWhateverZoomItsOptionsHold) {
  const fs::path folder = fs::path(::testing::TempDir()) / "pondra_view_independence";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::vector<std::vector<std::string>> written;
  for (const Extended zoom : {0.05L, 1.0L, 40.0L}) {
    SCOPED_TRACE(static_cast<double>(zoom));
    Settings settings;
    settings.ZoomFactor = zoom;
    const std::string options = (folder / "zoom.opt").string();
    ASSERT_TRUE(WriteOptionsFile(options, settings));
    const fs::path picture = folder / "curve.pic";
    std::ofstream(picture, std::ios::binary) << "\\begin{picture}(30,2)\r\n" << kBezierVector << "\\end{picture}\r\n";
    std::ostringstream out, errors;
    ASSERT_EQ(RunBatchRecompile({"--options", options, picture.string()}, "/nonexistent/pondra", out, errors), 0)
        << errors.str();
    const std::string text = ReadWhole(picture);
    const std::vector<std::string> lines = testing::LinesOf(text);
    EXPECT_NE(std::find(lines.begin(), lines.end(), zoom == 1 ? "%\\zoom{1.00}" : zoom < 1 ? "%\\zoom{0.05}" : "%\\zoom{40.00}"),
              lines.end());
    written.push_back(ObjectLines(text));
  }
  EXPECT_EQ(written[0], written[1]);
  EXPECT_EQ(written[2], written[1]);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace pondra
