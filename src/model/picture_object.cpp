#include "model/picture_object.h"

#include "model/bounded_string.h"

namespace pondra {

TextBlock::TextBlock(std::string_view content) : text(Bounded(content, kTextLength)) {}

void TextBlock::Assign(std::string_view content) { text = Bounded(content, kTextLength); }

void PictureObject::SetText(std::string_view content) {
  if (text) {
    text->Assign(content);
  } else {
    text = std::make_unique<TextBlock>(content);
  }
}

void PictureObject::SetJustification(std::string_view letters) {
  justification = Bounded(letters, kJustificationLength);
}

void PictureObject::SetPart(std::string_view letters) { part = Bounded(letters, kJustificationLength); }

ObjectList::~ObjectList() { ClearObjectList(*this); }

void AppendObject(ObjectList& list, std::unique_ptr<PictureObject> object) {
  PictureObject* appended = object.release();
  appended->next = nullptr;
  if (list.head == nullptr) {
    list.head = appended;
  } else {
    list.tail->next = appended;
  }
  list.tail = appended;
}

void AppendObjects(ObjectList& list, ObjectList& from) {
  if (from.head == nullptr) return;
  if (list.head == nullptr) {
    list.head = from.head;
  } else {
    list.tail->next = from.head;
  }
  list.tail = from.tail;
  from.head = nullptr;
  from.tail = nullptr;
}

void ClearObjectList(ObjectList& list) {
  PictureObject* object = list.head;
  while (object != nullptr) {
    // Each object is released alone: its text block goes with it, its successor is
    // taken up by the loop rather than by a chain of destructors.
    std::unique_ptr<PictureObject> released(object);
    object = object->next;
  }
  list.head = nullptr;
  list.tail = nullptr;
}

}  // namespace pondra
