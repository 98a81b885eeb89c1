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
#include "typesetting/preview_typesetting.h"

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

// In each output mode's header (emTeX's \special line is followed by a line end, which
// TeX reads as a space), with each engine the editor may run, and at the zooms of 0.1, 1
// and 4: the page is rendered at 160 x 80 pixels, whatever part of the picture its window
// covers.
TEST(PreviewDocumentTest, ThePictureLandsWhereTheViewShowsIt) {
  struct Header {
    const char* mode;
    std::string lines;
  };
  const Header headers[] = {
      {"LaTeX", "\\unitlength 1mm\r\n\\linethickness{0.4pt}\r\n\\begin{picture}(20,10)\r\n"},
      {"emTeX",
       "\\special{em:linewidth 0.4pt}\r\n\\unitlength 1mm\r\n\\linethickness{0.4pt}\r\n\\begin{picture}(20,10)\r\n"},
      {"pict2e", "\\unitlength 1mm\r\n\\linethickness{0.4pt}\r\n\\begin{picture}(20,10)(0,0)\r\n"},
  };
  struct Window {
    const char* name;
    PreviewWindow window;  // at zoom 1: 40 x 20 mm, four pixels a millimetre
  };
  const Window windows[] = {
      {"the window from the origin", {0, 0, 40, 20}},
      {"a window moved off the origin", {-10, 3, 30, 23}},
  };
  struct Run {
    const char* engine;
    Extended zoom;
  };
  const Run runs[] = {{"pdflatex", 1}, {"lualatex", 1}, {"xelatex", 1}, {"pdflatex", 0.1L}, {"pdflatex", 4}};
  for (const Run& run : runs) {
    // A filled box of 8 x 8 pixels with its lower-left corner 20 pixels right of and
    // above the window's own at zoom 1, everything scaled with the zoom.
    const Extended unit = 1 / run.zoom;
    const std::string objects = "\\put(" + std::to_string(5 * unit) + "," + std::to_string(5 * unit) +
                                "){\\rule{" + std::to_string(2 * unit) + "\\unitlength}{" +
                                std::to_string(2 * unit) + "\\unitlength}}\r\n\\end{picture}\r\n";
    for (const Header& header : headers) {
      for (const Window& w : windows) {
        SCOPED_TRACE(std::string(run.engine) + ", zoom " + std::to_string(run.zoom) + ", " + header.mode + ", " +
                     w.name);
        const PreviewWindow window{w.window.left * unit, w.window.bottom * unit, w.window.right * unit,
                                   w.window.top * unit};
        PrivateFolder folder;
        ASSERT_TRUE(folder.Make("pondra-preview-test-").ok());
        std::filesystem::copy_file(std::string(PONDRA_TEST_DATA) + "/../tex/pondra.sty",
                                   folder.Path() + "/pondra.sty");
        std::ofstream(folder.Path() + "/picture.tex", std::ios::binary) << header.lines << objects;
        std::ofstream(folder.Path() + "/preview.tex", std::ios::binary)
            << PreviewDocument(window, 0, 0, "picture.tex");
        ASSERT_EQ(RunToItsEnd(folder.Path(), EngineArguments(run.engine, "preview.tex")), 0)
            << std::ifstream(folder.Path() + "/preview.log").rdbuf();
        const std::vector<std::string> render = {"pdftoppm",    "-scale-to-x", "160",  "-scale-to-y", "80",
                                                 "-gray",       "-singlefile", "preview.pdf", "page"};
        ASSERT_EQ(RunToItsEnd(folder.Path(), render), 0);
        const Page page = ReadPgm(folder.Path() + "/page.pgm");
        ASSERT_EQ(page.width, 160);
        ASSERT_EQ(page.height, 80);
        // The box's middle, (6, 6), and points beside it, as the view maps them; its
        // lower-left corner within a pixel.
        const auto column = [&](Extended x) { return static_cast<int>((x * unit - window.left) * 4 * run.zoom); };
        const auto row = [&](Extended y) { return static_cast<int>((window.top - y * unit) * 4 * run.zoom); };
        EXPECT_TRUE(page.Dark(column(6), row(6)));
        EXPECT_FALSE(page.Dark(column(9), row(6)));
        EXPECT_FALSE(page.Dark(column(6), row(9)));
        EXPECT_TRUE(page.Dark(column(5) + 1, row(5) - 1));
        EXPECT_FALSE(page.Dark(column(5) - 2, row(5) + 2));
        EXPECT_FALSE(page.Dark(column(5) - 2, row(6)));
        EXPECT_FALSE(page.Dark(column(6), row(5) + 2));
      }
    }
  }
}

}  // namespace
}  // namespace pondra
