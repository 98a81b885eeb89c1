// The questions before a load or a recompile, and the macro form of the loader, driven
// in the editor itself.

#include "files/picture_load.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "files/recompile.h"
#include "support/editor_fixture.h"
#include "support/picture_samples.h"

namespace pondra {
namespace {

// Keys that empty the file-name prompt proposing the name, then type the answer.
std::string Answer(const std::string& proposal, const std::string& answer) {
  std::string keys;
  for (std::size_t i = 0; i < proposal.size(); ++i) keys += "key Delete\n";
  return keys + "type " + answer + "\nkey Enter\n";
}

class LoadQuestionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/pondra_load_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    std::ofstream(folder_ + "/one.pic", std::ios::binary)
        << "\\unitlength 1mm\r\n\\begin{picture}(5,5)\r\n\\put(1,2){\\makebox(0,0)[cc]{one}}\r\n\\end{picture}\r\n";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A started editor holding one unsaved object, the picture last named one.pic.
  void Start(testing::EditorStage& stage) {
    StartUp(*stage.editor);
    {
      const StepScope step(*stage.editor, "Text");
      AddObject(*stage.editor, testing::TextObject(7, 7, "unsaved"));
    }
    stage.editor->pictureFileName = folder_ + "/one.pic";
    stage.platform->Graphics().SetTextObserver(
        [this](int, int, int, std::string_view text) { shown_.emplace_back(text); });
  }

  bool Shown(const std::string& text) const { return std::find(shown_.begin(), shown_.end(), text) != shown_.end(); }

  std::string folder_;
  std::vector<std::string> shown_;
};

TEST_F(LoadQuestionsTest, LoadWithUnsavedChangesAnsweredNoChangesNothing) {
  testing::EditorStage stage("key n\n");
  Start(stage);
  EXPECT_FALSE(LoadCommand(*stage.editor, FileKind::Picture));
  EXPECT_TRUE(Shown("Picture not saved!"));
  EXPECT_TRUE(Shown("Load anyway [y/n]?"));
  EXPECT_FALSE(Shown("Filename:"));
  ASSERT_EQ(stage.editor->picture->objects.size(), 1u);
  EXPECT_EQ(stage.editor->picture->objects[0].As<Text>().text, "unsaved");
  EXPECT_FALSE(stage.editor->pictureSaved);
}

TEST_F(LoadQuestionsTest, LoadWithUnsavedChangesAnsweredYesReplacesThePicture) {
  testing::EditorStage stage("key y\n" + Answer(folder_ + "/*.pic", folder_ + "/one.pic"));
  Start(stage);
  EXPECT_TRUE(LoadCommand(*stage.editor, FileKind::Picture));
  ASSERT_EQ(stage.editor->picture->objects.size(), 1u);
  EXPECT_EQ(stage.editor->picture->objects[0].As<Text>().text, "one");
  EXPECT_TRUE(stage.editor->pictureSaved);
  EXPECT_EQ(stage.editor->pictureFileName, folder_ + "/one.pic");
  EXPECT_EQ(stage.editor->optionsFileName, folder_ + "/one.opt");  // Save Options proposes it
}

TEST_F(LoadQuestionsTest, RecompileWithUnsavedChangesAnsweredNoChangesNothing) {
  testing::EditorStage stage("key n\n");
  Start(stage);
  Recompile(*stage.editor);
  EXPECT_TRUE(Shown("Recompile anyway [y/n]?"));
  EXPECT_FALSE(Shown("Filename:"));
  EXPECT_EQ(stage.editor->picture->objects[0].As<Text>().text, "unsaved");
  EXPECT_FALSE(stage.editor->pictureSaved);
}

// A macro joins the picture at the view origin, picked, and leaves it unsaved; it asks
// nothing about unsaved changes and reads no companion options file.
TEST_F(LoadQuestionsTest, MacroJoinsThePictureAtTheViewOrigin) {
  std::ofstream(folder_ + "/one.opt", std::ios::binary) << std::string(484, '\x01');
  testing::EditorStage stage(Answer(folder_ + "/*.mac", folder_ + "/one.pic"));
  Start(stage);
  stage.editor->macroFileName = folder_ + "/last.mac";
  stage.editor->view.originX = 10;
  stage.editor->view.originY = 20;
  const Settings before = stage.editor->settings;
  {
    const StepScope step(*stage.editor, "Load Macro");
    EXPECT_TRUE(LoadCommand(*stage.editor, FileKind::Macro));
  }
  ASSERT_EQ(stage.editor->picture->objects.size(), 2u);
  EXPECT_EQ(stage.editor->picture->objects[0].As<Text>().text, "unsaved");
  const PictureObject& joined = stage.editor->picture->objects[1];
  EXPECT_EQ(joined.As<Text>().text, "one");
  EXPECT_EQ(joined.As<Text>().at.x, 11);
  EXPECT_EQ(joined.As<Text>().at.y, 22);
  EXPECT_TRUE(stage.editor->picture.Picked(1));
  EXPECT_FALSE(stage.editor->pictureSaved);
  EXPECT_EQ(stage.editor->macroFileName, folder_ + "/one.pic");
  EXPECT_EQ(stage.editor->settings.PictureDirectory, before.PictureDirectory);
  EXPECT_FALSE(Shown("Load anyway [y/n]?"));
}

}  // namespace
}  // namespace pondra
