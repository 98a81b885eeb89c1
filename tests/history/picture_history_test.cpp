#include "history/picture_history.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/editor_fixture.h"
#include "support/picture_samples.h"

namespace pondra {
namespace {

std::vector<std::string> Texts(const ObjectList& list) {
  std::vector<std::string> texts;
  for (const PictureObject& o : list) texts.push_back(o.As<Text>().text + (o.picked ? "*" : ""));
  return texts;
}

void Append(Editor& editor, const std::string& text, bool picked = false) {
  PictureObject object = testing::TextObject(0, 0, text);
  object.picked = picked;
  editor.picture.objects.push_back(std::move(object));
}

TEST(PictureHistoryTest, RemovedObjectsComeBackToTheirPlacesAndGoAgain) {
  struct Case {
    std::vector<std::pair<std::string, bool>> objects;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {{{"a", true}, {"b", false}, {"c", true}, {"d", false}, {"e", true}}, {"b", "d"}},
      {{{"a", true}, {"b", true}}, {}},
      {{{"a", false}, {"b", false}, {"c", true}}, {"a", "b"}},
      {{{"a", false}}, {"a"}},
  };
  for (const Case& c : cases) {
    testing::EditorStage stage;
    Editor& editor = *stage.editor;
    for (const auto& [text, picked] : c.objects) Append(editor, text, picked);
    const std::vector<std::string> before = Texts(editor.picture.objects);
    {
      const StepScope step(editor, "Delete");
      RemovePicked(editor);
    }
    EXPECT_EQ(Texts(editor.picture.objects), c.kept);
    const bool removedAny = c.kept.size() < c.objects.size();
    EXPECT_EQ(UndoStep(editor), removedAny ? std::optional<std::string>("Delete") : std::nullopt);
    EXPECT_EQ(Texts(editor.picture.objects), before);
    if (removedAny) {
      EXPECT_EQ(RedoStep(editor), "Delete");
      EXPECT_EQ(Texts(editor.picture.objects), c.kept);
    }
  }
}

// Steps of random appends, picks, edits, removals and replacements; undone one by one
// the picture passes back through every state it had, and redone forth again.
TEST(PictureHistoryTest, UndoAndRedoPassThroughEveryStateOfRandomSteps) {
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  std::mt19937 random(21);
  std::vector<Picture> states{editor.picture};
  int made = 0;
  const auto any = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
  for (int stepNumber = 0; stepNumber < 60; ++stepNumber) {
    BeginStep(editor, "step " + std::to_string(stepNumber));
    for (int operation = 0; operation < 4; ++operation) {
      ObjectList& objects = editor.picture.objects;
      switch (std::uniform_int_distribution<int>(0, 5)(random)) {
        case 0:
        case 1:
          Append(editor, "n" + std::to_string(made++));
          break;
        case 2:
          if (!objects.empty()) ChangeObject(editor, any(objects.size())).picked = true;
          break;
        case 3:
          // A command moves what it picked.
          for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i].picked) objects[i].As<Text>().text += "'";
          }
          break;
        case 4:
          RemovePicked(editor);
          break;
        case 5:
          if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
            Picture next;
            next.objects.push_back(testing::TextObject(0, 0, "r" + std::to_string(made++)));
            next.frame.headerLines.push_back("% from elsewhere");
            ReplacePicture(editor, std::move(next));
          }
          break;
      }
    }
    // Commands leave nothing picked.
    for (std::size_t i = 0; i < editor.picture.objects.size(); ++i) {
      if (editor.picture.objects[i].picked) ChangeObject(editor, i).picked = false;
    }
    EndStep(editor);
    if (editor.history.done == states.size()) states.push_back(editor.picture);
  }
  ASSERT_EQ(editor.history.done + 1, states.size());
  for (std::size_t at = states.size() - 1; at > 0; --at) {
    ASSERT_TRUE(UndoStep(editor));
    ASSERT_EQ(editor.picture, states[at - 1]) << "after undoing step " << at;
  }
  EXPECT_FALSE(UndoStep(editor));
  for (std::size_t at = 1; at < states.size(); ++at) {
    ASSERT_TRUE(RedoStep(editor));
    ASSERT_EQ(editor.picture, states[at]) << "after redoing step " << at;
  }
  EXPECT_FALSE(RedoStep(editor));
}

TEST(PictureHistoryTest, ALoadTakenBackBringsBackWhatCameWithThePicture) {
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  Append(editor, "first");
  editor.pictureFileName = "first.pic";
  editor.settings.ZoomFactor = 1;
  MarkSaved(editor);
  {
    const StepScope step(editor, "Load");
    const LoadContext before{editor.settings, editor.view, editor.pictureFileName, editor.optionsFileName};
    editor.settings.ZoomFactor = 2;
    editor.view.scaleX = 6;
    editor.pictureFileName = "second.pic";
    Picture second;
    second.objects.push_back(testing::TextObject(0, 0, "second"));
    ReplacePicture(editor, std::move(second), before);
    MarkSaved(editor);
  }
  EXPECT_TRUE(editor.pictureSaved);
  ASSERT_EQ(UndoStep(editor), "Load");
  EXPECT_EQ(Texts(editor.picture.objects), std::vector<std::string>{"first"});
  EXPECT_EQ(editor.settings.ZoomFactor, 1);
  EXPECT_EQ(editor.view.scaleX, 3);
  EXPECT_EQ(editor.pictureFileName, "first.pic");
  EXPECT_FALSE(editor.pictureSaved);
  ASSERT_EQ(RedoStep(editor), "Load");
  EXPECT_EQ(editor.settings.ZoomFactor, 2);
  EXPECT_EQ(editor.pictureFileName, "second.pic");
  EXPECT_TRUE(editor.pictureSaved);
}

TEST(PictureHistoryTest, PicksTakenBackWithinTheCommandMakeNoStep) {
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  Append(editor, "a");
  MarkSaved(editor);
  {
    const StepScope step(editor, "Move");
    ChangeObject(editor, 0).picked = true;
    ChangeObject(editor, 0).picked = false;
  }
  EXPECT_TRUE(editor.history.steps.empty());
  EXPECT_TRUE(editor.pictureSaved);
}

// Picks of the last objects and their removal in one step (Delete): the picks' places
// are gone when the step ends, which must not look at them (a fuzzer's finding).
TEST(PictureHistoryTest, TheLastObjectsPickedAndDeletedMakeAStep) {
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  for (const char* text : {"a", "b", "c", "d"}) Append(editor, text);
  MarkSaved(editor);
  {
    const StepScope step(editor, "Delete");
    ChangeObject(editor, 2).picked = true;
    ChangeObject(editor, 3).picked = true;
    RemovePicked(editor);
  }
  EXPECT_EQ(Texts(editor.picture.objects), (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(UndoStep(editor), "Delete");
  EXPECT_EQ(Texts(editor.picture.objects), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_TRUE(editor.pictureSaved);
}

// Over its bound the history drops its oldest steps, and with them the saved point when
// it was there; the step last done stays whatever it holds.
TEST(PictureHistoryTest, TheBoundDropsTheOldestStepsButNeverTheLast) {
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  MarkSaved(editor);
  const auto appendStep = [&](int count) {
    const StepScope step(editor, "Put " + std::to_string(count));
    for (int i = 0; i < count; ++i) Append(editor, "x");
  };
  appendStep(1);
  const std::size_t small = editor.history.bytes;
  editor.history.limit = 3 * small;
  appendStep(1);
  appendStep(1);
  EXPECT_EQ(editor.history.steps.size(), 3u);
  EXPECT_EQ(editor.history.savedAt, 0u);
  appendStep(1);
  EXPECT_EQ(editor.history.steps.size(), 3u);
  EXPECT_EQ(editor.history.done, 3u);
  EXPECT_EQ(editor.history.savedAt, std::nullopt);
  EXPECT_LE(editor.history.bytes, editor.history.limit);
  // Undoing moves the appended objects into the steps: still within the bound.
  while (UndoStep(editor)) {
  }
  EXPECT_LE(editor.history.bytes, editor.history.limit);
  EXPECT_GE(editor.history.steps.size(), 1u);
  while (RedoStep(editor)) {
  }
  // One step far larger than the bound.
  const std::size_t before = editor.picture.objects.size();
  appendStep(200);
  EXPECT_EQ(editor.history.steps.size(), 1u);
  EXPECT_EQ(UndoStep(editor), "Put 200");
  EXPECT_EQ(editor.picture.objects.size(), before);
}

TEST(PictureHistoryTest, TheBoundComesFromTheEnvironmentInMebibytes) {
  const std::pair<const char*, std::size_t> cases[] = {
      {nullptr, kDefaultHistoryBytes}, {"", kDefaultHistoryBytes},   {"16", std::size_t{16} << 20},
      {"1", std::size_t{1} << 20},     {"0", kDefaultHistoryBytes},  {"-5", kDefaultHistoryBytes},
      {"12MB", kDefaultHistoryBytes},  {" 8", kDefaultHistoryBytes}, {"99999999999999999999", kDefaultHistoryBytes},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(HistoryLimitOf(text), bytes) << (text ? text : "unset");
}

}  // namespace
}  // namespace pondra
