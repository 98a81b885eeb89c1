#pragma once
// Reading a picture or macro file back into objects and settings: the header phase up to
// \begin{picture} reads the settings comments and the preamble, the object phase turns
// each command into an object up to \end{picture}. Comment lines give the exact
// geometry of approximated objects, whose LaTeX approximation is skipped; lines the
// reader does not understand are kept as they stand and written back unchanged.

#include <functional>
#include <optional>
#include <string>

#include "latex/latex_scanner.h"
#include "model/picture_object.h"
#include "model/settings.h"

namespace pondra {

struct ReadRequest {
  bool macro = false;      // objects moved by the offset
  bool recompile = false;  // the header gives only \unitlength, \special, \linethickness
  Extended offsetX = 0;    // a macro's insertion point: the view origin
  Extended offsetY = 0;
  bool ownMode = false;    // a recompile that keeps the file's output mode too
};

// Called for every object as it is read, so that the screen shows it at once.
using ObjectDrawer = std::function<void(const PictureObject&)>;

// Reads the whole text. The picture's document (which the caller starts, usually from the
// settings' new picture) takes what the header and preamble give of it, the view's
// settings the rest of the header; the objects are appended to the picture's and the
// lines kept around them go to its frame. On a syntax error the error is returned and
// what was read so far is left in the given settings and picture, so a caller reads into
// copies and keeps its picture unless the read succeeded.
//
// A picture (not a macro, nor a recompile but with ownMode) keeps the output mode it came
// in: the one its %\emlines line names, else the one its commands call for. A pict2e
// command (\Line, \Vector, \polygon, \qbezier without a count, a \circle over 40pt
// across or a \circle* over 15pt, in the file's unit length, 1pt without one) makes it
// pict2e; else \emline or an em: special makes it emTeX; else it is plain LaTeX. The
// editor's own comment lines (%\emline, %\circle, ...) are none of those commands.
std::optional<ScanError> ReadPictureText(ScanInput input, const ReadRequest& request, Settings& settings,
                                         Picture& picture, const ObjectDrawer& draw);
// The same for a text in memory.
std::optional<ScanError> ReadPictureText(std::string content, const ReadRequest& request, Settings& settings,
                                         Picture& picture, const ObjectDrawer& draw);

// What the text of a free \put parameter at the put's place reads back as, where that is
// an object of another kind (\circle{4} is a circle): so that what is written as a
// parameter is held as what it will be read as.
std::optional<PictureObject> ObjectOfPutText(const Put& put);

// The report of an error as the user sees it: the "Line" line with the offending line,
// the caret under the current character, and the message with the file's name.
std::string ScanErrorReport(const ScanError& error, const std::string& fileName);
// Its first line ("Line", the number in four places, the offending line) and its
// message line.
std::string ScanErrorLine(const ScanError& error);
std::string ScanErrorMessage(const ScanError& error, const std::string& fileName);

}  // namespace pondra
