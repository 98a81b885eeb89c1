#include "model/picture_object.h"

#include <gtest/gtest.h>

namespace pondra {
namespace {

std::unique_ptr<PictureObject> Make(ObjectKind kind, const char* text = nullptr) {
  auto object = std::make_unique<PictureObject>();
  object->kind = kind;
  if (text != nullptr) object->SetText(text);
  return object;
}

TEST(ObjectListTest, AppendingKeepsHeadTailAndOrder) {
  ObjectList list;
  EXPECT_EQ(list.head, nullptr);
  EXPECT_EQ(list.tail, nullptr);
  AppendObject(list, Make(ObjectKind::Text, "first"));
  EXPECT_EQ(list.head, list.tail);
  EXPECT_EQ(list.head->next, nullptr);
  auto stale = Make(ObjectKind::Line);
  stale->next = list.head;  // whatever the object pointed to, appended it is the tail
  AppendObject(list, std::move(stale));
  AppendObject(list, Make(ObjectKind::Box, "third"));
  std::vector<ObjectKind> kinds;
  for (const PictureObject* object = list.head; object != nullptr; object = object->next) {
    kinds.push_back(object->kind);
    EXPECT_EQ(object->next == nullptr, object == list.tail);
  }
  EXPECT_EQ(kinds, (std::vector<ObjectKind>{ObjectKind::Text, ObjectKind::Line, ObjectKind::Box}));
}

std::vector<ObjectKind> Kinds(const ObjectList& list) {
  std::vector<ObjectKind> kinds;
  for (const PictureObject* object = list.head; object != nullptr; object = object->next) kinds.push_back(object->kind);
  return kinds;
}

TEST(ObjectListTest, AppendingAListMovesItsObjectsBehindTheTail) {
  ObjectList list;
  ObjectList from;
  AppendObjects(list, from);  // nothing to move
  EXPECT_EQ(list.head, nullptr);
  AppendObject(from, Make(ObjectKind::Text));
  AppendObjects(list, from);  // into an empty list
  AppendObject(from, Make(ObjectKind::Line));
  AppendObject(from, Make(ObjectKind::Box));
  AppendObjects(list, from);
  EXPECT_EQ(Kinds(list), (std::vector<ObjectKind>{ObjectKind::Text, ObjectKind::Line, ObjectKind::Box}));
  EXPECT_EQ(list.tail->kind, ObjectKind::Box);
  EXPECT_EQ(from.head, nullptr);
  EXPECT_EQ(from.tail, nullptr);
  AppendObject(list, Make(ObjectKind::Circle));
  EXPECT_EQ(Kinds(list).back(), ObjectKind::Circle);
}

TEST(ObjectListTest, ClearingReleasesObjectsAndTexts) {
  ObjectList list;
  for (const ObjectKind kind : {ObjectKind::Text, ObjectKind::Box, ObjectKind::Put, ObjectKind::Verbatim}) {
    AppendObject(list, Make(kind, "a text that must be released too"));
  }
  ClearObjectList(list);  // the leak checker of the test build sees any block left behind
  EXPECT_EQ(list.head, nullptr);
  EXPECT_EQ(list.tail, nullptr);
  AppendObject(list, Make(ObjectKind::Circle));
  EXPECT_EQ(list.head, list.tail);
}

TEST(ObjectListTest, AMillionObjectsAreReleasedWithoutRecursion) {
  ObjectList list;
  for (int i = 0; i < 1000000; ++i) AppendObject(list, Make(ObjectKind::Line));
  ClearObjectList(list);
  EXPECT_EQ(list.head, nullptr);
  {
    ObjectList dropped;
    for (int i = 0; i < 1000000; ++i) AppendObject(dropped, Make(ObjectKind::Text, "t"));
  }  // released by the destructor, as at program end
}

TEST(PictureObjectTest, TextsAreCutOnAssignment) {
  PictureObject object;
  EXPECT_EQ(object.text, nullptr);  // nil until a text is stored
  object.SetText(std::string(300, 'x'));
  EXPECT_EQ(object.text->text.size(), kTextLength);
  const TextBlock* block = object.text.get();
  object.SetText("short");
  EXPECT_EQ(object.text.get(), block);  // the object keeps its one block
  EXPECT_EQ(object.text->text, "short");
  object.SetJustification("lbx");
  EXPECT_EQ(object.justification, "lb");
  object.SetPart("rtb");
  EXPECT_EQ(object.part, "rt");
}

}  // namespace
}  // namespace pondra
