/*
 * Typesets the picture for a preview with an external TeX engine. MakePreviewSource builds the
 * picture's text and a document that places it. Start then writes the package, the picture and the
 * document into a fresh private folder and launches the engine there. Outcome is polled until the
 * engine ends, and gives the PDF's path or the first TeX error. Cancel stops the engine and
 * removes the folder; Start calls it first, so a new preview replaces one still running.
 */
#include "files/preview_typesetting.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "files/package_text.h"
#include "files/picture_box.h"
#include "platform/file_system.h"

namespace pondra {
namespace {

// Creates, writes and commits one file; it stops at the first failing step and returns that
// failure.
Result WriteText(const std::string& path, std::string_view text) {
  TextFileWriter file;
  if (Result created = file.Create(path); !created) return created;
  file.Write(text);
  return file.Commit();
}

// Reads the whole file as it is, in binary mode, into one string.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string PreviewEngine() {
  const char* named = std::getenv(kPreviewEngineVariable);
  // An empty variable counts as unset, so the default engine is used.
  return named != nullptr && *named != '\0' ? named : kPreviewEngine;
}

PreviewSource MakePreviewSource(const Picture& picture, const Settings& settings, const WriteRequest& request,
                                const PreviewWindow& window) {
  // The document needs the picture box's corner to place the picture; the unchanged flag from the
  // request goes into that box's computation.
  const auto [boxX, boxY] = BoxCorner(PictureBoxPairs(picture, request.unchanged));
  return PreviewSource{.picture = PictureFileText(picture, settings, request),
                       .document = PreviewDocument(window, boxX, boxY, "picture.tex")};
}

Result PreviewTypesetting::Start(const PreviewSource& source, const std::string& pictureFolder) {
  Cancel();
  if (Result made = folder_.Make("pondra-preview-"); !made) return made;
  const std::string& folder = folder_.Path();
  Result written = WriteText(folder + "/pondra.sty", PackageText());
  if (written) written = WriteText(folder + "/picture.tex", source.picture);
  if (written) written = WriteText(folder + "/preview.tex", source.document);
  // A failed write removes the folder, so no partial folder is left behind.
  if (!written) {
    folder_.Remove();
    return written;
  }
  const std::string engine = PreviewEngine();
  // The folder first, then the picture's, then TeX's own (the empty last entry).
  const std::string inputs = folder + ":" + pictureFolder + ":";
  Result started = engine_.Start({.arguments = {engine, "-interaction=nonstopmode", "-halt-on-error",
                                                "-no-shell-escape", "preview.tex"},
                                  .folder = folder,
                                  .environment = {{"TEXINPUTS", inputs}},
                                  .outputFile = folder + "/engine.out"});
  // When the engine cannot be started, the folder it would have used is removed.
  if (!started) folder_.Remove();
  return started;
}

std::optional<TypesetOutcome> PreviewTypesetting::Outcome() {
  const std::optional<int> status = engine_.Ended();
  if (!status) return std::nullopt;
  const std::string& folder = folder_.Path();
  // Status 0 means the PDF exists in the folder. Otherwise the log's first error is given, or the
  // status when the log names none.
  if (*status == 0) return TypesetOutcome{.pdf = folder + "/preview.pdf"};
  std::string error = FirstTexError(ReadText(folder + "/preview.log"));
  if (error.empty()) error = "the TeX engine ended with status " + std::to_string(*status);
  return TypesetOutcome{.error = error};
}

void PreviewTypesetting::Cancel() {
  engine_.End();
  folder_.Remove();
}

// Keeps the first line that starts with "! " and returns it together with the next line that
// starts with "l.". With no such later line, the error line alone is returned; with no error line,
// the result is empty.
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
