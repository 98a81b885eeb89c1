#include "files/preview_typesetting.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "files/package_text.h"
#include "files/picture_box.h"
#include "files/picture_writer.h"

namespace pondra {
namespace {

Result WriteText(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) return SystemFailure("write", path, errno);
  return {};
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

Result PreviewTypesetting::Start(const Picture& picture, const Settings& settings, const PreviewWindow& window,
                                 const std::string& pictureFolder) {
  Cancel();
  if (Result made = folder_.Make("pondra-preview-"); !made) return made;
  const std::string& folder = folder_.Path();
  const Box box = PictureBox(picture);
  Result written = WriteText(folder + "/pondra.sty", PackageText());
  if (written) written = WritePictureFile(folder + "/picture.tex", picture, settings, WriteRequest{});
  if (written) written = WriteText(folder + "/preview.tex", PreviewDocument(window, box.minX, box.minY, "picture.tex"));
  if (!written) {
    folder_.Remove();
    return written;
  }
  const char* named = std::getenv(kPreviewEngineVariable);
  const std::string engine = named != nullptr && *named != '\0' ? named : kPreviewEngine;
  // The folder first, then the picture's, then TeX's own (the empty last entry).
  const std::string inputs = folder + ":" + (pictureFolder.empty() ? std::string(".") : pictureFolder) + ":";
  Result started = engine_.Start({.arguments = {engine, "-interaction=nonstopmode", "-halt-on-error",
                                                "-no-shell-escape", "preview.tex"},
                                  .folder = folder,
                                  .environment = {{"TEXINPUTS", inputs}},
                                  .outputFile = folder + "/engine.out"});
  if (!started) folder_.Remove();
  return started;
}

std::optional<TypesetOutcome> PreviewTypesetting::Outcome() {
  const std::optional<int> status = engine_.Ended();
  if (!status) return std::nullopt;
  const std::string& folder = folder_.Path();
  if (*status == 0) return TypesetOutcome{.pdf = folder + "/preview.pdf"};
  std::string error = FirstTexError(ReadText(folder + "/preview.log"));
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
      return error + " " + line;
    }
  }
  return error;
}

}  // namespace pondra
