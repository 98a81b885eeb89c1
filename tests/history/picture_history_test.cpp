#include "history/picture_history.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "edit/picking.h"
#include "support/editor_fixture.h"
#include "support/picture_samples.h"
#include "support/session_script.h"

namespace pondra {
namespace {

std::vector<std::string> Texts(const Editor& editor) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < editor.picture->objects.size(); ++i) {
    texts.push_back(editor.picture->objects[i].As<Text>().text + (editor.picture.Picked(i) ? "*" : ""));
  }
  return texts;
}

std::vector<ObjectId> Ids(const Editor& editor) {
  std::vector<ObjectId> ids;
  for (std::size_t i = 0; i < editor.picture->objects.size(); ++i) ids.push_back(editor.picture.Id(i));
  return ids;
}

// A picture of texts, the ones marked picked (in a step of their own).
void Place(Editor& editor, const std::vector<std::pair<std::string, bool>>& texts) {
  Picture picture;
  std::vector<std::size_t> picked;
  for (const auto& [text, pick] : texts) {
    if (pick) picked.push_back(picture.objects.size());
    picture.objects.push_back(testing::TextObject(0, 0, text));
  }
  testing::PlacePicture(editor, std::move(picture), picked);
}

void Append(Editor& editor, const std::string& text) { AddObject(editor, testing::TextObject(0, 0, text)); }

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
    Place(editor, c.objects);
    const std::vector<std::string> before = Texts(editor);
    {
      const StepScope step(editor, "Delete");
      RemovePicked(editor);
    }
    EXPECT_EQ(Texts(editor), c.kept);
    const bool removedAny = c.kept.size() < c.objects.size();
    EXPECT_EQ(UndoStep(editor), removedAny ? std::optional<std::string>("Delete") : std::nullopt);
    EXPECT_EQ(Texts(editor), before);
    if (removedAny) {
      EXPECT_EQ(RedoStep(editor), "Delete");
      EXPECT_EQ(Texts(editor), c.kept);
    }
  }
}

// Steps of random appends, picks, edits, removals and replacements; undone one by one
// the picture passes back through every state it had, and redone forth again.
TEST(PictureHistoryTest, UndoAndRedoPassThroughEveryStateOfRandomSteps) {
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  std::mt19937 random(21);
  // Each state with its objects' ids, which undo and redo give back with them.
  std::vector<std::pair<Picture, std::vector<ObjectId>>> states{{*editor.picture, Ids(editor)}};
  int made = 0;
  const auto any = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
  for (int stepNumber = 0; stepNumber < 60; ++stepNumber) {
    BeginStep(editor, "step " + std::to_string(stepNumber));
    for (int operation = 0; operation < 4; ++operation) {
      const std::size_t count = editor.picture->objects.size();
      switch (std::uniform_int_distribution<int>(0, 5)(random)) {
        case 0:
        case 1:
          Append(editor, "n" + std::to_string(made++));
          break;
        case 2:
          if (count > 0) SetPicked(editor, any(count), true);
          break;
        case 3:
          // A command moves what it picked.
          for (std::size_t i = 0; i < count; ++i) {
            if (editor.picture.Picked(i)) ChangeObject(editor, i).As<Text>().text += "'";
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
    for (std::size_t i = 0; i < editor.picture->objects.size(); ++i) SetPicked(editor, i, false);
    EndStep(editor);
    if (editor.history.done == states.size()) states.emplace_back(*editor.picture, Ids(editor));
  }
  ASSERT_EQ(editor.history.done + 1, states.size());
  for (std::size_t at = states.size() - 1; at > 0; --at) {
    ASSERT_TRUE(UndoStep(editor));
    ASSERT_EQ(*editor.picture, states[at - 1].first) << "after undoing step " << at;
    ASSERT_EQ(Ids(editor), states[at - 1].second) << "after undoing step " << at;
  }
  EXPECT_FALSE(UndoStep(editor));
  for (std::size_t at = 1; at < states.size(); ++at) {
    ASSERT_TRUE(RedoStep(editor));
    ASSERT_EQ(*editor.picture, states[at].first) << "after redoing step " << at;
    ASSERT_EQ(Ids(editor), states[at].second) << "after redoing step " << at;
  }
  EXPECT_FALSE(RedoStep(editor));
  EXPECT_EQ(editor.history.faults, 0);
}

TEST(PictureHistoryTest, ALoadTakenBackBringsBackWhatCameWithThePicture) {
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  Place(editor, {{"first", false}});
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
  EXPECT_EQ(Texts(editor), std::vector<std::string>{"first"});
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
  Place(editor, {{"a", false}});
  MarkSaved(editor);
  {
    const StepScope step(editor, "Move");
    SetPicked(editor, 0, true);
    SetPicked(editor, 0, false);
  }
  EXPECT_TRUE(editor.history.steps.empty());
  EXPECT_TRUE(editor.pictureSaved);
}

// Picks of the last objects and their removal in one step (Delete): the picks' places
// are gone when the step ends, which must not look at them (a fuzzer's finding).
TEST(PictureHistoryTest, TheLastObjectsPickedAndDeletedMakeAStep) {
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  Place(editor, {{"a", false}, {"b", false}, {"c", false}, {"d", false}});
  MarkSaved(editor);
  {
    const StepScope step(editor, "Delete");
    SetPicked(editor, 2, true);
    SetPicked(editor, 3, true);
    RemovePicked(editor);
  }
  EXPECT_EQ(Texts(editor), (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(UndoStep(editor), "Delete");
  EXPECT_EQ(Texts(editor), (std::vector<std::string>{"a", "b", "c", "d"}));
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
  const std::size_t before = editor.picture->objects.size();
  appendStep(200);
  EXPECT_EQ(editor.history.steps.size(), 1u);
  EXPECT_EQ(UndoStep(editor), "Put 200");
  EXPECT_EQ(editor.picture->objects.size(), before);
}

// An area pick keeps the places of the objects it picked, not the objects: a hundred
// thousand of them hold well under 2 MB in the step.
TEST(PictureHistoryTest, AnAreaPickOfAHundredThousandObjectsKeepsUnderTwoMegabytes) {
  testing::EditorStage stage(testing::Choose(PickMenuEntries(), "Pick area") +
                             "at 3 474\nkey Enter\nat 300 177\nkey Enter\n" + testing::kLeaveMenu);
  Editor& editor = *stage.editor;
  StartUp(editor);
  Picture picture;
  for (int i = 0; i < 100000; ++i) picture.objects.push_back(testing::TextObject(10 + i % 80, 10 + i / 1250, "x"));
  testing::PlacePicture(editor, std::move(picture));
  {
    const StepScope step(editor, "Delete");
    PickMenu(editor, "DELETE");
  }
  EXPECT_EQ(PickedCount(editor), 100000u);
  ASSERT_EQ(editor.history.steps.size(), 1u);
  EXPECT_LT(editor.history.steps.back().bytes, std::size_t{2} << 20);
  ASSERT_EQ(UndoStep(editor), "Delete");
  EXPECT_EQ(PickedCount(editor), 0u);
}

// No change escapes the history: one made outside every step, or a step that no longer
// fits the picture, is a fault that is said and counted, and the history starts afresh
// instead of taking the picture apart.
TEST(PictureHistoryTest, AChangeOutsideAStepOrAStepThatDoesNotFitIsAFault) {
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  Place(editor, {{"a", false}, {"b", false}});
  {
    const StepScope step(editor, "Move");
    ChangeObject(editor, 1).As<Text>().text = "b'";
  }
  ASSERT_EQ(editor.history.steps.size(), 1u);
  ::testing::internal::CaptureStderr();
  Append(editor, "outside");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("undo history fault"), std::string::npos);
  EXPECT_EQ(editor.history.faults, 1);
  EXPECT_TRUE(editor.history.steps.empty());
  EXPECT_EQ(Texts(editor), (std::vector<std::string>{"a", "b'", "outside"}));

  {
    const StepScope step(editor, "Move");
    ChangeObject(editor, 2).As<Text>().text = "outside'";
  }
  // The step's object is no longer where the step says.
  std::get<ObjectChange>(editor.history.steps.back().changes.front()).index = 7;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(UndoStep(editor), std::nullopt);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("undo history fault"), std::string::npos);
  EXPECT_EQ(editor.history.faults, 2);
  EXPECT_TRUE(editor.history.steps.empty());
  EXPECT_EQ(Texts(editor), (std::vector<std::string>{"a", "b'", "outside'"}));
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
