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
  stage.editor->picture.objects.emplace_back();
  stage.editor->pictureSaved = false;
  QuitProgram(*stage.editor);  // returns: the user declined
  EXPECT_EQ(log, (std::vector<std::string>{"Picture not saved!", "Quit anyway [y/n]?"}));
  EXPECT_EQ(stage.editor->picture.objects.size(), 1u);
  EXPECT_EQ(stage.editor->messageRow, 0);  // the message area was cleared
}

TEST(MainMenuDeathTest, QuitWithUnsavedChangesAnsweredYesEnds) {
  testing::EditorStage stage("key Y\n");
  StartUp(*stage.editor);
  stage.editor->pictureSaved = false;
  EXPECT_EXIT(QuitProgram(*stage.editor), ::testing::ExitedWithCode(0), "");
}

TEST(MainMenuDeathTest, QuitWithASavedPictureEndsAtOnce) {
  testing::EditorStage stage("");  // no input: any question would end the script with 3
  StartUp(*stage.editor);
  EXPECT_EXIT(QuitProgram(*stage.editor), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace pondra
