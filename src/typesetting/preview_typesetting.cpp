#include "typesetting/preview_typesetting.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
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

struct TexErrorLine {
  std::string message{};
  std::string file{};  // the name without its folder and suffix; empty where TeX gave none
  std::string line{};
};

// "! Undefined control sequence." or, with -file-line-error, "./picture.tex:21:
// Undefined control sequence.": the message without its full stop, and where it arose.
std::optional<TexErrorLine> ReadErrorLine(std::string_view line) {
  const auto message = [](std::string_view text) {
    while (!text.empty() && (text.front() == ' ')) text.remove_prefix(1);
    if (text.ends_with('.')) text.remove_suffix(1);
    return std::string(text);
  };
  if (line.starts_with("! ")) return TexErrorLine{.message = message(line.substr(2))};
  const std::size_t suffix = line.find(".tex:");
  if (suffix == std::string_view::npos) return std::nullopt;
  const std::size_t digits = suffix + 5;
  const std::size_t colon = line.find(':', digits);
  if (colon == std::string_view::npos || colon == digits ||
      line.substr(digits, colon - digits).find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view path = line.substr(0, suffix);
  return TexErrorLine{.message = message(line.substr(colon + 1)),
                      .file = std::string(path.substr(path.rfind('/') + 1)),
                      .line = std::string(line.substr(digits, colon - digits))};
}

// A line of TeX's context without its tag: "<argument> a \\foo" and "l.3 \\put(1,1){\\foo"
// both give what follows the tag.
std::string_view ContextText(std::string_view line) {
  if (line.starts_with('<')) {
    const std::size_t tag = line.find("> ");
    if (tag != std::string_view::npos) return line.substr(tag + 2);
  }
  if (line.starts_with("l.")) {
    const std::size_t text = line.find(' ');
    if (text != std::string_view::npos) return line.substr(text + 1);
  }
  return line;
}

// The command the text ends with, blanks after it aside; empty where it ends otherwise.
std::string LastCommand(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::size_t start = text.size();
  while (start > 0 && std::isalpha(static_cast<unsigned char>(text[start - 1])) != 0) --start;
  if (start == text.size() && start >= 2) --start;  // a command of one other character
  if (start == 0 || text[start - 1] != '\\') return {};
  return std::string(text.substr(start - 1));
}

}  // namespace

std::vector<std::string> EngineArguments(const std::string& engine, const std::string& document) {
  std::vector<std::string> arguments = {engine, "-interaction=nonstopmode", "-halt-on-error", "-file-line-error",
                                       "-no-shell-escape"};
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
  // environment or texmf.cnf say; its log keeps each message on one line, however long
  // the picture's path makes it.
  Result started = engine_.Start({.arguments = EngineArguments(PreviewEngine(), "preview.tex"),
                                  .folder = folder,
                                  .environment = {{"TEXINPUTS", inputs},
                                                  {"openout_any", "p"},
                                                  {"shell_escape", "f"},
                                                  {"max_print_line", "10000"}},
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
  std::optional<TexErrorLine> error;
  std::optional<std::string> culprit;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!error) {
      error = ReadErrorLine(line);
      continue;
    }
    // The first line of context ends where TeX stopped, at the token that failed.
    if (!culprit && !line.empty()) culprit = LastCommand(ContextText(line));
    if (error->line.empty() && line.starts_with("l.")) {
      const std::size_t digits = line.find_first_not_of("0123456789", 2);
      error->line = line.substr(2, (digits == std::string::npos ? line.size() : digits) - 2);
    }
    if (culprit && !error->line.empty()) break;
  }
  if (!error) return {};
  std::string said = error->message;
  if (culprit && !culprit->empty()) said += " " + *culprit;
  if (!error->line.empty()) said += ", " + (error->file.empty() ? "" : error->file + " ") + "line " + error->line;
  return said;
}

}  // namespace pondra
