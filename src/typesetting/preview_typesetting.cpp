#include "typesetting/preview_typesetting.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "latex/picture_box.h"
#include "platform/end_signals.h"
#include "platform/file_system.h"
#include "typesetting/package_text.h"

namespace pondra {
namespace {

Result WriteText(const std::string& path, std::string_view text) {
  TextFileWriter file;
  if (Result created = file.Create(path); !created) return created;
  file.Write(text);
  return file.Commit();
}

// The last bytes of the file, at most `most` of them.
std::string ReadTail(const std::string& path, std::size_t most) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  const std::streamoff start = std::max<std::streamoff>(0, size - static_cast<std::streamoff>(most));
  in.seekg(start);
  std::string text(static_cast<std::size_t>(size - start), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return text;
}

constexpr std::string_view kFolderPrefix = "pondra-preview-";

}  // namespace

std::vector<std::string> EngineArguments(const std::string& engine, const std::string& document) {
  std::vector<std::string> arguments = {engine, "-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape"};
  // Lua's io and os reach every file; --safer takes them away (and with them the fonts
  // luaotfload would look for, so the page is set in LaTeX's standard fonts).
  const std::string name = engine.substr(engine.rfind('/') + 1);
  if (name == "lualatex") arguments.emplace_back("--safer");
  arguments.push_back(document);
  return arguments;
}

void RemoveLeftBehindPreviews() { PrivateFolder::RemoveLeftBehind(kFolderPrefix); }

std::string PreviewEngine() {
  const char* named = std::getenv(kPreviewEngineVariable);
  return named != nullptr && *named != '\0' ? named : kPreviewEngine;
}

PreviewSource MakePreviewSource(const Picture& picture, const Settings& settings, const WriteRequest& request,
                                const PreviewWindow& window) {
  const auto [boxX, boxY] = BoxCorner(PictureBoxPairs(picture, request.unchanged));
  return PreviewSource{.picture = PictureFileText(picture, settings, request),
                       .document = PreviewDocument(window, boxX, boxY, "picture.tex")};
}

Result PreviewTypesetting::Start(const PreviewSource& source, const std::string& pictureFolder) {
  Cancel();
  if (Result made = folder_.Make(kFolderPrefix); !made) return made;
  const std::string& folder = folder_.Path();
  Result written = WriteText(folder + "/pondra.sty", PackageText());
  if (written) written = WriteText(folder + "/picture.tex", source.picture);
  if (written) written = WriteText(folder + "/preview.tex", source.document);
  if (!written) {
    folder_.Remove();
    return written;
  }
  // The folder first, then the picture's, then the user's own value, or TeX's own (the
  // empty last entry) where there is none.
  const char* userInputs = std::getenv("TEXINPUTS");
  const std::string inputs = folder + ":" + pictureFolder + ":" + (userInputs != nullptr ? userInputs : "");
  // TeX writes only in its folder and runs no other program, whatever the user's
  // environment or texmf.cnf say.
  Result started = engine_.Start({.arguments = EngineArguments(PreviewEngine(), "preview.tex"),
                                  .folder = folder,
                                  .environment = {{"TEXINPUTS", inputs}, {"openout_any", "p"}, {"shell_escape", "f"}},
                                  .outputFile = folder + "/engine.out",
                                  .cpuSeconds = kEngineCpuSeconds,
                                  .fileBytes = kEngineFileBytes});
  if (!started) folder_.Remove();
  return started;
}

std::optional<TypesetOutcome> PreviewTypesetting::Outcome() {
  const std::optional<int> status = engine_.Ended();
  if (!status) return std::nullopt;
  const std::string& folder = folder_.Path();
  if (*status == 0) return TypesetOutcome{.pdf = folder + "/preview.pdf"};
  if (*status == kSignalExitBase + SIGXFSZ) {
    return TypesetOutcome{.error = "the TeX engine wrote a file over " + std::to_string(kEngineFileBytes >> 20) + " MiB"};
  }
  if (*status == kSignalExitBase + SIGXCPU) {
    return TypesetOutcome{.error = "the TeX engine ran over " + std::to_string(kEngineCpuSeconds) + " s of processor time"};
  }
  std::string error = FirstTexError(ReadTail(folder + "/preview.log", kEngineLogTail));
  if (error.empty()) error = "the TeX engine ended with status " + std::to_string(*status);
  return TypesetOutcome{.error = error};
}

void PreviewTypesetting::Cancel() {
  engine_.End();
  folder_.Remove();
}

std::string FirstTexError(const std::string& log) {
  std::istringstream lines(log);
  std::string error;
  for (std::string line; std::getline(lines, line);) {
    if (error.empty()) {
      if (line.starts_with("! ")) error = line;
    } else if (line.starts_with("l.")) {
      return error + "\n" + line;
    }
  }
  return error;
}

}  // namespace pondra
