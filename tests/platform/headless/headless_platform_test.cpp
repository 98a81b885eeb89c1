/*
 * Drives HeadlessPlatform from an in-memory event script and checks how each line reaches the
 * editor's input calls. Key lines are fed as KeyPressed polls read them. Motion, at and click
 * lines wait until a position or release read takes them in. Wait lines and Delay advance a
 * virtual clock. The fixture captures the text screen and the error output in string streams.
 * Death tests instead send errors to the real stderr so EXPECT_EXIT can match them when the script
 * runs out or holds a bad line.
 */
#include "platform/headless/headless_platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/png_file.h"

namespace pondra {
namespace {

// A headless platform fed from a string, with the text screen and errors captured.
class HeadlessTest : public ::testing::Test {
 protected:
  std::istringstream script;
  std::istringstream textIn;
  std::ostringstream textOut;
  std::ostringstream errors;
  std::unique_ptr<HeadlessPlatform> platform;

  // Death tests tell their failures on the real standard error, where they are matched.
  bool errorsToStderr = false;

  // Builds a fresh platform over the given script text. MouseReset then puts the pointer at 8,8,
  // which the position expectations below start from; without a mouse it reports false.
  void Start(const std::string& lines, bool mouse = true, const std::string& screenshot = "") {
    script.str(lines);
    HeadlessConfig config;
    config.script = &script;
    config.screenshot = screenshot;
    config.mouseAttached = mouse;
    config.text = TextStreams{&textIn, &textOut};
    // Errors go to the captured stream unless errorsToStderr was set before this call.
    config.errors = errorsToStderr ? &std::cerr : &errors;
    platform = std::make_unique<HeadlessPlatform>(std::move(config));
    platform->MouseReset();
  }
};

TEST_F(HeadlessTest, KeysArriveOneLineAtATime) {
  Start("key a\ntype bc\nkey Up\n");
  EXPECT_TRUE(platform->KeyPressed());
  EXPECT_TRUE(platform->KeyPressed());  // asking again before reading applies nothing new
  EXPECT_EQ(platform->ReadKey(), 'a');
  EXPECT_TRUE(platform->KeyPressed());
  EXPECT_EQ(platform->ReadKey(), 'b');
  EXPECT_EQ(platform->ReadKey(), 'c');
  // An extended key such as Up comes as two reads: a 0, then its code, here 72.
  EXPECT_EQ(platform->ReadKey(), 0);
  EXPECT_EQ(platform->ReadKey(), 72);
}

TEST_F(HeadlessTest, MotionIsTakenInByAPositionRead) {
  Start("move 16 0\nmove 0 32\nkey x\n");
  EXPECT_FALSE(platform->KeyPressed());  // the first motion happens
  EXPECT_FALSE(platform->KeyPressed());  // and waits to be seen
  EXPECT_EQ(platform->MouseGetPosition().x, 8 + 16);  // eight mickeys a cell at the start
  // Vertically the 32 mickeys of the second move become only 16 units while 16 horizontal mickeys
  // gave 16. The starting vertical rate is therefore half the horizontal one.
  const MousePoint second = platform->MouseGetPosition();
  EXPECT_EQ(second.x, 24);
  EXPECT_EQ(second.y, 8 + 16);
  // The key line is reached only once both motions have been read through the position.
  EXPECT_TRUE(platform->KeyPressed());
}

TEST_F(HeadlessTest, AtMovesToACellWithinTheRanges) {
  Start("at 10 20\nat 500 500\n");
  // An at line names a cell, eight units each way, so 10 gives 80. 500,500 is then clamped to the
  // ranges' corner 800,640.
  platform->MouseSetRanges(0, 0, 800, 640);
  EXPECT_EQ(platform->MouseGetPosition().x, 80);
  const MousePoint clamped = platform->MouseGetPosition();
  EXPECT_EQ(clamped.x, 800);
  EXPECT_EQ(clamped.y, 640);
}

TEST_F(HeadlessTest, ClicksAreTakenInByCountingReleases) {
  // Cell 3,4 is 24,32 in mouse units, which the left release reports as its place.
  Start("at 3 4\nclick left\nclick right\nkey x\n");
  platform->MouseGetPosition();
  EXPECT_FALSE(platform->KeyPressed());
  EXPECT_EQ(platform->MouseReleases(MouseButton::Right).count, 0);  // the click is a left one
  const MouseReleaseCount left = platform->MouseReleases(MouseButton::Left);
  EXPECT_EQ(left.count, 1);
  EXPECT_EQ(left.lastRelease.x, 24);
  EXPECT_EQ(left.lastRelease.y, 32);
  // The right click is only taken in by this read, after the left count was taken.
  EXPECT_EQ(platform->MouseReleases(MouseButton::Right).count, 1);
  EXPECT_TRUE(platform->KeyPressed());
}

TEST_F(HeadlessTest, PressAndReleaseAreHalvesOfAClick) {
  Start("press left\nrelease left\nkey x\n");
  EXPECT_EQ(platform->MouseReleases(MouseButton::Left).count, 0);  // pressed, not yet released
  EXPECT_EQ(platform->MouseReleases(MouseButton::Left).count, 1);
  EXPECT_TRUE(platform->KeyPressed());
}

TEST_F(HeadlessTest, AScreenshotShowsTheEffectOfTheLineBefore) {
  // The editor answers each event by drawing; a screenshot line must not be taken by the
  // very read that takes the event in, before the editor could answer it.
  const std::string first = ::testing::TempDir() + "pondra_after_click.png";
  const std::string second = ::testing::TempDir() + "pondra_after_move.png";
  Start("click left\nscreenshot " + first + "\nmove 8 0\nscreenshot " + second + "\nkey x\n");
  // Driver 0, mode 0 gives a 640-wide screen, so pixel x,y is at index y*640+x in the saved PNG.
  ASSERT_EQ(platform->StartGraphics(0, 0, ""), kGraphicsOk);
  Raster& screen = platform->Graphics();
  EXPECT_FALSE(platform->KeyPressed());
  // Each pixel is drawn only if its event has arrived, as the editor would draw in reply.
  if (platform->MouseReleases(MouseButton::Left).count > 0) screen.PutPixel(1, 1, 15);
  EXPECT_FALSE(platform->KeyPressed());
  if (platform->MouseGetPosition().x == 16) screen.PutPixel(2, 2, 15);
  EXPECT_TRUE(platform->KeyPressed());
  const std::optional<IndexedImage> afterClick = ReadPng(first);
  const std::optional<IndexedImage> afterMove = ReadPng(second);
  ASSERT_TRUE(afterClick && afterMove);
  EXPECT_EQ(afterClick->pixels[640 + 1], 15);
  // Pixel 2,2 was drawn after the move, so it must be absent from the first shot. That shows the
  // shot was written before the move line was read.
  EXPECT_EQ(afterClick->pixels[2 * 640 + 2], 0);
  EXPECT_EQ(afterMove->pixels[2 * 640 + 2], 15);
  std::remove(first.c_str());
  std::remove(second.c_str());
}

TEST_F(HeadlessTest, WaitsPassOnTheVirtualClock) {
  Start("wait 1000\nkey x\n");
  // wait 1000 is one second, 100 hundredths; the later Delay(250) adds 25 more.
  const std::uint32_t start = platform->TimeOfDayHundredths();
  int polls = 0;
  while (!platform->KeyPressed()) ++polls;
  EXPECT_EQ(platform->TimeOfDayHundredths() - start, 100u);
  EXPECT_GT(polls, 1);  // time passes poll by poll, as for a person waiting
  platform->Delay(250);
  EXPECT_EQ(platform->TimeOfDayHundredths() - start, 125u);
}

TEST_F(HeadlessTest, TheClockWrapsAtMidnight) {
  Start("");
  // 100 ms before midnight is 86399900 ms, that is 8639990 hundredths. A 500 ms delay crosses
  // midnight and leaves 400 ms, that is 40.
  platform->SetMilliseconds(24ULL * 3600 * 1000 - 100);
  EXPECT_EQ(platform->TimeOfDayHundredths(), 8639990u);
  platform->Delay(500);
  EXPECT_EQ(platform->TimeOfDayHundredths(), 40u);
}

TEST_F(HeadlessTest, WithoutAMouseItsEventsPassUnseen) {
  Start("click left\nmove 5 5\nkey z\n", /*mouse=*/false);
  EXPECT_FALSE(platform->MouseReset());
  int polls = 0;
  while (!platform->KeyPressed()) ++polls;
  // Without a mouse the click and the move are each read by one poll and dropped, so exactly two
  // polls fail before the key.
  EXPECT_EQ(polls, 2);
  EXPECT_EQ(platform->ReadKey(), 'z');
}

TEST_F(HeadlessTest, EventsTheEditorIgnoresDoNotStallTheScript) {
  Start("move 3 3\nkey q\n");
  int polls = 0;
  while (!platform->KeyPressed() && polls < 100000) ++polls;
  EXPECT_EQ(platform->ReadKey(), 'q');
}

TEST_F(HeadlessTest, CloseRaisesTheFlagAndArrivesAsEsc) {
  Start("close\n");
  // The flag rises only when a poll reads the close line, and that poll also reports a key ready.
  EXPECT_FALSE(platform->CloseRequested());
  EXPECT_TRUE(platform->KeyPressed());
  EXPECT_TRUE(platform->CloseRequested());
  EXPECT_EQ(platform->ReadKey(), 27);
}

TEST_F(HeadlessTest, TextScreenReadsAndWritesLines) {
  Start("");
  // The first line ends in CR LF and the CR is dropped. A limit of 6 keeps "second", and the rest
  // of that line is not returned by the next read.
  textIn.str("first line\r\nsecond line that is long\n");
  platform->WriteLine("Warning: no mouse functions !");
  platform->Write("Enter path: ");
  EXPECT_EQ(platform->ReadLine(80), "first line");
  EXPECT_EQ(platform->ReadLine(6), "second");
  EXPECT_EQ(platform->ReadLine(80), "");  // the input is used up
  // WriteLine adds a newline and Write does not.
  EXPECT_EQ(textOut.str(), "Warning: no mouse functions !\nEnter path: ");
}

using HeadlessDeathTest = HeadlessTest;

TEST_F(HeadlessDeathTest, AUsedUpScriptEndsTheRunWithExitCodeThree) {
  // Set before Start so the child process writes its error to stderr, where EXPECT_EXIT looks.
  errorsToStderr = true;
  Start("key a\n");
  EXPECT_EQ(platform->ReadKey(), 'a');
  EXPECT_EXIT(platform->KeyPressed(), ::testing::ExitedWithCode(kExitScriptEnded),
              "script ended while waiting for input");
}

TEST_F(HeadlessDeathTest, AMalformedLineEndsTheRunWithExitCodeTwo) {
  errorsToStderr = true;
  Start("key a\nhop 3\n");
  EXPECT_EQ(platform->ReadKey(), 'a');
  EXPECT_EXIT(platform->KeyPressed(), ::testing::ExitedWithCode(kExitBadInput), "script line 2: unknown event 'hop'");
}

TEST_F(HeadlessDeathTest, ExitStepsRunAndTheFinalScreenshotIsWritten) {
  const std::string path = ::testing::TempDir() + "pondra_final.png";
  std::remove(path.c_str());
  Start("key a\n", true, path);
  // Mode 9,1 gives the 640x350 screen the screenshot is checked against. The line from 0,0 sets
  // the first pixel to colour 15.
  ASSERT_EQ(platform->StartGraphics(9, 1, ""), kGraphicsOk);
  platform->Graphics().Line(0, 0, 639, 349);
  platform->PushExitStep([&] { std::fputs("exit step ran\n", stderr); });
  EXPECT_EQ(platform->ReadKey(), 'a');
  // Ending the run calls the pushed exit step, whose output is matched on stderr, and writes the
  // final screenshot to the path given to Start.
  EXPECT_EXIT(platform->KeyPressed(), ::testing::ExitedWithCode(kExitScriptEnded), "exit step ran");
  const std::optional<IndexedImage> image = ReadPng(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 640);
  EXPECT_EQ(image->height, 350);
  EXPECT_EQ(image->pixels[0], 15);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace pondra
