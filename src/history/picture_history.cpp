/*
 * Keeps the undo history of the editor's picture, and is the one place that writes the picture,
 * its ids and its picks, through PictureEdit. Each edit function records what it needs in the open
 * step: the old value of an object or the document, the places of flipped picks, the objects
 * removed or appended with their places, or a whole replaced picture. Applying a stored change
 * swaps its held values with the picture's, so applying it again reverses it; undo applies a
 * step's changes last to first, and redo first to last. BeginStep and EndStep bracket a command,
 * and EndStep files the step, ends redo and trims the history to its byte bound. The values
 * savedAt and done decide pictureSaved, and any change or step that does not fit forgets the whole
 * history.
 */
#include "history/picture_history.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <utility>

#include "editor/editor.h"
#include "latex/picture_box.h"

namespace pondra {

// The history's hold on the editor's picture, which nothing else has.
class PictureEdit {
 public:
  static Picture& Of(Editor& editor) { return editor.picture.picture_; }
  static ObjectMarks& MarksOf(Editor& editor) { return editor.picture.marks_; }
  // Post-increment: each call hands out the counter's current value and advances it.
  static ObjectId NewId(Editor& editor) { return editor.picture.nextId_++; }
};

namespace {

// A string whose capacity is no more than an empty string's counts no heap bytes; a larger one
// counts its capacity plus one for the terminating null.
std::size_t StringBytes(const std::string& text) {
  // A short text lives inside the string itself.
  return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

// vector<bool> packs its bits, so 64 bits of capacity count as 8 bytes, and any remainder below 8
// bits is dropped.
std::size_t BitsBytes(const std::vector<bool>& bits) { return bits.capacity() / 8; }

// Counts the Picture itself, each object with its texts, each header and trailer line's string
// object and heap text, and the end line's text.
std::size_t PictureBytes(const Picture& picture) {
  std::size_t bytes = sizeof(Picture);
  for (const PictureObject& object : picture.objects) bytes += ObjectBytes(object);
  for (const std::string& line : picture.frame.headerLines) bytes += sizeof(line) + StringBytes(line);
  for (const std::string& line : picture.frame.trailerLines) bytes += sizeof(line) + StringBytes(line);
  return bytes + StringBytes(picture.frame.endLineRest);
}

std::size_t ChangeBytes(const Change& change) {
  // Change's own size already covers the alternative it holds inline, so each branch adds only
  // what lies beyond it; an ObjectChange's object adds its texts but not its PictureObject again.
  const std::size_t held = std::visit(
      Overloaded{
          [](const ObjectChange& changed) { return ObjectBytes(changed.object) - sizeof(PictureObject); },
          [](const ObjectsInOut& inOut) {
            std::size_t bytes = inOut.indices.capacity() * sizeof(std::size_t) +
                                inOut.objects.capacity() * sizeof(PictureObject) +
                                inOut.ids.capacity() * sizeof(ObjectId) + BitsBytes(inOut.picked);
            for (const PictureObject& object : inOut.objects) bytes += ObjectBytes(object) - sizeof(PictureObject);
            return bytes;
          },
          [](const MarksChange& marks) { return marks.indices.capacity() * sizeof(std::uint32_t); },
          [](const PictureSwap& swap) {
            const SwappedPicture& swapped = *swap.swapped;
            // The SwappedPicture sits on the heap behind a pointer; its inline Picture is
            // subtracted because PictureBytes counts sizeof(Picture) itself.
            std::size_t bytes = sizeof(SwappedPicture) - sizeof(Picture) + PictureBytes(swapped.picture) +
                                swapped.marks.ids.capacity() * sizeof(ObjectId) + BitsBytes(swapped.marks.picked);
            if (swapped.context) {
              bytes += StringBytes(swapped.context->pictureFileName) + StringBytes(swapped.context->optionsFileName);
            }
            return bytes;
          },
          [](const DocumentChange&) { return std::size_t{0}; },
      },
      change);
  return sizeof(Change) + held;
}

std::size_t StepBytes(const Step& step) {
  // The vector's slots are counted at sizeof(Change) each through its capacity, so each change
  // then adds only its ChangeBytes less that size.
  std::size_t bytes = sizeof(Step) + StringBytes(step.label) + step.changes.capacity() * sizeof(Change);
  for (const Change& change : step.changes) bytes += ChangeBytes(change) - sizeof(Change);
  return bytes;
}

// Moves the elements at the ascending `indices` out of the list into `held`, closing the
// gaps; only the elements from the first index on move. The objects, their ids and their
// picks all move so.
template <typename List, typename Held>
void TakeOut(List& list, const std::vector<std::size_t>& indices, Held& held) {
  // Needs at least one index, in ascending order, each below the list's size.
  held.reserve(indices.size());
  std::size_t next = 0;
  std::size_t kept = indices.front();
  // For example, list a b c d e with indices 1 and 3: b and d go to held, c and e close up, and a
  // c e is left.
  for (std::size_t at = indices.front(); at < list.size(); ++at) {
    if (next < indices.size() && indices[next] == at) {
      held.push_back(std::move(list[at]));
      ++next;
    } else {
      list[kept++] = std::move(list[at]);
    }
  }
  list.resize(kept);
}

// The opposite: the elements `held` go back to the places `indices` name.
template <typename List, typename Held>
void PutIn(List& list, const std::vector<std::size_t>& indices, Held& held) {
  std::size_t from = list.size();
  std::size_t next = held.size();
  list.resize(list.size() + held.size());
  // Walks from the new end down to the first index. Each place takes the last held element when
  // its index matches, else the last original not yet moved: a c e with indices 1 and 3 and held b
  // d puts e, d, c, b into places 4 to 1, giving a b c d e.
  for (std::size_t at = list.size(); at-- > indices.front();) {
    if (next > 0 && indices[next - 1] == at) {
      list[at] = std::move(held[--next]);
    } else {
      list[at] = std::move(list[--from]);
    }
  }
  // Emptying held turns the change back into its take-out form, which Apply recognizes by its
  // empty objects; shrinking gives back the memory, which Taken then stops counting.
  held.clear();
  held.shrink_to_fit();
}

// The same ascending indices cut objects, ids and picks, so the three lists keep one length and
// stay aligned by place.
void TakeOut(Editor& editor, ObjectsInOut& inOut) {
  ObjectMarks& marks = PictureEdit::MarksOf(editor);
  TakeOut(PictureEdit::Of(editor).objects, inOut.indices, inOut.objects);
  TakeOut(marks.ids, inOut.indices, inOut.ids);
  TakeOut(marks.picked, inOut.indices, inOut.picked);
}

void PutIn(Editor& editor, ObjectsInOut& inOut) {
  ObjectMarks& marks = PictureEdit::MarksOf(editor);
  PutIn(PictureEdit::Of(editor).objects, inOut.indices, inOut.objects);
  PutIn(marks.ids, inOut.indices, inOut.ids);
  PutIn(marks.picked, inOut.indices, inOut.picked);
}

// Ids for objects new to the editor, none picked.
ObjectMarks NewMarks(Editor& editor, std::size_t count) {
  ObjectMarks marks;
  marks.ids.resize(count);
  for (ObjectId& id : marks.ids) id = PictureEdit::NewId(editor);
  marks.picked.assign(count, false);
  return marks;
}

void UpdateSaved(Editor& editor) {
  const History& history = editor.history;
  // An unset savedAt never equals done, so a history whose saved point was dropped, or never
  // reached, reads as unsaved.
  editor.pictureSaved = history.savedAt == history.done;
}

// Forgets every step: the picture changed in a way the history cannot take back.
void Forget(Editor& editor) {
  History& history = editor.history;
  history.steps.clear();
  history.done = 0;
  history.bytes = 0;
  history.savedAt.reset();
  // The next BeginStep compares the list against this count, so forgetting raises no second fault.
  history.objectCount = editor.picture->objects.size();
  ++history.revision;
  UpdateSaved(editor);
}

// A change the history cannot hold or apply: the program's fault, said and counted.
void Fault(Editor& editor, std::string_view what) {
  std::cerr << "pondra: undo history fault: " << what << "; the undo history starts afresh\n";
  ++editor.history.faults;
  // With the open step dropped, every EndStep still to come returns at once, however deep the
  // nesting was.
  editor.history.open.reset();
  Forget(editor);
}

// Whether the change can be applied to the picture as it stands.
bool Fits(const Editor& editor, const Change& change) {
  const std::size_t count = editor.picture->objects.size();
  return std::visit(Overloaded{
                        [&](const ObjectChange& changed) { return changed.index < count; },
                        [&](const ObjectsInOut& inOut) {
                          const std::size_t held = inOut.objects.size();
                          if (inOut.indices.empty()) return false;
                          // No held objects means the change takes objects out, so the largest
                          // index, last since they ascend, must be below the count. With held
                          // objects it puts them back into a list of count plus held: 3 objects
                          // and 2 held allow indices up to 4, and the ids and picks must match the
                          // held objects in number.
                          if (held == 0) return inOut.indices.back() < count;
                          return held == inOut.indices.size() && inOut.ids.size() == held &&
                                 inOut.picked.size() == held && inOut.indices.back() < count + held;
                        },
                        [&](const MarksChange& marks) {
                          return std::all_of(marks.indices.begin(), marks.indices.end(),
                                             [count](std::uint32_t index) { return index < count; });
                        },
                        [](const PictureSwap& swap) { return swap.swapped != nullptr; },
                        [](const DocumentChange&) { return true; },
                    },
                    change);
}

void Apply(Editor& editor, Change& change) {
  Picture& picture = PictureEdit::Of(editor);
  // Each change swaps what it holds with the picture, so the change then holds the state it
  // replaced and applying it once more takes it back; an ObjectsInOut takes out when it holds
  // nothing and puts back when it holds objects.
  std::visit(Overloaded{
                 [&](ObjectChange& changed) { std::swap(picture.objects[changed.index], changed.object); },
                 [&](ObjectsInOut& inOut) {
                   if (inOut.objects.empty()) {
                     TakeOut(editor, inOut);
                   } else {
                     PutIn(editor, inOut);
                   }
                 },
                 [&](MarksChange& marks) {
                   std::vector<bool>& picked = PictureEdit::MarksOf(editor).picked;
                   // Each listed place is toggled once, so a place listed twice ends as it began.
                   for (const std::uint32_t index : marks.indices) picked[index] = !picked[index];
                 },
                 [&](PictureSwap& swap) {
                   SwappedPicture& swapped = *swap.swapped;
                   std::swap(picture, swapped.picture);
                   std::swap(PictureEdit::MarksOf(editor), swapped.marks);
                   // Only a change that carries a context swaps the settings, view and file names
                   // along with the picture.
                   if (LoadContext* context = swapped.context ? &*swapped.context : nullptr) {
                     std::swap(editor.settings, context->settings);
                     std::swap(editor.view, context->view);
                     std::swap(editor.pictureFileName, context->pictureFileName);
                     std::swap(editor.optionsFileName, context->optionsFileName);
                   }
                 },
                 [&](DocumentChange& document) {
                   std::swap(picture.document, document.document);
                   std::swap(picture.frame.unitLengthOmitted, document.unitLengthOmitted);
                   std::swap(picture.frame.lineThicknessOmitted, document.lineThicknessOmitted);
                 },
             },
             change);
}

// Applies the step's changes in the order given; false, with the history started afresh,
// where one does not fit.
template <typename ChangeIterator>
bool ApplyAll(Editor& editor, ChangeIterator first, ChangeIterator last) {
  // A change that does not fit stops the walk, and the changes before it stay applied; the history
  // is then forgotten, so the picture stays as it now is.
  for (; first != last; ++first) {
    Change& change = *first;
    if (!Fits(editor, change)) {
      Fault(editor, "a step does not fit the picture");
      return false;
    }
    Apply(editor, change);
  }
  return true;
}

// The open step, for a change to the objects or the document; none outside every step,
// which is a fault.
OpenStep* OpenFor(Editor& editor, std::string_view change) {
  if (editor.history.open) return &*editor.history.open;
  Fault(editor, std::string(change) + " outside a step");
  return nullptr;
}

// Keeps the objects appended since the last change of the list as one change.
void KeepAppended(Editor& editor, OpenStep& open) {
  const std::size_t count = editor.picture->objects.size();
  // When nothing was appended since the last record, or objects were removed since, only the mark
  // moves, to the current count.
  if (count <= open.appendedFrom) {
    open.appendedFrom = count;
    return;
  }
  ObjectsInOut appended;
  appended.indices.resize(count - open.appendedFrom);
  // Appending from 5 up to 8 objects gives places 5, 6 and 7 with nothing held: applied by undo it
  // takes them out, and by redo it puts them back.
  for (std::size_t i = 0; i < appended.indices.size(); ++i) appended.indices[i] = open.appendedFrom + i;
  open.step.changes.emplace_back(std::move(appended));
  open.appendedFrom = count;
  ++editor.history.revision;
}

// After a change that moves objects to other places, an index names another object.
void ListChanged(Editor& editor, OpenStep& open) {
  // kept lists the places whose value is already recorded; once places shift it no longer names
  // the same objects, so the next ChangeObject records afresh.
  open.kept.clear();
  // Objects appended later are counted from here.
  open.appendedFrom = editor.picture->objects.size();
}

// Whether the step leaves the picture as it was: only changes in place can (an object
// changed and changed back, picked and unpicked), for objects that came or went, or a
// picture replaced, moved the others to other places.
bool ChangesNothing(const Editor& editor, const Step& step) {
  const Picture& picture = *editor.picture;
  // Each change is compared with the picture now; a changed object or document needs its held
  // value to equal the current one.
  std::vector<std::uint32_t> flipped;
  for (const Change& change : step.changes) {
    const bool same = std::visit(
        Overloaded{
            [&](const ObjectChange& changed) { return changed.object == picture.objects[changed.index]; },
            [](const ObjectsInOut&) { return false; },
            [&](const MarksChange& marks) {
              flipped.insert(flipped.end(), marks.indices.begin(), marks.indices.end());
              return true;
            },
            [](const PictureSwap&) { return false; },
            [&](const DocumentChange& document) {
              return document.document == picture.document &&
                     document.unitLengthOmitted == picture.frame.unitLengthOmitted &&
                     document.lineThicknessOmitted == picture.frame.lineThicknessOmitted;
            },
        },
        change);
    if (!same) return false;
  }
  // Marks are back where every object was flipped an even number of times.
  std::sort(flipped.begin(), flipped.end());
  // Once sorted, the flips must come in equal pairs: places 2, 5, 2 sort to 2 2 5, and the lone 5
  // means a mark changed.
  for (std::size_t i = 0; i < flipped.size(); i += 2) {
    if (i + 1 == flipped.size() || flipped[i] != flipped[i + 1]) return false;
  }
  return true;
}

void DropFront(History& history) {
  history.bytes -= history.steps.front().bytes;
  history.steps.pop_front();
  --history.done;
  // Positions shift down by one as the oldest step goes; a saved point at 0, before that step, can
  // no longer be reached and is unset.
  if (history.savedAt) history.savedAt = *history.savedAt == 0 ? std::nullopt : std::optional(*history.savedAt - 1);
}

// Within its bound the history gives up its oldest steps first; the step last done, the
// one that can be taken back now, stays.
void Trim(History& history) {
  while (history.bytes > history.limit && history.done > 1) DropFront(history);
  // Then the steps still to redo go, newest first, down to the done ones, or down to one step when
  // none is done, so that with nothing done one step to redo is left.
  while (history.bytes > history.limit && history.steps.size() > std::max<std::size_t>(history.done, 1)) {
    history.bytes -= history.steps.back().bytes;
    history.steps.pop_back();
  }
}

// After a step was undone or redone: its changes now hold other objects, so it is
// counted again; the label says which step it was.
std::string Taken(Editor& editor, Step& step) {
  History& history = editor.history;
  ++history.revision;
  // Applying swapped what the step holds (for example, removed objects are now back in the
  // picture), so its size is counted anew and the total adjusted.
  history.bytes -= step.bytes;
  step.bytes = StepBytes(step);
  history.bytes += step.bytes;
  std::string label = step.label;  // the step may go with the trim
  // The next BeginStep expects this count.
  history.objectCount = editor.picture->objects.size();
  Trim(history);
  UpdateSaved(editor);
  return label;
}

}  // namespace

std::size_t HistoryLimitOf(const char* mebibytes) {
  // When the variable is not set, the default bound applies.
  if (mebibytes == nullptr) return kDefaultHistoryBytes;
  std::size_t value = 0;
  const char* end = mebibytes + std::strlen(mebibytes);
  const auto [stop, error] = std::from_chars(mebibytes, end, value);
  constexpr std::size_t kLargest = std::numeric_limits<std::size_t>::max() >> 20;
  // from_chars takes only digits and must use the whole text. Zero is refused, and so is any value
  // above kLargest, since shifting it 20 bits would overflow: 128 gives 128 << 20, which is
  // 134217728 bytes.
  if (error != std::errc{} || stop != end || value == 0 || value > kLargest) return kDefaultHistoryBytes;
  return value << 20;
}

std::size_t ObjectBytes(const PictureObject& object) {
  const std::size_t texts = std::visit(
      Overloaded{
          [](const Text& text) { return StringBytes(text.text) + StringBytes(text.justification); },
          [](const Box& box) { return StringBytes(box.text) + StringBytes(box.justification); },
          [](const Line&) { return std::size_t{0}; },
          [](const Circle&) { return std::size_t{0}; },
          [](const Oval& oval) { return StringBytes(oval.part); },
          [](const Verbatim& kept) { return StringBytes(kept.text); },
          [](const Put& put) { return StringBytes(put.text); },
          [](const Bezier&) { return std::size_t{0}; },
      },
      object.shape);
  return sizeof(PictureObject) + texts;
}

std::size_t PickedCount(const Editor& editor) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < editor.picture->objects.size(); ++i) count += editor.picture.Picked(i) ? 1 : 0;
  return count;
}

void BeginStep(Editor& editor, std::string_view label) {
  History& history = editor.history;
  // A nested BeginStep only deepens the open step, and its label goes unused.
  if (history.open) {
    ++history.open->depth;
    return;
  }
  // A list whose length differs from the count recorded after the last start, step, undo, redo or
  // save changed without a record; the history is forgotten and the step opens on the picture as
  // it stands.
  if (editor.picture->objects.size() != history.objectCount) Fault(editor, "the picture changed between steps");
  OpenStep& open = history.open.emplace();
  open.step.label = label;
  // Objects at or past this place are the step's own appends, which KeepAppended records together.
  open.appendedFrom = editor.picture->objects.size();
  open.depth = 1;
}

void EndStep(Editor& editor) {
  History& history = editor.history;
  // Returns while still nested, and also when no step is open, as after a fault dropped it.
  if (!history.open || --history.open->depth > 0) return;
  // The step leaves the history before it is filed, so no step is open while the history trims.
  OpenStep open = std::move(*history.open);
  history.open.reset();
  // Appends not yet recorded become the step's last change here.
  KeepAppended(editor, open);
  history.objectCount = editor.picture->objects.size();
  const bool savedInStep = open.savedAfter.has_value();
  // A step with no net change is dropped and bumps no revision; a save within it moves the saved
  // point to the current position.
  if (ChangesNothing(editor, open.step)) {
    if (savedInStep) history.savedAt = history.done;
    UpdateSaved(editor);
    return;
  }
  // A new step ends what could be redone.
  while (history.steps.size() > history.done) {
    history.bytes -= history.steps.back().bytes;
    history.steps.pop_back();
  }
  // A saved point among the dropped redo steps names a state no longer reachable; an unset one
  // compares as not greater.
  if (history.savedAt > history.done) history.savedAt.reset();
  open.step.changes.shrink_to_fit();
  open.step.bytes = StepBytes(open.step);
  history.bytes += open.step.bytes;
  // Only a save after the step's last change leaves the state after the step saved: savedAfter 3
  // of 3 changes sets savedAt to the new done, while 2 of 3 unsets it.
  const bool savedAtEnd = open.savedAfter == open.step.changes.size();
  history.steps.push_back(std::move(open.step));
  ++history.done;
  ++history.revision;
  if (savedInStep) history.savedAt = savedAtEnd ? std::optional(history.done) : std::nullopt;
  Trim(history);
  UpdateSaved(editor);
}

void StartHistory(Editor& editor, Picture picture, std::size_t limit) {
  // The marks are made from the object count before the picture moves in: each object gets a new
  // id and none is picked.
  PictureEdit::MarksOf(editor) = NewMarks(editor, picture.objects.size());
  PictureEdit::Of(editor) = std::move(picture);
  editor.history = History{.objectCount = editor.picture->objects.size(), .limit = limit};
  editor.pictureSaved = true;
}

void AddObject(Editor& editor, PictureObject object, bool picked) {
  // The three lists grow together and keep one length; outside a step the object stays and OpenFor
  // forgets the history.
  PictureEdit::Of(editor).objects.push_back(std::move(object));
  ObjectMarks& marks = PictureEdit::MarksOf(editor);
  marks.ids.push_back(PictureEdit::NewId(editor));
  marks.picked.push_back(picked);
  // Appended objects are kept as one change when the step ends or the list changes.
  OpenFor(editor, "an object added");
}

PictureObject& ChangeObject(Editor& editor, std::size_t index) {
  PictureObject& object = PictureEdit::Of(editor).objects[index];
  // Only the first change of a place in a step records its value, which kept remembers; objects
  // appended in the step are recorded as appended, not as changed. The reference returned is what
  // the caller then alters.
  if (OpenStep* open = OpenFor(editor, "an object changed");
      open != nullptr && index < open->appendedFrom && open->kept.insert(index).second) {
    open->step.changes.emplace_back(ObjectChange{index, object});
    ++editor.history.revision;
  }
  return object;
}

void SetPicked(Editor& editor, std::size_t index, bool picked) {
  std::vector<bool>& marks = PictureEdit::MarksOf(editor).picked;
  // Setting a pick to the value it already has records nothing.
  if (marks[index] == picked) return;
  marks[index] = picked;
  OpenStep* open = OpenFor(editor, "an object picked");
  // An object appended in the step goes with its mark.
  if (open == nullptr || index >= open->appendedFrom) return;
  // Flips join the last ones of the step where nothing since has moved an object to
  // another place (a pick, a change, a pick back is two changes, not three).
  std::vector<Change>& changes = open->step.changes;
  auto last = changes.rbegin();
  // For example, changes [flips {3}, object 3] followed by unpicking 3 become [flips {3, 3},
  // object 3].
  while (last != changes.rend() && (std::holds_alternative<ObjectChange>(*last) || std::holds_alternative<DocumentChange>(*last))) {
    ++last;
  }
  MarksChange* flips = last != changes.rend() ? std::get_if<MarksChange>(&*last) : nullptr;
  if (flips == nullptr) flips = &std::get<MarksChange>(changes.emplace_back(MarksChange{}));
  flips->indices.push_back(static_cast<std::uint32_t>(index));
}

void RemovePicked(Editor& editor) {
  const std::vector<bool>& picked = PictureEdit::MarksOf(editor).picked;
  ObjectsInOut removed;
  // The loop finds places in ascending order, as TakeOut needs.
  for (std::size_t i = 0; i < picked.size(); ++i) {
    if (picked[i]) removed.indices.push_back(i);
  }
  if (removed.indices.empty()) return;
  OpenStep* open = OpenFor(editor, "objects removed");
  // Appends are recorded first, while their places still hold; undo, working last to first, then
  // puts the removed objects back before it takes the appended ones out.
  if (open != nullptr) KeepAppended(editor, *open);
  TakeOut(editor, removed);
  // Outside a step the objects are removed all the same, and the history is forgotten afterwards.
  if (open == nullptr) {
    Forget(editor);
    return;
  }
  open->step.changes.emplace_back(std::move(removed));
  ListChanged(editor, *open);
  ++editor.history.revision;
}

void ReplacePicture(Editor& editor, Picture next, std::optional<LoadContext> before) {
  // New ids are drawn before the branch, so both paths give the new picture fresh ids with nothing
  // picked.
  ObjectMarks marks = NewMarks(editor, next.objects.size());
  Picture& picture = PictureEdit::Of(editor);
  if (!editor.history.open) {
    picture = std::move(next);
    PictureEdit::MarksOf(editor) = std::move(marks);
    Forget(editor);
    return;
  }
  OpenStep& open = *editor.history.open;
  KeepAppended(editor, open);
  // Of pictures replaced one after another in a step (Recompile) the first one alone is
  // needed again: the others were never seen outside it.
  const bool replacedAgain = !open.step.changes.empty() && std::holds_alternative<PictureSwap>(open.step.changes.back());
  // std::exchange puts the new picture and marks in place and hands the old ones to the
  // SwappedPicture.
  auto swapped = std::make_unique<SwappedPicture>(
      SwappedPicture{std::exchange(picture, std::move(next)),
                     std::exchange(PictureEdit::MarksOf(editor), std::move(marks)), std::move(before)});
  // When the picture is replaced again, the SwappedPicture made here, context included, is
  // dropped, and the earlier swap still holds the picture from before the first replacement.
  if (!replacedAgain) open.step.changes.emplace_back(PictureSwap{std::move(swapped)});
  ListChanged(editor, open);
  ++editor.history.revision;
}

Document& ChangeDocument(Editor& editor) {
  Picture& picture = PictureEdit::Of(editor);
  // documentKept limits the record to the document and its two flags as they were at the step's
  // first change.
  if (OpenStep* open = OpenFor(editor, "the document changed"); open != nullptr && !open->documentKept) {
    open->documentKept = true;
    open->step.changes.emplace_back(
        DocumentChange{picture.document, picture.frame.unitLengthOmitted, picture.frame.lineThicknessOmitted});
    ++editor.history.revision;
  }
  return picture.document;
}

void StateDocumentLengths(Editor& editor, bool unitLength, bool lineThickness) {
  // Called only for its record: the flags it keeps are the ones changed next.
  ChangeDocument(editor);
  PictureFrame& frame = PictureEdit::Of(editor).frame;
  if (unitLength) frame.unitLengthOmitted = false;
  if (lineThickness) frame.lineThicknessOmitted = false;
}

void NoteSaved(Editor& editor, bool unchanged) {
  // What the file holds is no change of the picture's: no step keeps it.
  NoteSavedBox(PictureEdit::Of(editor), unchanged);
  MarkSaved(editor);
}

std::optional<std::string> UndoStep(Editor& editor) {
  History& history = editor.history;
  // Undo is refused while a command is under way or when nothing is done.
  if (history.open || history.done == 0) return std::nullopt;
  Step& step = history.steps[history.done - 1];
  // Last change first, so each change meets the picture as it was right after it; on failure the
  // history is already forgotten.
  if (!ApplyAll(editor, step.changes.rbegin(), step.changes.rend())) return std::nullopt;
  --history.done;
  return Taken(editor, step);
}

std::optional<std::string> RedoStep(Editor& editor) {
  History& history = editor.history;
  // Redo needs a step past done and no step open.
  if (history.open || history.done == history.steps.size()) return std::nullopt;
  Step& step = history.steps[history.done];
  if (!ApplyAll(editor, step.changes.begin(), step.changes.end())) return std::nullopt;
  ++history.done;
  return Taken(editor, step);
}

void MarkSaved(Editor& editor) {
  History& history = editor.history;
  if (history.open) {
    // Appends made before the save become a change first, so savedAfter counts them as coming
    // before it.
    KeepAppended(editor, *history.open);
    history.open->savedAfter = history.open->step.changes.size();
  } else {
    history.savedAt = history.done;
    history.objectCount = editor.picture->objects.size();
  }
  UpdateSaved(editor);
}

void MarkUnsaved(Editor& editor) {
  editor.history.savedAt.reset();
  ++editor.history.revision;
  UpdateSaved(editor);
}

bool PictureChanged(const Editor& editor) {
  const History& history = editor.history;
  if (!history.open) return !editor.pictureSaved;
  const OpenStep& open = *history.open;
  const bool savedInStep = open.savedAfter.has_value();
  // Inside a step, the picture has changed when a change or an append came after the save in the
  // step, or, with no save in the step, after the step opened, in which case an unsaved picture
  // before the step also counts. A change undone within the step still counts; with savedAfter 2,
  // 2 changes and no appends, nothing has changed.
  const bool changedSince = open.step.changes.size() > open.savedAfter.value_or(0) ||
                            editor.picture->objects.size() > open.appendedFrom;
  return savedInStep ? changedSince : !editor.pictureSaved || changedSince;
}

}  // namespace pondra
