#pragma once
// Reading a picture file and writing it again in place, with the settings it starts
// from: what Recompile in the main menu and the batch command do to each file. The
// callers differ only in what they show and ask around the two halves.

#include <functional>
#include <optional>
#include <string>

#include "latex/picture_reader.h"
#include "model/picture_object.h"
#include "model/settings.h"
#include "platform/result.h"

namespace pondra {

// The picture and settings a rewrite writes.
struct PictureToWrite {
  const Picture& picture;
  const Settings& settings;
};

struct RewriteSteps {
  // The file is open and about to be read.
  std::function<void()> opened;
  // Each object as it is read.
  ObjectDrawer objectRead;
  // The file has been read into the picture and settings given, which the step may take
  // elsewhere (the menu's Recompile makes them the editor's). It returns where they are
  // then, or nothing to leave the file as it is. Without a step they are written from
  // where they were read.
  std::function<std::optional<PictureToWrite>(Picture& picture, Settings& settings)> read;
};

struct RewriteOutcome {
  // Why the file was not read: it could not be opened (a failed result) or held an
  // error (a scan error); neither when it was read.
  Result opened;
  std::optional<ScanError> scanError;
  // Whether it was written, and why not where the write failed; a file the read step
  // left as it is has neither.
  bool written = false;
  Result write;
};

// Nothing one file sets reaches the next: each starts from the settings given, its
// picture from their new picture's document. A file that is not read is never written;
// one that is written is written whole or not at all.
RewriteOutcome RewritePictureFile(const std::string& path, const Settings& start, const ReadRequest& request,
                                  const RewriteSteps& steps);

}  // namespace pondra
