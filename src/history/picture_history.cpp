#include "history/picture_history.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <cstring>
#include <utility>

#include "editor/editor.h"

namespace pondra {
namespace {

std::size_t StringBytes(const std::string& text) {
  // A short text lives inside the string itself.
  return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

std::size_t PictureBytes(const Picture& picture) {
  std::size_t bytes = sizeof(Picture);
  for (const PictureObject& object : picture.objects) bytes += ObjectBytes(object);
  for (const std::string& line : picture.frame.headerLines) bytes += sizeof(line) + StringBytes(line);
  for (const std::string& line : picture.frame.trailerLines) bytes += sizeof(line) + StringBytes(line);
  return bytes + StringBytes(picture.frame.endLineRest);
}

std::size_t ChangeBytes(const Change& change) {
  std::size_t bytes = sizeof(Change);
  if (const auto* changed = std::get_if<ObjectChange>(&change)) {
    bytes += ObjectBytes(changed->object) - sizeof(PictureObject);
  } else if (const auto* inOut = std::get_if<ObjectsInOut>(&change)) {
    bytes += inOut->indices.capacity() * sizeof(std::size_t) + inOut->objects.capacity() * sizeof(PictureObject);
    for (const PictureObject& object : inOut->objects) bytes += ObjectBytes(object) - sizeof(PictureObject);
  } else if (const auto* swap = std::get_if<PictureSwap>(&change)) {
    bytes += PictureBytes(swap->picture);
    if (swap->context) bytes += StringBytes(swap->context->pictureFileName) + StringBytes(swap->context->optionsFileName);
  }
  return bytes;
}

std::size_t StepBytes(const Step& step) {
  std::size_t bytes = sizeof(Step) + StringBytes(step.label) + step.changes.capacity() * sizeof(Change);
  for (const Change& change : step.changes) bytes += ChangeBytes(change) - sizeof(Change);
  return bytes;
}

// Moves the objects at the ascending `indices` out of the list into `held`, closing the
// gaps; only the objects from the first index on move.
void TakeOut(ObjectList& objects, const std::vector<std::size_t>& indices, std::vector<PictureObject>& held) {
  held.reserve(indices.size());
  std::size_t next = 0;
  std::size_t kept = indices.front();
  for (std::size_t at = indices.front(); at < objects.size(); ++at) {
    if (next < indices.size() && indices[next] == at) {
      held.push_back(std::move(objects[at]));
      ++next;
    } else {
      objects[kept++] = std::move(objects[at]);
    }
  }
  objects.resize(kept);
}

// The opposite: the objects `held` go back to the places `indices` name.
void PutIn(ObjectList& objects, const std::vector<std::size_t>& indices, std::vector<PictureObject>& held) {
  std::size_t from = objects.size();
  std::size_t next = held.size();
  objects.resize(objects.size() + held.size());
  for (std::size_t at = objects.size(); at-- > indices.front();) {
    if (next > 0 && indices[next - 1] == at) {
      objects[at] = std::move(held[--next]);
    } else {
      objects[at] = std::move(objects[--from]);
    }
  }
  held.clear();
  held.shrink_to_fit();
}

void Apply(Editor& editor, Change& change) {
  ObjectList& objects = editor.picture.objects;
  if (auto* changed = std::get_if<ObjectChange>(&change)) {
    std::swap(objects[changed->index], changed->object);
  } else if (auto* inOut = std::get_if<ObjectsInOut>(&change)) {
    if (inOut->objects.empty()) {
      TakeOut(objects, inOut->indices, inOut->objects);
    } else {
      PutIn(objects, inOut->indices, inOut->objects);
    }
  } else if (auto* document = std::get_if<DocumentChange>(&change)) {
    std::swap(editor.picture.document, document->document);
    std::swap(editor.picture.frame.unitLengthOmitted, document->unitLengthOmitted);
    std::swap(editor.picture.frame.lineThicknessOmitted, document->lineThicknessOmitted);
  } else if (auto* swap = std::get_if<PictureSwap>(&change)) {
    std::swap(editor.picture, swap->picture);
    if (LoadContext* context = swap->context ? &*swap->context : nullptr) {
      std::swap(editor.settings, context->settings);
      std::swap(editor.view, context->view);
      std::swap(editor.pictureFileName, context->pictureFileName);
      std::swap(editor.optionsFileName, context->optionsFileName);
    }
  }
}

void UpdateSaved(Editor& editor) {
  const History& history = editor.history;
  editor.pictureSaved = history.savedAt == history.done;
}

// Forgets every step: the picture changed in a way the history cannot take back.
void Forget(Editor& editor) {
  History& history = editor.history;
  history.steps.clear();
  history.done = 0;
  history.bytes = 0;
  history.savedAt.reset();
  history.objectCount = editor.picture.objects.size();
  ++history.revision;
  UpdateSaved(editor);
}

// Keeps the objects appended since the last change of the list as one change.
void KeepAppended(Editor& editor, OpenStep& open) {
  const std::size_t count = editor.picture.objects.size();
  if (count <= open.appendedFrom) {
    open.appendedFrom = count;
    return;
  }
  ObjectsInOut appended;
  appended.indices.resize(count - open.appendedFrom);
  for (std::size_t i = 0; i < appended.indices.size(); ++i) appended.indices[i] = open.appendedFrom + i;
  open.step.changes.emplace_back(std::move(appended));
  open.appendedFrom = count;
  ++editor.history.revision;
}

// After a change that moves objects to other places, an index names another object.
void ListChanged(Editor& editor, OpenStep& open) {
  open.kept.clear();
  open.appendedFrom = editor.picture.objects.size();
}

// Whether every change of the step leaves its object as it was (a pick taken back). Only
// a step of such changes can: objects that came or went, or a picture replaced, moved
// the others to other places, where an index of the step no longer names its object.
bool ChangesNothing(const Editor& editor, const Step& step) {
  // Only changes in place can have changed nothing; with any other, an object's index
  // may no longer be the object's.
  const auto inPlace = [](const Change& change) {
    return std::holds_alternative<ObjectChange>(change) || std::holds_alternative<DocumentChange>(change);
  };
  if (!std::all_of(step.changes.begin(), step.changes.end(), inPlace)) return false;
  const Picture& picture = editor.picture;
  return std::all_of(step.changes.begin(), step.changes.end(), [&](const Change& change) {
    if (const auto* changed = std::get_if<ObjectChange>(&change)) return changed->object == picture.objects[changed->index];
    const DocumentChange& document = std::get<DocumentChange>(change);
    return document.document == picture.document && document.unitLengthOmitted == picture.frame.unitLengthOmitted &&
           document.lineThicknessOmitted == picture.frame.lineThicknessOmitted;
  });
}

void DropFront(History& history) {
  history.bytes -= history.steps.front().bytes;
  history.steps.pop_front();
  --history.done;
  if (history.savedAt) history.savedAt = *history.savedAt == 0 ? std::nullopt : std::optional(*history.savedAt - 1);
}

// Within its bound the history gives up its oldest steps first; the step last done, the
// one that can be taken back now, stays.
void Trim(History& history) {
  while (history.bytes > history.limit && history.done > 1) DropFront(history);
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
  history.bytes -= step.bytes;
  step.bytes = StepBytes(step);
  history.bytes += step.bytes;
  std::string label = step.label;  // the step may go with the trim
  history.objectCount = editor.picture.objects.size();
  Trim(history);
  UpdateSaved(editor);
  return label;
}

}  // namespace

std::size_t HistoryLimitOf(const char* mebibytes) {
  if (mebibytes == nullptr) return kDefaultHistoryBytes;
  std::size_t value = 0;
  const char* end = mebibytes + std::strlen(mebibytes);
  const auto [stop, error] = std::from_chars(mebibytes, end, value);
  constexpr std::size_t kLargest = std::numeric_limits<std::size_t>::max() >> 20;
  if (error != std::errc{} || stop != end || value == 0 || value > kLargest) return kDefaultHistoryBytes;
  return value << 20;
}

std::size_t ObjectBytes(const PictureObject& object) {
  const std::size_t texts = std::visit(Overloaded{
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

void BeginStep(Editor& editor, std::string_view label) {
  History& history = editor.history;
  if (history.open) {
    ++history.open->depth;
    return;
  }
  if (editor.picture.objects.size() != history.objectCount) Forget(editor);
  OpenStep& open = history.open.emplace();
  open.step.label = label;
  open.appendedFrom = editor.picture.objects.size();
  open.depth = 1;
}

void EndStep(Editor& editor) {
  History& history = editor.history;
  if (!history.open || --history.open->depth > 0) return;
  OpenStep open = std::move(*history.open);
  history.open.reset();
  KeepAppended(editor, open);
  history.objectCount = editor.picture.objects.size();
  const bool savedInStep = open.savedAfter.has_value();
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
  if (history.savedAt > history.done) history.savedAt.reset();
  open.step.changes.shrink_to_fit();
  open.step.bytes = StepBytes(open.step);
  history.bytes += open.step.bytes;
  const bool savedAtEnd = open.savedAfter == open.step.changes.size();
  history.steps.push_back(std::move(open.step));
  ++history.done;
  ++history.revision;
  if (savedInStep) history.savedAt = savedAtEnd ? std::optional(history.done) : std::nullopt;
  Trim(history);
  UpdateSaved(editor);
}

PictureObject& ChangeObject(Editor& editor, std::size_t index) {
  PictureObject& object = editor.picture.objects[index];
  if (!editor.history.open) {
    Forget(editor);
  } else if (OpenStep& open = *editor.history.open; index < open.appendedFrom && open.kept.insert(index).second) {
    open.step.changes.emplace_back(ObjectChange{index, object});
    ++editor.history.revision;
  }
  return object;
}

Document& ChangeDocument(Editor& editor) {
  Picture& picture = editor.picture;
  if (!editor.history.open) {
    Forget(editor);
  } else if (OpenStep& open = *editor.history.open; !open.documentKept) {
    open.documentKept = true;
    open.step.changes.emplace_back(
        DocumentChange{picture.document, picture.frame.unitLengthOmitted, picture.frame.lineThicknessOmitted});
    ++editor.history.revision;
  }
  return picture.document;
}

void RemovePicked(Editor& editor) {
  ObjectList& objects = editor.picture.objects;
  ObjectsInOut removed;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i].picked) removed.indices.push_back(i);
  }
  if (removed.indices.empty()) return;
  if (!editor.history.open) {
    TakeOut(objects, removed.indices, removed.objects);
    Forget(editor);
    return;
  }
  OpenStep& open = *editor.history.open;
  KeepAppended(editor, open);
  TakeOut(objects, removed.indices, removed.objects);
  open.step.changes.emplace_back(std::move(removed));
  ListChanged(editor, open);
  ++editor.history.revision;
}

void ReplacePicture(Editor& editor, Picture next, std::optional<LoadContext> before) {
  if (!editor.history.open) {
    editor.picture = std::move(next);
    Forget(editor);
    return;
  }
  OpenStep& open = *editor.history.open;
  KeepAppended(editor, open);
  // Of pictures replaced one after another in a step (Recompile) the first one alone is
  // needed again: the others were never seen outside it.
  const bool replacedAgain = !open.step.changes.empty() && std::holds_alternative<PictureSwap>(open.step.changes.back());
  Picture replaced = std::exchange(editor.picture, std::move(next));
  if (!replacedAgain) open.step.changes.emplace_back(PictureSwap{std::move(replaced), std::move(before)});
  ListChanged(editor, open);
  ++editor.history.revision;
}

std::optional<std::string> UndoStep(Editor& editor) {
  History& history = editor.history;
  if (history.open || history.done == 0) return std::nullopt;
  Step& step = history.steps[history.done - 1];
  for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change) Apply(editor, *change);
  --history.done;
  return Taken(editor, step);
}

std::optional<std::string> RedoStep(Editor& editor) {
  History& history = editor.history;
  if (history.open || history.done == history.steps.size()) return std::nullopt;
  Step& step = history.steps[history.done];
  for (Change& change : step.changes) Apply(editor, change);
  ++history.done;
  return Taken(editor, step);
}

void MarkSaved(Editor& editor) {
  History& history = editor.history;
  if (history.open) {
    KeepAppended(editor, *history.open);
    history.open->savedAfter = history.open->step.changes.size();
  } else {
    history.savedAt = history.done;
    history.objectCount = editor.picture.objects.size();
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
  const bool changedSince = open.step.changes.size() > open.savedAfter.value_or(0) ||
                            editor.picture.objects.size() > open.appendedFrom;
  return savedInStep ? changedSince : !editor.pictureSaved || changedSince;
}

}  // namespace pondra
