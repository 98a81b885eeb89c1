#pragma once
// The file-name prompt of every command that reads or writes a picture or macro file:
// a full name is proposed from the last one used and the directory and suffix
// settings, the user edits it, and the answer is expanded to a full path.

#include <optional>
#include <string>
#include <string_view>

namespace pondra {

struct Editor;

// Pictures and macros keep names of their own: each kind's prompt proposes from the last
// name of that kind and the directory and suffix settings of that kind.
enum class FileKind { Picture, Macro };

struct FileNameProposal {
  std::string name;    // the full name offered for editing
  std::string suffix;  // the suffix it carries, also given to a folder answered instead
};

// The last name's directory, else the directory setting; "*" for the base name when a
// wildcard is asked for or the last name has none; the last name's suffix, else the
// suffix setting, else ".*".
FileNameProposal ProposeFileName(std::string_view directory, std::string_view suffix, std::string_view lastName,
                                 bool proposeWildcard);

// Shows "Filename:" and lets the user edit the proposal made from the kind's directory,
// suffix and last name; the answer becomes that last name. Returns the answer as a full
// path, or nothing when the user cancelled or left the text empty; the name of an
// existing folder becomes the folder with "/*" and the proposed suffix, so that it is
// listed.
std::optional<std::string> EnterFileName(Editor& editor, FileKind kind, bool proposeWildcard);

}  // namespace pondra
