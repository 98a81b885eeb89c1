// The questions before a load or a recompile, and the macro form of the loader, driven
// in the editor itself.

#include "files/picture_load.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "files/recompile.h"
#include "latex/picture_box.h"
#include "support/editor_fixture.h"
#include "support/picture_samples.h"

namespace pondra {
namespace {

// Keys that empty the file-name prompt proposing the name, then type the answer.
std::string Answer(const std::string& proposal, const std::string& answer) {
  // One Delete per character of the proposal clears the prompt: a 12-character proposal gets 12
  // Deletes before the answer is typed and Enter pressed.
  std::string keys;
  for (std::size_t i = 0; i < proposal.size(); ++i) keys += "key Delete\n";
  return keys + "type " + answer + "\nkey Enter\n";
}

class LoadQuestionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so the name must be a writable array; a failure fails
    // SetUp.
    char name[] = "/tmp/pondra_load_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    // One text "one" at (1, 2) with CRLF line ends; the load and macro tests read it back.
    std::ofstream(folder_ + "/one.pic", std::ios::binary)
        << "\\unitlength 1mm\r\n\\begin{picture}(5,5)\r\n\\put(1,2){\\makebox(0,0)[cc]{one}}\r\n\\end{picture}\r\n";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A started editor holding one unsaved object, the picture last named one.pic.
  void Start(testing::EditorStage& stage) {
    // The added object, inside its own step, gives the picture an unsaved change for the questions
    // to guard.
    StartUp(*stage.editor);
    {
      const StepScope step(*stage.editor, "Text");
      AddObject(*stage.editor, testing::TextObject(7, 7, "unsaved"));
    }
    stage.editor->pictureFileName = folder_ + "/one.pic";
    // Every text the graphics layer draws is recorded, so Shown can tell which prompts appeared.
    stage.platform->Graphics().SetTextObserver(
        [this](int, int, int, std::string_view text) { shown_.emplace_back(text); });
  }

  bool Shown(const std::string& text) const { return std::find(shown_.begin(), shown_.end(), text) != shown_.end(); }

  std::string folder_;
  std::vector<std::string> shown_;
};

TEST_F(LoadQuestionsTest, LoadWithUnsavedChangesAnsweredNoChangesNothing) {
  // The scripted key answers the unsaved-changes question with n.
  testing::EditorStage stage("key n\n");
  Start(stage);
  // Declining returns false, and "Filename:" must never appear, so the name prompt was not opened.
  EXPECT_FALSE(LoadCommand(*stage.editor, FileKind::Picture));
  EXPECT_TRUE(Shown("Picture not saved!"));
  EXPECT_TRUE(Shown("Load anyway [y/n]?"));
  EXPECT_FALSE(Shown("Filename:"));
  ASSERT_EQ(stage.editor->picture->objects.size(), 1u);
  EXPECT_EQ(stage.editor->picture->objects[0].As<Text>().text, "unsaved");
  EXPECT_FALSE(stage.editor->pictureSaved);
}

TEST_F(LoadQuestionsTest, LoadWithUnsavedChangesAnsweredYesReplacesThePicture) {
  // y answers the question; the file-name prompt then proposes the folder's *.pic pattern, which
  // Answer clears before typing one.pic.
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
  // Recompile asks its own question; answering n leaves the unsaved object and the unsaved state
  // as they were.
  Recompile(*stage.editor);
  EXPECT_TRUE(Shown("Recompile anyway [y/n]?"));
  EXPECT_FALSE(Shown("Filename:"));
  EXPECT_EQ(stage.editor->picture->objects[0].As<Text>().text, "unsaved");
  EXPECT_FALSE(stage.editor->pictureSaved);
}

// A macro joins the picture at the view origin, picked, and leaves it unsaved; it asks
// nothing about unsaved changes and reads no companion options file.
TEST_F(LoadQuestionsTest, MacroJoinsThePictureAtTheViewOrigin) {
  // An options file beside one.pic; the unchanged PictureDirectory below shows the macro load did
  // not read it.
  std::ofstream(folder_ + "/one.opt", std::ios::binary) << std::string(484, '\x01');
  testing::EditorStage stage(Answer(folder_ + "/*.mac", folder_ + "/one.pic"));
  Start(stage);
  stage.editor->macroFileName = folder_ + "/last.mac";
  // With the view origin at (10, 20), the text written at (1, 2) joins at (11, 22).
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
  // The macro name becomes the answered path, though it ends in .pic.
  EXPECT_EQ(stage.editor->macroFileName, folder_ + "/one.pic");
  EXPECT_EQ(stage.editor->settings.PictureDirectory, before.PictureDirectory);
  EXPECT_FALSE(Shown("Load anyway [y/n]?"));
}

// A picture of which nothing would be seen at the view it comes with opens where all of
// it is; one in view keeps the view.
TEST(LoadViewTest, APictureOutOfViewOpensWhole) {
  // fitted says whether loading must change the view to show the whole picture.
  struct Case {
    const char* name;
    std::string file;
    bool fitted;
  };
  const Case cases[] = {
      {"fig2dev's, at 4144sp", "@sessions/inputs/real/pstex_t.tex", true},
      {"in negative coordinates",
       "\\unitlength 1mm\r\n\\begin{picture}(100,60)(-900,-700)\r\n\\put(-850,-650){\\circle{20}}\r\n"
       "\\put(-820,-690){\\framebox(40,30)[cc]{far}}\r\n\\end{picture}\r\n",
       true},
      {"in view", "\\unitlength 1mm\r\n\\begin{picture}(50,50)\r\n\\put(10,10){\\circle{8}}\r\n\\end{picture}\r\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    char name[] = "/tmp/pondra_load_view_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::string path = std::string(name) + "/picture.tex";
    // A leading '@' names a file under the test data to copy; any other text is written as the
    // file itself.
    if (c.file.starts_with('@')) {
      std::filesystem::copy_file(std::string(PONDRA_TEST_DATA) + "/" + c.file.substr(1), path);
    } else {
      std::ofstream(path, std::ios::binary) << c.file;
    }
    testing::EditorStage stage;
    Editor& editor = *stage.editor;
    StartUp(editor);
    const ViewState start = editor.view;
    ASSERT_TRUE(LoadFile(editor, path, LoadOptions{}));
    // The folder is removed right after the load; the checks below use only the editor.
    std::filesystem::remove_all(name);
    // A change of either the X origin or the X scale counts as fitting the view.
    EXPECT_EQ(editor.view.originX != start.originX || editor.view.scaleX != start.scaleX, c.fitted);
    // Every object that has bounds must lie inside the window from the view's origin to its
    // limits; objects without bounds are skipped.
    const Rectangle window{.low = {editor.view.originX, editor.view.originY},
                           .high = {editor.view.limitX, editor.view.limitY}};
    for (const PictureObject& object : editor.picture->objects) {
      if (const std::optional<Rectangle> bounds = Bounds(object)) {
        EXPECT_TRUE(window.Holds(*bounds));
      }
    }
  }
}

}  // namespace
}  // namespace pondra
