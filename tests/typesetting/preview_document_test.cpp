// The preview's document, typeset by pdflatex and rendered by pdftoppm: the page is the
// view's window on the picture, and a filled box lands on the pixels where the view
// shows it, whatever the window's origin.

#include "typesetting/preview_document.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/child_process.h"
#include "platform/private_folder.h"

namespace pondra {
namespace {

struct Page {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> grey;
  bool Dark(int x, int y) const { return grey[static_cast<std::size_t>(y * width + x)] < 128; }
};

// Runs a program in the folder to its end.
int RunToItsEnd(const std::string& folder, std::vector<std::string> arguments) {
  ChildProcess child;
  if (!child.Start({.arguments = std::move(arguments), .folder = folder, .outputFile = folder + "/run.log"}).ok()) {
    return -1;
  }
  for (int tries = 0; tries < 6000; ++tries) {
    if (const std::optional<int> status = child.Ended()) return *status;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -2;
}

Page ReadPgm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maximum = 0;
  Page page;
  in >> magic >> page.width >> page.height >> maximum;
  in.get();
  page.grey.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return page;
}

TEST(PreviewDocumentTest, ThePictureLandsWhereTheViewShowsIt) {
  // A 2 x 2 filled box at (5, 5), in millimetres; rendered at 4 pixels a millimetre.
  const std::string picture =
      "\\unitlength 1mm\r\n\\begin{picture}(20,10)\r\n\\put(5,5){\\rule{2\\unitlength}{2\\unitlength}}\r\n"
      "\\end{picture}\r\n";
  struct Case {
    const char* name;
    PreviewWindow window;
  };
  const Case cases[] = {
      {"the window from the origin", {0, 0, 40, 20}},
      {"a window moved off the origin", {-10, 3, 30, 23}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrivateFolder folder;
    ASSERT_TRUE(folder.Make("pondra-preview-test-").ok());
    std::filesystem::copy_file(std::string(PONDRA_TEST_DATA) + "/../tex/pondra.sty", folder.Path() + "/pondra.sty");
    std::ofstream(folder.Path() + "/picture.tex", std::ios::binary) << picture;
    std::ofstream(folder.Path() + "/preview.tex", std::ios::binary)
        << PreviewDocument(c.window, 0, 0, "picture.tex");
    ASSERT_EQ(RunToItsEnd(folder.Path(), {"pdflatex", "-interaction=nonstopmode", "-halt-on-error", "preview.tex"}), 0)
        << std::ifstream(folder.Path() + "/preview.log").rdbuf();
    const std::vector<std::string> render = {"pdftoppm", "-r", "101.6", "-gray", "-singlefile", "preview.pdf", "page"};
    ASSERT_EQ(RunToItsEnd(folder.Path(), render), 0);
    const Page page = ReadPgm(folder.Path() + "/page.pgm");
    // 40 x 20 mm; the renderer may round a last part-pixel up.
    ASSERT_NEAR(page.width, 160, 1);
    ASSERT_NEAR(page.height, 80, 1);
    // The box's middle, (6, 6), and a point beside it, (9, 6), as the view maps them.
    const auto column = [&](Extended x) { return static_cast<int>((x - c.window.left) * 4); };
    const auto row = [&](Extended y) { return static_cast<int>((c.window.top - y) * 4); };
    EXPECT_TRUE(page.Dark(column(6), row(6)));
    EXPECT_FALSE(page.Dark(column(9), row(6)));
    EXPECT_FALSE(page.Dark(column(6), row(9)));
    EXPECT_TRUE(page.Dark(column(5) + 1, row(5) - 1));  // just inside its lower-left corner
    EXPECT_FALSE(page.Dark(column(5) - 2, row(5) + 2));
  }
}

}  // namespace
}  // namespace pondra
