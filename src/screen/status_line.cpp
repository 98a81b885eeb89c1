#include "screen/status_line.h"

#include "editor/editor.h"
#include "model/number_format.h"
#include "platform/file_system.h"

namespace pondra {
namespace {

// The output mode, as the README and the command line's --mode name it.
std::string_view ModeName(OutputMode mode) {
  switch (mode) {
    case OutputMode::EmTex:
      return "emTeX";
    case OutputMode::Latex:
      return "LaTeX";
    case OutputMode::Pict2e:
      return "pict2e";
  }
  return "";
}

}  // namespace

std::string StatusText(const Editor& editor, bool pointAsked) {
  const Settings& settings = editor.settings;
  std::string text;
  if (pointAsked) text = Join("x ", FormatR(editor.cursor.cursorX), " y ", FormatR(editor.cursor.cursorY), "  ");
  text += Join("zoom ", FormatR(settings.ZoomFactor), "  snap ",
               settings.SnapOn ? std::to_string(settings.SnapAspect) : std::string("off"), "  ",
               ModeName(editor.picture->document.Mode));
  // The picture's name without its folder; a wildcard is a proposal, no picture's name.
  const PathParts name = SplitPath(editor.pictureFileName);
  const std::string shortName = name.base + name.suffix;
  if (!shortName.empty() && !HasWildcard(shortName)) text += "  " + shortName;
  if (!editor.pictureSaved) text += " *";
  if (!editor.layer.note.empty()) text += "  " + editor.layer.note;
  if (!editor.cutMessage.empty()) text += "  " + editor.cutMessage;
  return text;
}

void UpdateStatus(Editor& editor, bool pointAsked) { editor.platform.SetStatus(StatusText(editor, pointAsked)); }

}  // namespace pondra
