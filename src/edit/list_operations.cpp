#include "edit/list_operations.h"

#include <memory>

#include "model/picture_object.h"

namespace pondra {

void MoveObject(PictureObject& object, Extended dx, Extended dy) {
  object.x += dx;
  object.y += dy;
  switch (object.kind) {
    case ObjectKind::Line:
    case ObjectKind::Vector:
      object.x2 += dx;
      object.y2 += dy;
      break;
    case ObjectKind::Oval:
      object.cornerX += dx;
      object.cornerY += dy;
      break;
    case ObjectKind::Bezier:
    case ObjectKind::BezierVector:
      object.x2 += dx;
      object.y2 += dy;
      object.x3 += dx;
      object.y3 += dy;
      break;
    default:
      break;
  }
}

PictureObject& AppendDuplicate(ObjectList& objects, const PictureObject& source) {
  AppendObject(objects, CloneObject(source));
  return *objects.tail;
}

void ShiftPicked(ObjectList& objects, Extended dx, Extended dy) {
  for (PictureObject* object = objects.head; object != nullptr; object = object->next) {
    if (object->picked) MoveObject(*object, dx, dy);
  }
}

void CopyPicked(ObjectList& objects, Extended dx, Extended dy, int count) {
  // Only the objects there at the start are visited, not the copies appended on the way.
  const PictureObject* const last = objects.tail;
  if (last == nullptr) return;
  for (PictureObject* object = objects.head;; object = object->next) {
    if (object->picked) {
      const PictureObject* source = object;
      for (int k = 0; k < count; ++k) {
        PictureObject& duplicate = AppendDuplicate(objects, *source);
        MoveObject(duplicate, dx, dy);
        source = &duplicate;
      }
      object->picked = false;
    }
    if (object == last) break;
  }
}

void DeletePicked(ObjectList& objects) {
  PictureObject* kept = nullptr;
  PictureObject* object = objects.head;
  while (object != nullptr) {
    PictureObject* const next = object->next;
    if (object->picked) {
      (kept == nullptr ? objects.head : kept->next) = next;
      // Released alone: its text block goes with it, its successor stays in the list.
      object->next = nullptr;
      std::unique_ptr<PictureObject> released(object);
    } else {
      kept = object;
    }
    object = next;
  }
  objects.tail = kept;
}

long CountPicked(const ObjectList& objects) {
  long picked = 0;
  for (const PictureObject* object = objects.head; object != nullptr; object = object->next) picked += object->picked;
  return picked;
}

long CountObjects(const ObjectList& objects) {
  long count = 0;
  for (const PictureObject* object = objects.head; object != nullptr; object = object->next) ++count;
  return count;
}

}  // namespace pondra
