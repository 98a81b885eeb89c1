/*
 * Checks InitScreen on a headless platform whose driver file lies only in "/drivers". When
 * starting graphics fails for lack of a driver file, InitScreen prints the error and a question to
 * the text output and retries with each typed directory; an empty answer, or any other failure,
 * ends the program with exit code 1. After a good start, the layout's saved images and the frame
 * drawn on the screen are checked.
 */
#include "screen/graphics_screen.h"

#include <gtest/gtest.h>

#include <sstream>

#include "editor/editor.h"
#include "platform/headless/headless_platform.h"

namespace pondra {
namespace {

// A machine whose driver file is only found in one directory.
class DriverDirectoryPlatform : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  // Records every directory tried and fails with kDriverFileNotFound everywhere but "/drivers",
  // where the headless start runs as usual.
  int StartGraphics(int driver, int mode, std::string_view directory) override {
    directories.emplace_back(directory);
    if (directory != "/drivers") return kDriverFileNotFound;
    return HeadlessPlatform::StartGraphics(driver, mode, directory);
  }
  std::vector<std::string> directories;
};

class GraphicsScreenTest : public ::testing::Test {
 protected:
  std::istringstream script;
  std::istringstream textIn;
  std::ostringstream textOut;
  std::ostringstream errors;

  // The typed answers go into the text input stream; the event script stays empty.
  std::unique_ptr<DriverDirectoryPlatform> MakePlatform(const std::string& typed) {
    textIn.str(typed);
    HeadlessConfig config;
    config.script = &script;
    config.text = TextStreams{&textIn, &textOut};
    config.errors = &errors;
    return std::make_unique<DriverDirectoryPlatform>(std::move(config));
  }
};

TEST_F(GraphicsScreenTest, AMissingDriverFileAsksForItsDirectoryUntilFound) {
  auto platform = MakePlatform("/wrong\n/drivers\n");
  Editor editor(*platform, {"-g9,1"}, "/nonexistent/pondra");
  InitScreen(editor);
  // The first try uses an empty directory, then each typed answer in order.
  EXPECT_EQ(platform->directories, (std::vector<std::string>{"", "/wrong", "/drivers"}));
  EXPECT_EQ(editor.settings.BgiDirectory, "/drivers");  // kept for a later Save Options
  const std::string question =
      "Graphics-Error -3: Device driver file not found\nEnter path or press RETURN to exit: ";
  // One question for each failed try: two failures, two questions.
  EXPECT_EQ(textOut.str(), question + question);
  // The layout follows the mode asked for, not the 640x480 screen used elsewhere.
  EXPECT_EQ(editor.layout.maxY, 349);  // the mode asked for on the command line
}

TEST_F(GraphicsScreenTest, AnEmptyAnswerEndsTheProgramWithExitCodeOne) {
  auto platform = MakePlatform("\n");
  Editor editor(*platform, {}, "/nonexistent/pondra");
  EXPECT_EXIT(InitScreen(editor), ::testing::ExitedWithCode(1), "");
}

TEST_F(GraphicsScreenTest, OtherFailuresEndTheProgramAtOnce) {
  auto platform = MakePlatform("/drivers\n");
  Editor editor(*platform, {"-g9,5"}, "/nonexistent/pondra");
  EXPECT_EXIT(InitScreen(editor), ::testing::ExitedWithCode(1), "");
}

TEST_F(GraphicsScreenTest, FrameAndSavedImages) {
  auto platform = MakePlatform("/drivers\n");
  Editor editor(*platform, {}, "/nonexistent/pondra");
  InitScreen(editor);
  const Raster& screen = platform->Graphics();
  const ScreenLayout& layout = editor.layout;
  EXPECT_EQ(layout.drawColor, 15);
  // The crosshair images span the drawing area: one row areaRight + 1 wide, one column areaBottom
  // + 1 tall.
  EXPECT_EQ(layout.crosshairHImage.width, layout.areaRight + 1);
  EXPECT_EQ(layout.crosshairHImage.height, 1);
  EXPECT_EQ(layout.crosshairVImage.height, layout.areaBottom + 1);
  // The dashes: two pixels set, two clear.
  const std::vector<std::uint8_t> dashes(layout.crosshairHImage.pixels.begin(),
                                         layout.crosshairHImage.pixels.begin() + 8);
  EXPECT_EQ(dashes, (std::vector<std::uint8_t>{15, 15, 0, 0, 15, 15, 0, 0}));
  EXPECT_EQ(layout.highlightImage.width, layout.maxX - 10 - (layout.panelLeft + 10) + 1);
  EXPECT_EQ(layout.highlightImage.height, 9);
  EXPECT_EQ(layout.highlightImage.pixels.front(), 15);
  // Only the frame and the two dividers are on the screen.
  int set = 0;
  for (const std::uint8_t pixel : screen.Pixels()) set += pixel != 0;
  // On 640x480 the frame is the top and bottom rows (640 each) and the side columns without their
  // corners (478 each): 2236 pixels. The dividers add 478 for the vertical one and 157 for the
  // horizontal one from x 482 to 638, which makes 2871 in all.
  const int frame = 2 * 640 + 2 * 478;
  const int dividers = 478 + (639 - 481 - 1);
  EXPECT_EQ(set, frame + dividers);
  EXPECT_EQ(screen.GetPixel(481, 100), 15);
  EXPECT_EQ(screen.GetPixel(600, 193), 15);
  EXPECT_EQ(screen.GetPixel(500, 5), 0);  // the highlight bar was XOR-ed away
}

}  // namespace
}  // namespace pondra
