#pragma once
// The picture the editor shows and edits, with what the editor knows of its objects
// besides their values: an id each, which stays the object's while it lives, and which
// of them are picked. The editor reads it freely; only the edit functions of the history
// (history/picture_history.h) change it, so that every change is part of a step.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/picture_object.h"

namespace pondra {

using ObjectId = std::uint64_t;

// The objects' ids and picks, beside the objects, in the same order.
struct ObjectMarks {
  std::vector<ObjectId> ids{};
  std::vector<bool> picked{};
};

class EditedPicture {
 public:
  const Picture& operator*() const { return picture_; }
  const Picture* operator->() const { return &picture_; }

  ObjectId Id(std::size_t index) const { return marks_.ids[index]; }
  bool Picked(std::size_t index) const { return marks_.picked[index]; }

 private:
  friend class PictureEdit;
  Picture picture_{};
  ObjectMarks marks_{};
  ObjectId nextId_ = 1;  // ids are never given twice in a run
};

}  // namespace pondra
