#pragma once
// Undo and redo: each command the user chooses becomes one step of the history, made of
// the changes it told the history of (see editor/history.h), and any step can be taken
// back and done again. The history also knows where the picture was last saved, which
// is what `pictureSaved` says.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "editor/history.h"

namespace pondra {

struct Editor;

// A command's changes from BeginStep to EndStep make one step named `label`; a step
// that changes nothing is not kept. Steps inside a step are part of it.
void BeginStep(Editor& editor, std::string_view label);
void EndStep(Editor& editor);

// One step for the time the object lives.
class StepScope {
 public:
  StepScope(Editor& editor, std::string_view label) : editor_(editor) { BeginStep(editor, label); }
  ~StepScope() { EndStep(editor_); }
  StepScope(const StepScope&) = delete;
  StepScope& operator=(const StepScope&) = delete;

 private:
  Editor& editor_;
};

// The object at `index`, its value kept first: what a command that picks or edits it
// changes it through.
PictureObject& ChangeObject(Editor& editor, std::size_t index);
// The picture's document (and whether it leaves its unit length and line thickness to
// the document it is put in), its value kept first: what an option menu changes it
// through.
Document& ChangeDocument(Editor& editor);
// Removes the picked objects, keeping them.
void RemovePicked(Editor& editor);
// Puts `next` in the place of the picture, keeping the old one; a Load gives what it
// replaced besides, which the undo puts back with the picture.
void ReplacePicture(Editor& editor, Picture next, std::optional<LoadContext> before = std::nullopt);

// Takes back the last step done, or does again the next one undone: the step's label, or
// nothing when there is none. The caller redraws.
std::optional<std::string> UndoStep(Editor& editor);
std::optional<std::string> RedoStep(Editor& editor);

// The picture as it stands is the one in its file, just saved or loaded; or is not,
// whatever the history says (a picture recovered after a crash).
void MarkSaved(Editor& editor);
void MarkUnsaved(Editor& editor);
// Whether the picture differs from its file, a command under way included.
bool PictureChanged(const Editor& editor);

// The bound of the history from the environment variable that names it in mebibytes
// (PONDRA_UNDO_MIB): a whole number from 1 up, else the default of 64.
inline constexpr const char* kHistoryLimitVariable = "PONDRA_UNDO_MIB";
std::size_t HistoryLimitOf(const char* mebibytes);

// The memory one object holds, itself and its texts.
std::size_t ObjectBytes(const PictureObject& object);

}  // namespace pondra
