// A typeset page rendered in the program: the page stretched over the pixels asked
// for, its marks where the page has them; a file that is no PDF is said so.

#include "typesetting/pdf_page.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/child_process.h"
#include "platform/private_folder.h"

namespace pondra {
namespace {

TEST(PdfPageTest, APageIsRenderedOverThePixelsAskedFor) {
  PrivateFolder folder;
  ASSERT_TRUE(folder.Make("pondra-pdf-test-").ok());
  // A page of 40 x 20 mm, black from (5, 5) to (7, 7) mm, counted from its lower left.
  std::ofstream(folder.Path() + "/page.tex")
      << "\\pdfpagewidth=40mm \\pdfpageheight=20mm \\hoffset=-1in \\voffset=-1in \\nopagenumbers\n"
         "\\shipout\\vbox to 20mm{\\vss\\hbox{\\kern5mm\\vrule width2mm height2mm}\\kern5mm}\\end\n";
  ChildProcess tex;
  ASSERT_TRUE(tex.Start({.arguments = {"pdftex", "-interaction=nonstopmode", "page.tex"},
                         .folder = folder.Path(),
                         .outputFile = folder.Path() + "/tex.out"})
                  .ok());
  std::optional<int> status;
  for (int tries = 0; tries < 6000 && !status; ++tries) {
    status = tex.Ended();
    if (!status) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(status, 0);
  GreyImage image;
  // Four pixels a millimetre.
  ASSERT_TRUE(RenderFirstPage(folder.Path() + "/page.pdf", 160, 80, image).ok());
  ASSERT_EQ(image.width, 160);
  ASSERT_EQ(image.height, 80);
  EXPECT_LT(image.At(24, 80 - 24), 64);   // the mark's middle, (6, 6) mm
  EXPECT_GT(image.At(36, 80 - 24), 192);  // beside it, (9, 6) mm
  EXPECT_GT(image.At(24, 80 - 36), 192);  // above it
  EXPECT_GT(image.At(2, 2), 192);

  std::ofstream(folder.Path() + "/not.pdf") << "plain text\n";
  const Result refused = RenderFirstPage(folder.Path() + "/not.pdf", 10, 10, image);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(CauseOf(refused.failure()), "not a PDF file");
}

}  // namespace
}  // namespace pondra
