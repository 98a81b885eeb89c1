#pragma once
// TeX's text as it stands on a line, looked at before the scanner reads it: where a group
// ends as TeX finds it, the pairs and arguments that start a text, and the lengths and
// line ends of settings. The reader decides with these what it reads and what it keeps
// as it stands.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pondra {

inline constexpr std::string_view kBeginPicture = "\\begin{picture}";
inline constexpr std::string_view kUnitLengthWord = "\\unitlength";

// Just past the end of the group in braces, brackets or parentheses that opens at
// `open`, as TeX finds it: a backslash takes the next character out of the count, and
// a bracket or parenthesis inside braces is none of the group's; npos where the group
// does not close on the text.
std::size_t GroupEnd(std::string_view text, std::size_t open);

// The text of up to `most` parenthesised groups at the start of `text`, blanks before
// each included; empty where none starts there.
std::string_view PairsAhead(std::string_view text, int most);

// The size of the arguments that start the text: groups in braces, brackets or
// parentheses, a star, and the blanks between them; all of it where a group does not
// close on the text.
std::size_t ArgumentsSize(std::string_view text);

// Whether the group that opens the rest of the line closes only on a later line.
bool GroupOverLines(std::string_view rest);

// Whether a group opened on the rest of the line (outside a comment) closes only on a
// later line.
bool GroupOpenPastLine(std::string_view rest);

// Whether \end{picture} stands on the text outside every group and comment.
bool EndsPicture(std::string_view text);

// Pairs holding TeX's own: a macro or an expression (a backslash), or a unit right
// after a number (30mm). Anything else is read as numbers, and malformed stays an error.
bool TexPairs(std::string_view pairs);

// The size of the number and the letters of a unit that start the text, blanks
// around them included (1mm, .25 mm, 2pt); 0 where no digit stands first.
std::size_t PlainLengthSize(std::string_view text);

// A number and the letters of a unit, and nothing else.
bool PlainLength(std::string_view value);

// What follows a setting on its line: nothing or a "%"; none where more follows.
std::optional<std::string> LineEnd(std::string_view rest);

// "\unitlength" as a whole control word.
bool BareUnitLength(std::string_view text);

// Whether \begin{picture} comes next on the line: a setting before it is placed, on
// a line of its own, and the picture begins.
bool PictureFollows(std::string_view rest);

}  // namespace pondra
