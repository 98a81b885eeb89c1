#pragma once
// A picture as the text of its file: a LaTeX picture environment that a document can
// include unchanged, and the editor's own storage, with the settings and the exact
// geometry of every approximated object in comment lines.

#include <string>

#include "model/picture_object.h"
#include "editor/settings.h"

namespace pondra {

// The whole file. A macro holds only the picked objects, relative to their lower-left
// corner; Verbatim lines are written in both cases. Free-slope vectors get their
// arrowhead slope stored before they are written.
std::string PictureFileText(ObjectList& objects, const Settings& settings, bool macro);

// Writes the picture (or macro) under the name as it is made, never holding the whole
// text; the file appears whole or not at all: a failing write leaves the file that was
// there as it was. An empty string on success, else the reason.
std::string WritePictureFile(const std::string& path, ObjectList& objects, const Settings& settings, bool macro);
// The same for a text made already.
std::string WritePictureFile(const std::string& path, const std::string& text);

}  // namespace pondra
