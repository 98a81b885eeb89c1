#include "edit/list_operations.h"

#include <algorithm>

#include "model/picture_object.h"

namespace pondra {

PictureObject& AppendDuplicate(ObjectList& objects, const PictureObject& source) {
  // Appending to the deque moves no object, so the source stays where it is.
  return objects.emplace_back(source);
}

void ShiftPicked(ObjectList& objects, Point by) {
  for (PictureObject& object : objects) {
    if (object.picked) MoveObject(object, by);
  }
}

void CopyPicked(ObjectList& objects, Point by, int count) {
  // Only the objects there at the start are visited, not the copies appended on the way.
  const std::size_t sources = objects.size();
  for (std::size_t i = 0; i < sources; ++i) {
    PictureObject& object = objects[i];
    if (!object.picked) continue;
    const PictureObject* source = &object;
    for (int k = 0; k < count; ++k) {
      PictureObject& duplicate = AppendDuplicate(objects, *source);
      MoveObject(duplicate, by);
      source = &duplicate;
    }
    object.picked = false;
  }
}

long CountPicked(const ObjectList& objects) {
  return static_cast<long>(std::count_if(objects.begin(), objects.end(), [](const PictureObject& object) {
    return object.picked;
  }));
}

}  // namespace pondra
