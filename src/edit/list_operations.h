#pragma once
// The changes of the picked objects the editing commands share: moving or copying every
// picked object, made through the history's edit functions.

#include "model/geometry.h"

namespace pondra {

struct Editor;

// Moves every picked object by the vector.
void ShiftPicked(Editor& editor, Point by);
// Appends count copies of every picked object (copy k at k times the vector), the copies
// of one source following one another behind all objects that were there; the copies
// stay picked, their sources do not.
void CopyPicked(Editor& editor, Point by, int count);

}  // namespace pondra
