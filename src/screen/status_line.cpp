#include "screen/status_line.h"

#include "editor/editor.h"
#include "model/number_format.h"

namespace pondra {
namespace {

// The output mode as the Compatible menu's status names it.
std::string_view ModeName(const Settings& settings) {
  if (settings.Pict2e) return "pict2e";
  return settings.EmTexCompatible ? "emTeX" : "LaTeX";
}

}  // namespace

std::string StatusText(const Editor& editor, bool pointAsked) {
  const Settings& settings = editor.settings;
  std::string text;
  if (pointAsked) text = Join("x ", FormatR(editor.cursor.cursorX), " y ", FormatR(editor.cursor.cursorY), "  ");
  text += Join("zoom ", FormatR(settings.ZoomFactor), "  snap ",
               settings.SnapOn ? std::to_string(settings.SnapAspect) : std::string("off"), "  ",
               ModeName(settings));
  const std::string& name = editor.pictureFileName;
  const std::string shortName = name.substr(name.find_last_of('/') + 1);
  if (!shortName.empty() && shortName.find_first_of("*?") == std::string::npos) text += "  " + shortName;
  if (!editor.pictureSaved) text += " *";
  if (!editor.cutMessage.empty()) text += "  " + editor.cutMessage;
  return text;
}

void UpdateStatus(Editor& editor, bool pointAsked) { editor.platform.SetStatus(StatusText(editor, pointAsked)); }

}  // namespace pondra
