#include "app/main_menu.h"

#include <gtest/gtest.h>

#include "app/start_up.h"
#include "support/editor_fixture.h"

namespace pondra {
namespace {

void RecordTexts(testing::EditorStage& stage, std::vector<std::string>& log) {
  stage.platform->Graphics().SetTextObserver(
      [&](int, int, int, std::string_view text) { log.emplace_back(text); });
}

TEST(MainMenuTest, QuitWithUnsavedChangesAnsweredNoReturnsWithThePicture) {
  testing::EditorStage stage("key n\n");
  StartUp(*stage.editor);
  std::vector<std::string> log;
  RecordTexts(stage, log);
  {
    const StepScope step(*stage.editor, "Draw");
    AddObject(*stage.editor, PictureObject{});
  }
  stage.editor->pictureSaved = false;
  QuitProgram(*stage.editor);  // returns: the user declined
  EXPECT_EQ(log, (std::vector<std::string>{"Picture not saved!", "Quit anyway [y/n]?"}));
  EXPECT_EQ(stage.editor->picture->objects.size(), 1u);
  EXPECT_EQ(stage.editor->messageRow, 0);  // the message area was cleared
}

// Quit confirmed ends the main loop with exit code 0, which main returns: nothing is
// left to a process end from deep inside a command.
TEST(MainMenuTest, QuitWithUnsavedChangesAnsweredYesEndsTheMainLoop) {
  testing::EditorStage stage("key Y\n");
  StartUp(*stage.editor);
  stage.editor->pictureSaved = false;
  QuitProgram(*stage.editor);
  EXPECT_TRUE(stage.editor->quit);
  EXPECT_EQ(MainLoop(*stage.editor), 0);
}

TEST(MainMenuTest, QuitWithASavedPictureEndsAtOnce) {
  testing::EditorStage stage("");  // no input: any question would end the script with 3
  StartUp(*stage.editor);
  QuitProgram(*stage.editor);
  EXPECT_TRUE(stage.editor->quit);
  EXPECT_EQ(MainLoop(*stage.editor), 0);
}

}  // namespace
}  // namespace pondra
