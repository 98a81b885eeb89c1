#pragma once
// The picture typeset for the preview: written as Save writes it into a private folder,
// with Pondra's package and the preview's document beside it, and set by the TeX engine
// as a child process (no shell escape; the picture's own folder on TeX's input path, so
// that its kept \input lines resolve). The caller looks for the outcome while it waits,
// and may cancel; nothing is left behind either way.

#include <optional>
#include <string>

#include "editor/preview_cache.h"
#include "editor/settings.h"
#include "files/picture_writer.h"
#include "files/preview_document.h"
#include "model/picture_object.h"
#include "platform/child_process.h"
#include "platform/private_folder.h"
#include "platform/result.h"

namespace pondra {

// The engine, unless the environment variable names another.
inline constexpr const char* kPreviewEngineVariable = "PONDRA_TEX_ENGINE";
inline constexpr const char* kPreviewEngine = "pdflatex";
std::string PreviewEngine();

PreviewSource MakePreviewSource(const Picture& picture, const Settings& settings, const WriteRequest& request,
                                const PreviewWindow& window);

struct TypesetOutcome {
  std::string pdf{};    // the page, while the typesetting object lives
  std::string error{};  // else why there is none: TeX's first error, and its line below
};

class PreviewTypesetting {
 public:
  // Starts the engine; fails where the folder cannot be made or written, or the engine
  // cannot be started. The picture's folder is an absolute path.
  Result Start(const PreviewSource& source, const std::string& pictureFolder);
  // Nothing while the engine runs.
  std::optional<TypesetOutcome> Outcome();
  // Ends the engine and removes the folder.
  void Cancel();

 private:
  PrivateFolder folder_;
  ChildProcess engine_;
};

// "! Undefined control sequence.\nl.3 \foo": the first error of a TeX log and, on a line
// of its own, the line it names; empty where the log holds none.
std::string FirstTexError(const std::string& log);

}  // namespace pondra
