#pragma once
// A picture as the text of its file: a LaTeX picture environment that a document can
// include unchanged, and the editor's own storage, with the settings and the exact
// geometry of every approximated object in comment lines.

#include <string>

#include "model/picture_object.h"
#include "model/settings.h"
#include "platform/result.h"

namespace pondra {

struct WriteRequest {
  // A macro: the objects relative to their lower-left corner, without the frame of the
  // picture they came from.
  bool macro = false;
  // The picture is as its file has it (a recompile, a save with nothing changed): the
  // file's own box is written back as it stood.
  bool unchanged = false;
  // A copy for the user alone (0600), whatever the umask: the recovery file.
  bool userOnly = false;
};

// The whole file, as the picture's document has it (its mode, unit, thickness, curve
// output), with the header lines of the view's settings (%\grade, %\snapping,
// %\snapasp, %\zoom), which record the view for the next load and draw nothing.
std::string PictureFileText(const Picture& picture, const Settings& settings, const WriteRequest& request);

// Writes the picture (or macro) under the name as it is made, never holding the whole
// text; the file appears whole or not at all: a failing write leaves the file that was
// there as it was.
Result WritePictureFile(const std::string& path, const Picture& picture, const Settings& settings,
                        const WriteRequest& request);
// The same for a text made already.
Result WritePictureFile(const std::string& path, const std::string& text);

}  // namespace pondra
