#pragma once
// The undo history: what each command changed in the picture, kept so that it can be
// taken back and done again.
//
// Every change holds the other side of itself. Applying a change swaps what the picture
// has with what the change holds, so the same change undoes and then redoes: a step is
// undone by applying its changes last to first, and redone by applying them first to
// last. A change keeps only what the command touched, so a step costs in proportion to
// the command, not to the picture.
//
// The history is told of every change by the edit functions, the only way to change the
// picture (history/picture_history.h): objects appended, changed in place, picked or
// unpicked, removed, the whole picture replaced, and its document set.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "editor/edited_picture.h"
#include "model/document.h"
#include "model/picture_object.h"
#include "model/settings.h"
#include "model/view_state.h"

namespace pondra {

// One object changed where it stands (picked, moved, edited): the other value of it.
struct ObjectChange {
  std::size_t index = 0;
  PictureObject object;
};

// Objects that come and go at the ascending positions `indices`: while `objects` is empty
// they are in the picture, otherwise they are out of it and held here with their ids
// and picks.
struct ObjectsInOut {
  std::vector<std::size_t> indices;
  std::vector<PictureObject> objects;
  std::vector<ObjectId> ids;
  std::vector<bool> picked;
};

// Objects picked or unpicked: the object at each index has the other mark. A pick holds
// its objects' places alone, a few bytes each, whatever the objects.
struct MarksChange {
  std::vector<std::uint32_t> indices;
};

// The picture's document changed (an option set, options loaded): its other value, with
// whether the picture left its unit length and line thickness to the document it is put
// in.
struct DocumentChange {
  Document document;
  bool unitLengthOmitted = false;
  bool lineThicknessOmitted = false;
};

// What a Load brings besides the picture: the settings of the file and its companion
// options file, the view they give, and the names.
struct LoadContext {
  Settings settings;
  ViewState view;
  std::string pictureFileName;
  std::string optionsFileName;
};

// The whole picture, as Load and Delete all replace it, with its objects' ids and picks
// and what came with it; held apart, so that every other change stays small.
struct SwappedPicture {
  Picture picture;
  ObjectMarks marks;
  std::optional<LoadContext> context;
};
struct PictureSwap {
  std::unique_ptr<SwappedPicture> swapped;
};

using Change = std::variant<ObjectChange, ObjectsInOut, MarksChange, PictureSwap, DocumentChange>;

// One command as the user chose it, under the name it has in its menu.
struct Step {
  std::string label;
  std::vector<Change> changes;
  std::size_t bytes = 0;  // the memory the step holds
};

// The step a command is making while it runs.
struct OpenStep {
  Step step;
  // Objects already kept in this step, by index: their first value is the one to keep.
  std::unordered_set<std::size_t> kept;
  bool documentKept = false;  // the same for the document
  // Objects from here on were appended in this step: they are kept as one change when
  // the step ends or something else changes the list, and nothing else of them need be.
  std::size_t appendedFrom = 0;
  // The number of changes when the picture was saved in this step, if it was.
  std::optional<std::size_t> savedAfter;
  int depth = 0;  // commands inside commands make one step
};

inline constexpr std::size_t kDefaultHistoryBytes = std::size_t{64} << 20;

struct History {
  std::deque<Step> steps{};
  std::size_t objectCount = 0;  // in the picture after the last step: a check that none went unseen
  // Steps found not to fit the picture: faults of the program, each said on the standard
  // error; the history started afresh after each.
  int faults = 0;
  std::size_t done = 0;  // steps[0, done) are in the picture, the rest can be redone
  // The value of `done` when the picture was last saved or loaded; nothing when that
  // point is gone from the history.
  std::optional<std::size_t> savedAt = 0;
  std::optional<OpenStep> open{};
  std::size_t bytes = 0;  // of all steps
  std::size_t limit = kDefaultHistoryBytes;
  // Grows with every change the history is told of, undo and redo included; with the
  // number of objects it tells whether the picture may have changed since a moment.
  std::uint64_t revision = 0;
};

}  // namespace pondra
