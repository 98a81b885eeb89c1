#pragma once
// Undo and redo, and the edit functions through which alone the picture changes: each
// command the user chooses becomes one step of the history, made of the changes it made
// through them (see editor/history.h), and any step can be taken back and done again.
// The history also knows where the picture was last saved, which is what `pictureSaved`
// says.
//
// A change to the objects needs a step open; one made outside every step, or a step that
// does not fit the picture it is applied to, is a fault of the program: it is said on
// the standard error and counted in the history's faults, and the history starts afresh
// rather than take the picture apart.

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

// A run's picture, with a history of the bound and no step before it, as saved.
void StartHistory(Editor& editor, Picture picture, std::size_t limit);

// Appends the object, picked or not, under an id of its own.
void AddObject(Editor& editor, PictureObject object, bool picked = false);
// The object at `index`, its value kept first: what a command that moves, turns, scales
// or edits it changes it through.
PictureObject& ChangeObject(Editor& editor, std::size_t index);
// Picks or unpicks the object at `index`; only its place is kept.
void SetPicked(Editor& editor, std::size_t index, bool picked);
// Removes the picked objects, keeping them.
void RemovePicked(Editor& editor);
// Puts `next` in the place of the picture, its objects unpicked and under new ids,
// keeping the old one; a Load gives what it replaced besides, which the undo puts back
// with the picture. Outside a step the picture starts a history of its own.
void ReplacePicture(Editor& editor, Picture next, std::optional<LoadContext> before = std::nullopt);
// The picture's document, its value kept first: what an option menu changes it through.
Document& ChangeDocument(Editor& editor);
// The picture states its unit length, its line thickness or both from now on, even where
// its file left them to the document it is put in: they were set by the user.
void StateDocumentLengths(Editor& editor, bool unitLength, bool lineThickness);
// The picture was written to its file: the box written is the file's from now on, and
// the picture is saved.
void NoteSaved(Editor& editor, bool unchanged);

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
// The number of picked objects.
std::size_t PickedCount(const Editor& editor);

}  // namespace pondra
