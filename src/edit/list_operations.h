#pragma once
// The list operations the editing commands share: duplicating an object at the tail,
// moving or copying every picked object, and deleting the picked objects.

#include "model/numbers.h"
#include "model/picture_object.h"

namespace pondra {

// A copy of the source, picked state included, appended at the tail.
PictureObject& AppendDuplicate(ObjectList& objects, const PictureObject& source);
// Moves every picked object by the vector.
void ShiftPicked(ObjectList& objects, Point by);
// Appends count copies of every picked object (copy k at k times the vector), the copies
// of one source following one another behind all objects that were there; the copies
// stay picked, their sources do not.
void CopyPicked(ObjectList& objects, Point by, int count);
// How many objects are picked.
long CountPicked(const ObjectList& objects);

}  // namespace pondra
