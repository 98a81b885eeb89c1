#pragma once
// Loading a picture or a macro file into the editor: the questions and the file-name
// dialogue, the companion options file of a picture, and the objects drawn as they are
// read. A file that cannot be read or holds a syntax error changes nothing.

#include <string>

#include "editor/editor.h"
#include "files/file_names.h"
#include "latex/latex_scanner.h"

namespace pondra {

struct LoadOptions {
  // A macro's objects join the picture, moved by the view origin and picked; a
  // picture's replace it.
  FileKind kind = FileKind::Picture;
};

// What a load changes before it knows whether the file reads; put back when the file
// holds an error, so that the picture keeps everything that belongs to it, its name
// too (a later Save must not propose the broken file's name for it).
struct BeforeLoad {
  explicit BeforeLoad(const Editor& editor)
      : settings(editor.settings),
        view(editor.view),
        optionsFileName(editor.optionsFileName),
        pictureFileName(editor.pictureFileName),
        macroFileName(editor.macroFileName) {}

  void Restore(Editor& editor) const;

  Settings settings;
  ViewState view;
  std::string optionsFileName;
  std::string pictureFileName;
  std::string macroFileName;
};

// Load of the main menu (a picture, after the question about unsaved changes) or Load
// Macro: the prompt proposes the kind's files by a wildcard, a pattern opens the listing.
// Returns whether it loaded.
bool LoadCommand(Editor& editor, FileKind kind);
// A picture named on the command line: the prompt proposes it completed, Enter loads it.
bool LoadNamedPicture(Editor& editor, const std::string& name);
// Loads the file without a question or prompt.
bool LoadFile(Editor& editor, const std::string& path, const LoadOptions& options);

// The steps of a picture's load on the screen, for a command that reads the file by
// other means (Recompile): "Loading" and the file's name; the drawing area the picture
// is drawn into, once the file is open; the error of a file that does not read, after
// which what the load changed is put back; and the picture read, which becomes the
// editor's as a step of the history, as saved.
void ShowLoading(Editor& editor, const std::string& path);
void StartDrawingLoaded(Editor& editor);
void RefuseLoaded(Editor& editor, const ScanError& error, const std::string& path, const BeforeLoad& before);
void TakeLoadedPicture(Editor& editor, Picture picture, const Settings& settings, const BeforeLoad& before);

}  // namespace pondra
