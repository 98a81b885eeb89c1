/*
 * Checks that ParseLaunchOptions splits a command line into the headless platform's options and
 * the arguments left for the editor, and that it refuses unknown or incomplete options.
 */
#include "platform/launch_options.h"

#include <gtest/gtest.h>

namespace pondra {
namespace {

TEST(LaunchOptionsTest, HeadlessOptionsAndEditorArguments) {
  // Single-dash arguments and file names pass through to editorArguments in their given order,
  // even when mixed among the launcher's own options.
  const ParsedLaunch parsed = ParseLaunchOptions(
      {"--headless", "--script", "s.txt", "-g9,1", "--screenshot", "o.png", "--log", "l.txt", "--no-mouse", "a.pic",
       "-g3", "-G9", "-x"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.headless);
  EXPECT_EQ(parsed.options.script, "s.txt");
  EXPECT_EQ(parsed.options.screenshot, "o.png");
  EXPECT_EQ(parsed.options.log, "l.txt");
  EXPECT_TRUE(parsed.options.noMouse);
  EXPECT_EQ(parsed.options.editorArguments, (std::vector<std::string>{"-g9,1", "a.pic", "-g3", "-G9", "-x"}));
}

TEST(LaunchOptionsTest, BadCommandLinesAreRefused) {
  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  };
  // --script, --screenshot and --desktop-pointer are accepted only with --headless, while
  // --captured-mouse is refused with it. An unknown double-dash option is refused outright.
  const Case cases[] = {
      {{"--fast"}, "unknown option --fast"},
      {{"--headless", "--script"}, "--script needs a value"},
      {{"--headless", "--screenshot", ""}, "--screenshot needs a file name"},
      {{"--script", "s.txt"}, "--script, --screenshot and --desktop-pointer need --headless"},
      {{"--screenshot", "o.png"}, "--script, --screenshot and --desktop-pointer need --headless"},
      {{"--desktop-pointer"}, "--script, --screenshot and --desktop-pointer need --headless"},
      {{"--headless", "--captured-mouse"}, "--captured-mouse is the window's"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLaunchOptions(c.arguments).error, c.error);
}

}  // namespace
}  // namespace pondra
