/*
 * Checks copying and moving the picked objects of an editor. The fixture fills a picture with
 * texts 100 units apart and marks some as picked. Texts reads each one back as "text@x", with "*"
 * added when it is picked, so a single expected list shows order, place and pick at once.
 */
#include "edit/list_operations.h"

#include <gtest/gtest.h>

#include <set>

#include "support/editor_fixture.h"
#include "support/picture_samples.h"

namespace pondra {
namespace {

class ListOperationsTest : public ::testing::Test {
 protected:
  Editor& editor() { return *stage.editor; }

  // Texts at x = 0, 100, 200, ..., the ones marked picked; a step is open for the test's
  // command.
  void Fill(const std::vector<std::pair<const char*, bool>>& texts) {
    Picture picture;
    std::vector<std::size_t> picked;
    int x = 0;
    for (const auto& [text, pick] : texts) {
      // The size before the push is the index the new text will get, so the picked indices match
      // the object order.
      if (pick) picked.push_back(picture.objects.size());
      picture.objects.push_back(testing::TextObject(x, 0, text));
      x += 100;
    }
    testing::PlacePicture(editor(), std::move(picture), picked);
  }

  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < editor().picture->objects.size(); ++i) {
      const Text& text = editor().picture->objects[i].As<Text>();
      // The x is cut to an int, so the expected strings hold whole numbers only.
      texts.push_back(text.text + "@" + std::to_string(static_cast<int>(text.at.x)) +
                      (editor().picture.Picked(i) ? "*" : ""));
    }
    return texts;
  }

  testing::EditorStage stage;
};

// With offset (5, 0) and count 3, each source gets copies at +5, +10 and +15, one after another.
// The copies of A come before those of B, all after the old objects. The picks move from the
// sources to the copies.
TEST_F(ListOperationsTest, CopiesOfEachSourceFollowOneAnotherBehindTheOldObjects) {
  Fill({{"A", true}, {"n", false}, {"B", true}});
  const StepScope step(editor(), "Copy");
  CopyPicked(editor(), {5, 0}, 3);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"A@0", "n@100", "B@200", "A@5*", "A@10*", "A@15*", "B@205*", "B@210*",
                                               "B@215*"}));
}

// Copying with count 0 adds nothing, yet A@5 loses its star: the picks are cleared even though no
// copy is made.
TEST_F(ListOperationsTest, MoveKeepsPlacesAndPicksAndACountBelowOneCopiesNothing) {
  Fill({{"A", true}, {"n", false}});
  const StepScope step(editor(), "Move");
  ShiftPicked(editor(), {5, 0});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"A@5*", "n@100"}));
  CopyPicked(editor(), {5, 0}, 0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"A@5", "n@100"}));
}

TEST(MoveObjectTest, MovingShiftsEveryPointButNoSize) {
  ObjectList list;
  testing::AppendEveryKind(list);
  ObjectList expected;
  testing::AppendEveryKind(expected, 3, -2);
  for (PictureObject& o : list) MoveObject(o, {3, -2});
  testing::ExpectSameObjects(expected, list, 0);
}

// A copy has every member of its source, those no file keeps included, and an id of its
// own; the sources keep theirs.
TEST_F(ListOperationsTest, ACopyHasEveryMemberAndANewId) {
  // The local picture stays as the reference: every copy must equal its source member by member.
  // The set must reach 2 * count, so each id, old and new, is distinct.
  Picture picture;
  testing::AppendEveryKind(picture.objects);
  const std::size_t count = picture.objects.size();
  std::vector<std::size_t> all(count);
  for (std::size_t i = 0; i < count; ++i) all[i] = i;
  testing::PlacePicture(editor(), picture, all);
  std::vector<ObjectId> ids;
  for (std::size_t i = 0; i < count; ++i) ids.push_back(editor().picture.Id(i));
  const StepScope step(editor(), "Copy");
  CopyPicked(editor(), {0, 0}, 1);
  ASSERT_EQ(editor().picture->objects.size(), 2 * count);
  std::set<ObjectId> seen;
  for (std::size_t i = 0; i < count; ++i) {
    EXPECT_EQ(editor().picture->objects[count + i], picture.objects[i]);
    EXPECT_EQ(editor().picture.Id(i), ids[i]);
    seen.insert(editor().picture.Id(i));
    seen.insert(editor().picture.Id(count + i));
  }
  EXPECT_EQ(seen.size(), 2 * count);
}

}  // namespace
}  // namespace pondra
