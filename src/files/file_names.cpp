/*
 * Proposes and reads a file name for the picture and macro commands. ProposeFileName builds a name
 * from the last one used, falling back to the settings' folder and suffix. EnterFileName stores
 * that proposal as the last name and lets the user edit that same string on the message line, so
 * the next proposal starts from what was typed.
 */
#include "files/file_names.h"

#include <algorithm>

#include "editor/editor.h"
#include "platform/file_system.h"
#include "screen/line_editor.h"
#include "screen/message_line.h"

namespace pondra {

FileNameProposal ProposeFileName(std::string_view directory, std::string_view suffix, std::string_view lastName,
                                 bool proposeWildcard) {
  const PathParts last = SplitPath(lastName);
  // The last name's folder wins over the setting's; a non-empty folder gets a final '/' if it
  // lacks one.
  std::string folder = last.directory.empty() ? std::string(directory) : last.directory;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const std::string base = proposeWildcard || last.base.empty() ? "*" : last.base;
  FileNameProposal proposal;
  proposal.suffix = !last.suffix.empty() ? last.suffix : !suffix.empty() ? std::string(suffix) : ".*";
  proposal.name = ExpandPath(folder + base + proposal.suffix);
  return proposal;
}

std::optional<std::string> EnterFileName(Editor& editor, FileKind kind, bool proposeWildcard) {
  const Settings& settings = editor.settings;
  const bool macro = kind == FileKind::Macro;
  std::string& lastName = macro ? editor.macroFileName : editor.pictureFileName;
  const FileNameProposal proposal =
      macro ? ProposeFileName(settings.MacroDirectory, settings.MacroSuffix, lastName, proposeWildcard)
            : ProposeFileName(settings.PictureDirectory, settings.PictureSuffix, lastName, proposeWildcard);
  lastName = proposal.name;
  ShowMessage(editor, "Filename:");
  bool cancelled = false;
  // The field is at least kLongestPath wide, wider if the proposal is longer.
  EditLine(editor, editor.messageRow, lastName, std::max(kLongestPath, lastName.size()), cancelled);
  if (cancelled || lastName.empty()) return std::nullopt;
  std::string path = ExpandPath(lastName);
  if (path.back() == '/') return path;
  const std::optional<unsigned> attributes = ReadAttributes(path);
  if (attributes && (*attributes & kDirectoryAttribute) != 0) path += "/*" + proposal.suffix;
  return path;
}

}  // namespace pondra
