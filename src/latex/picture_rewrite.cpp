#include "latex/picture_rewrite.h"

#include <utility>

#include "latex/picture_writer.h"

namespace pondra {

RewriteOutcome RewritePictureFile(const std::string& path, const Settings& start, const ReadRequest& request,
                                  const RewriteSteps& steps) {
  RewriteOutcome outcome;
  // A pipe or a folder named like a picture is refused here, without waiting on it. The
  // file is read as it is scanned, never held whole.
  ScanInput input;
  outcome.opened = input.Open(path);
  if (!outcome.opened) return outcome;
  if (steps.opened) steps.opened();
  Settings settings = start;
  Picture picture{.document = start.NewPicture};
  outcome.scanError = ReadPictureText(std::move(input), request, settings, picture, steps.objectRead);
  if (outcome.scanError) return outcome;
  const std::optional<PictureToWrite> read =
      steps.read ? steps.read(picture, settings) : PictureToWrite{picture, settings};
  if (!read) return outcome;
  // The picture is the file's, just read: it is written as unchanged.
  outcome.write = WritePictureFile(path, read->picture, read->settings, WriteRequest{.unchanged = true});
  outcome.written = outcome.write.ok();
  return outcome;
}

}  // namespace pondra
