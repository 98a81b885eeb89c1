#include "model/picture_object.h"

#include <cmath>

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

void PictureObject::SetWholeText(std::string_view content) {
  SetText({});
  text->text = content;
}

void PictureObject::SetJustification(std::string_view letters) {
  justification = Bounded(letters, kJustificationLength);
}

void PictureObject::SetPart(std::string_view letters) { part = Bounded(letters, kJustificationLength); }

ObjectList::~ObjectList() { ClearObjectList(*this); }

std::unique_ptr<PictureObject> CloneObject(const PictureObject& source) {
  auto copy = std::make_unique<PictureObject>();
  copy->x = source.x;
  copy->y = source.y;
  copy->x2 = source.x2;
  copy->y2 = source.y2;
  copy->picked = source.picked;
  copy->kind = source.kind;
  if (source.text) copy->text = std::make_unique<TextBlock>(*source.text);
  copy->justification = source.justification;
  copy->dashed = source.dashed;
  copy->filled = source.filled;
  copy->dashLength = source.dashLength;
  copy->anySlope = source.anySlope;
  copy->slopeX = source.slopeX;
  copy->slopeY = source.slopeY;
  copy->length = source.length;
  copy->radius = source.radius;
  copy->cornerX = source.cornerX;
  copy->cornerY = source.cornerY;
  copy->part = source.part;
  copy->x3 = source.x3;
  copy->y3 = source.y3;
  copy->pointCount = source.pointCount;
  copy->arrowSlopeX = source.arrowSlopeX;
  copy->arrowSlopeY = source.arrowSlopeY;
  return copy;
}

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
  list.frame = PictureFrame{};
}

Extended BezierPointCount(const PictureObject& curve) {
  const Extended polygon =
      Distance(curve.x2 - curve.x, curve.y2 - curve.y) + Distance(curve.x3 - curve.x2, curve.y3 - curve.y2);
  return 4 * std::nearbyint(polygon);
}

}  // namespace pondra
