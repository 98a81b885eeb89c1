// Where the start-up finds its settings and where Save Options then writes, with the
// user's configuration folder in a scratch folder and a machine that says what the user
// may write (the tests run as root, who may write anything).

#include "app/start_up.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/main_menu.h"
#include "draw/draw_menu.h"
#include "editor/editor.h"
#include "history/picture_history.h"
#include "options/options_file.h"
#include "options/options_menu.h"
#include "options/output_mode.h"
#include "platform/headless/headless_platform.h"
#include "support/session_script.h"

namespace pondra {
namespace {

namespace fs = std::filesystem;

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A machine on which the user may write nothing in the folder given, which root could.
class ReadOnlyFolder : public HeadlessPlatform {
 public:
  ReadOnlyFolder(HeadlessConfig config, std::string folder)
      : HeadlessPlatform(std::move(config)), folder_(std::move(folder)) {}
  bool MayWriteFile(const std::string& path) const override {
    return path.rfind(folder_, 0) != 0 && HeadlessPlatform::MayWriteFile(path);
  }

 private:
  std::string folder_;
};

class StartUpSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("pondra-start-" + std::to_string(getpid()));
    fs::create_directories(root_ / "work");
    fs::create_directories(root_ / "bin");
    previous_ = fs::current_path();
    fs::current_path(root_ / "work");
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(root_);
  }

  // An editor of the program ROOT/bin/pondra run with the script, on a machine where the
  // user may not write in the folder given (the program's, unless another is named).
  Editor& Start(const std::string& script, const std::string& readOnly = "bin") {
    script_.str(script);
    HeadlessConfig config;
    config.script = &script_;
    config.text = TextStreams{&in_, &out_};
    config.errors = &errors_;
    platform_ = std::make_unique<ReadOnlyFolder>(std::move(config), (root_ / readOnly).string());
    editor_ = std::make_unique<Editor>(*platform_, std::vector<std::string>{}, (root_ / "bin" / "pondra").string());
    return *editor_;
  }

  std::string UserFile() const { return (root_ / "config" / "pondra" / "pondra.opt").string(); }

  fs::path root_;
  fs::path previous_;
  std::istringstream script_;
  std::istringstream in_;
  std::ostringstream out_;
  std::ostringstream errors_;
  std::unique_ptr<ReadOnlyFolder> platform_;
  std::unique_ptr<Editor> editor_;
};

// No options file anywhere and a program folder the user may not write: Save Options
// proposes the user's file and makes its folder; the next start finds it.
TEST_F(StartUpSettingsTest, SaveOptionsWritesTheUsersFileWhereTheProgramsFolderIsNotTheirs) {
  Editor& editor = Start(testing::Choose(OptionsMenuEntries(), "Save Options") + "key Enter\nkey Esc\n");
  StartUp(editor);
  EXPECT_EQ(editor.optionsFileName, UserFile());
  EXPECT_FALSE(fs::exists(root_ / "config"));
  // The picture's document is what Save Options writes as the one a new picture has.
  {
    const StepScope step(editor, "Unitlength");
    ChangeDocument(editor).UnitLength = "7mm";
  }
  OptionsMenu(editor);
  ASSERT_TRUE(fs::exists(UserFile()));

  Editor& again = Start("");
  StartUp(again);
  EXPECT_EQ(again.settings.NewPicture.UnitLength, "7mm");
  EXPECT_EQ(again.optionsFileName, UserFile());
}

// A build tree, or a copy of one's own: the file goes beside the program.
TEST_F(StartUpSettingsTest, SaveOptionsProposesTheProgramsFolderWhereTheUserMayWrite) {
  Editor& editor = Start("", "elsewhere");
  StartUp(editor);
  EXPECT_EQ(editor.optionsFileName, (root_ / "bin" / "pondra.opt").string());
}

// --options names the file to start with; --mode wins over the mode it holds.
TEST_F(StartUpSettingsTest, TheCommandLinesOptionsFileAndModeWinOverTheSearch) {
  Settings named;
  named.NewPicture.UnitLength = "3mm";
  named.NewPicture.Mode = OutputMode::Latex;
  ASSERT_TRUE(WriteOptionsFile("named.opt", named));
  fs::create_directories(root_ / "config" / "pondra");
  ASSERT_TRUE(WriteOptionsFile(UserFile(), Settings{}));
  Editor& editor = Start("");
  editor.startOptionsFile = "named.opt";
  editor.startMode = OutputMode::Pict2e;
  StartUp(editor);
  EXPECT_EQ(editor.settings.NewPicture.UnitLength, "3mm");
  EXPECT_EQ(editor.picture->document.Mode, OutputMode::Pict2e);
  EXPECT_EQ(editor.optionsFileName, (root_ / "work" / "named.opt").string());
}

// A state folder the user cannot write is said once, at the start; editing goes on, and
// no recovery file is tried while the picture has unsaved changes.
TEST_F(StartUpSettingsTest, AStateFolderTheUserCannotWriteIsSaidOnceAndEditingGoesOn) {
  Editor& editor = Start("key Enter\n" + testing::kChooseDraw + testing::Choose(DrawMenuEntries(), "Line") +
                             testing::Click(10, 10) + testing::Click(40, 10) + "key Esc\nkey Esc\nwait 60000\nkey Esc\n",
                         "state");
  std::ostringstream log;
  platform_->LogTextTo(&log);
  editor.recoveryFolder = (root_ / "state").string();
  StartUp(editor);
  RunMenu(editor, Menu{.entries = MainMenuEntries().first(1)});
  EXPECT_EQ(editor.picture->objects.size(), 1u);
  EXPECT_FALSE(editor.recovery.lock);
  EXPECT_EQ(Occurrences(log.str(), "No recovery file:"), 1);
  EXPECT_NE(log.str().find("cannot write " + (root_ / "state").string()), std::string::npos);
  EXPECT_FALSE(fs::exists(root_ / "state") && !fs::is_empty(root_ / "state"));
}

}  // namespace
}  // namespace pondra
