#include "edit/list_operations.h"

#include <gtest/gtest.h>

#include "support/picture_samples.h"

namespace pondra {
namespace {

std::vector<std::string> Texts(const ObjectList& list) {
  std::vector<std::string> texts;
  for (const PictureObject& o : list) {
    const Text& text = o.As<Text>();
    texts.push_back(text.text + "@" + std::to_string(static_cast<int>(text.at.x)) + (o.picked ? "*" : ""));
  }
  return texts;
}

void Fill(ObjectList& list, const std::vector<std::pair<const char*, bool>>& texts) {
  int x = 0;
  for (const auto& [text, picked] : texts) {
    PictureObject object = testing::TextObject(x, 0, text);
    object.picked = picked;
    list.push_back(object);
    x += 100;
  }
}

TEST(ListOperationsTest, CopiesOfEachSourceFollowOneAnotherBehindTheOldObjects) {
  ObjectList list;
  Fill(list, {{"A", true}, {"n", false}, {"B", true}});
  CopyPicked(list, {5, 0}, 3);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"A@0", "n@100", "B@200", "A@5*", "A@10*", "A@15*", "B@205*",
                                                    "B@210*", "B@215*"}));
}

TEST(ListOperationsTest, MoveKeepsPlacesAndPicksAndACountBelowOneCopiesNothing) {
  ObjectList list;
  Fill(list, {{"A", true}, {"n", false}});
  ShiftPicked(list, {5, 0});
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"A@5*", "n@100"}));
  CopyPicked(list, {5, 0}, 0);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"A@5", "n@100"}));
}

TEST(ListOperationsTest, MovingShiftsEveryPointButNoSize) {
  ObjectList list;
  testing::AppendEveryKind(list);
  ObjectList expected;
  testing::AppendEveryKind(expected, 3, -2);
  for (PictureObject& o : list) MoveObject(o, {3, -2});
  testing::ExpectSameObjects(expected, list, 0);
}

// Every member, those no file keeps included, and the duplicate stays where it is while
// more are appended.
TEST(ListOperationsTest, ADuplicateHasEveryMember) {
  ObjectList list;
  testing::AppendEveryKind(list);
  list[3].picked = true;
  ObjectList copies;
  std::vector<const PictureObject*> appended;
  for (const PictureObject& o : list) appended.push_back(&AppendDuplicate(copies, o));
  EXPECT_EQ(copies, list);
  for (std::size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(appended[i], &copies[i]);
}

}  // namespace
}  // namespace pondra
