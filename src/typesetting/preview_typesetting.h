#pragma once
// The picture typeset for the preview: written as Save writes it into a private folder,
// with Pondra's package and the preview's document beside it, and set by the TeX engine
// as a child process. The engine reads the picture's own folder (so that its kept \input
// lines resolve) but writes nowhere but its folder: no shell escape, lualatex --safer,
// TeX's openout_any=p; and it runs under limits of processor time and file size. The
// caller looks for the outcome while it waits, and may cancel; nothing is left behind
// either way.

#include <optional>
#include <string>
#include <vector>

#include "latex/picture_writer.h"
#include "model/picture_object.h"
#include "model/settings.h"
#include "platform/child_process.h"
#include "platform/private_folder.h"
#include "platform/result.h"
#include "typesetting/preview_cache.h"
#include "typesetting/preview_document.h"

namespace pondra {

// The engine, unless the environment variable names another.
inline constexpr const char* kPreviewEngineVariable = "PONDRA_TEX_ENGINE";
inline constexpr const char* kPreviewEngine = "pdflatex";
std::string PreviewEngine();
// The engine's command line: the engine, then its flags by its name (those of pdflatex
// for a name Pondra does not know), then the document.
std::vector<std::string> EngineArguments(const std::string& engine, const std::string& document);
// The limits of the engine's run.
inline constexpr long kEngineCpuSeconds = 60;
inline constexpr long kEngineFileBytes = 64L << 20;
// The most of the engine's log that is read: its end, where TeX's error stands.
inline constexpr std::size_t kEngineLogTail = 64 << 10;

// The folders of the preview that runs killed outright left behind; removed at start.
void RemoveLeftBehindPreviews();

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

// The first error of a TeX log in a line: its message, the command it stopped at, and the
// file and line where it stands ("Undefined control sequence \foo, picture line 21");
// empty where the log holds none.
std::string FirstTexError(const std::string& log);

}  // namespace pondra
