#pragma once
// The scanner of picture files: the subset of LaTeX the writer produces, read line by
// line with one current character, tokens (commands and comment commands), numbers and
// bracketed groups. It can scan a string instead of the file, for the argument of a
// \put taken as a whole.
//
// Errors do not end the program: the first one is recorded with everything its report
// shows, and from then on every operation does nothing (numbers read as 0, groups as
// empty, the current character is the end marker), so the loader only has to look at
// Failed() where it loops.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "latex/scan_input.h"
#include "model/numbers.h"

namespace pondra {

// The current character once the string source is used up (and after an error).
inline constexpr char kEndMarker = '\xFF';
// Lines longer than this are read in pieces; far beyond what any picture file holds, so
// that a line from elsewhere is kept whole.
inline constexpr std::size_t kScanLineLength = std::size_t{1} << 20;
// TeX's blanks: a space, and a tab, which TeX reads as a space.
inline constexpr std::string_view kBlanks = " \t";
inline bool IsTexBlank(char c) { return c == ' ' || c == '\t'; }
// The most decimals a number keeps in a file: more are rounded to this many.
inline constexpr int kMostDecimals = 6;

struct ScanError {
  std::string message;  // "Unexpected end of file", "Number expected", "')' expected"
  int lineNumber = 0;
  std::string line;     // the file's current line, or the string being scanned
  int caretColumn = 0;  // the column of the caret under the current character, counted
                        // in characters from the start of the report's "Line" line:
                        // col + 9 reading the file, strPos + 9 reading a string
};

class LatexScanner {
 public:
  // The text of the file, or the file itself; LF, CR LF and CR all end lines.
  explicit LatexScanner(ScanInput input);

  // lineNumber 0, col 1, no line yet; then the first character is made current. Once,
  // before anything else: the input is read only forward.
  void Start();

  char Current() const { return ch_; }
  const std::string& Token() const { return token_; }
  int LineNumber() const { return lineNumber_; }
  bool Failed() const { return error_.has_value(); }
  const std::optional<ScanError>& Error() const { return error_; }

  void ReadLine();
  void NextChar();
  void Expect(char c);
  void ReadIdentifier();
  void GetToken();
  // With written, the characters of the number are appended to it.
  Extended ReadNumber(std::string* written = nullptr);
  // The most decimals (trailing zeros not counted) of the numbers read since the last
  // call; numbers written finer than the editor writes them keep their digits.
  int TakeMostDecimals() { return std::exchange(mostDecimals_, 0); }
  void ReadPair(Extended& a, Extended& b);
  Extended ReadBracedNumber();
  // A bracketed group; at most maxLength characters of it are kept. A backslash takes the
  // character after it out of the count, as TeX does (\{ and \} are no brackets). With
  // mayEndInput the input may end right after its closing bracket, without a line end.
  std::string ReadGroup(char open, char close, std::size_t maxLength, bool mayEndInput = false);
  // After an object read from a comment line: skips its LaTeX approximation up to and
  // including the line that holds the marker.
  void SkipToEnd(std::string_view marker);

  // Scans the string instead of the file until EndString, which restores the file's
  // current character.
  void BeginString(std::string_view text);
  void EndString();
  // Reading a string, a failure at a command (a macro, an expression) or at a unit right
  // after a number: the string is TeX's, not malformed. The failure is dropped, the rest
  // of the string skipped; true then.
  bool ForgiveTexInString();

  // The line on which the last token began, whole when only blanks stand before the
  // token, else from the token on; the token alone when that line is gone already.
  std::string TokenLineText() const;
  // The current character and the rest of its line, without consuming them.
  std::string_view RestOfLine() const;
  // The same while the scanner is still on the last token's line; empty once a group
  // ending that line has made the next line current.
  std::string_view RestOfTokenLine() const { return lineNumber_ == tokenLine_ ? RestOfLine() : std::string_view(); }
  // The same for a string being read as well.
  std::string_view Ahead() const;
  // Skips blanks, on to the following lines.
  void SkipBlanks();
  // The number of empty (or blank) lines read before the last token and since the
  // last call.
  int TakeBlankLinesBeforeToken() {
    blankLines_ -= blankLinesBeforeToken_;
    return std::exchange(blankLinesBeforeToken_, 0);
  }
  // After \end{picture}, which stands on the given line: the rest of that line (empty
  // when it ended the line), and every line after it, up to the end of the input.
  void TakeRestOfInput(int line, std::string& rest, std::vector<std::string>& lines);

  // A line the loader does not understand, kept as it stands: the token, the current
  // character and the rest of the line on which the token ended, after which the next
  // character is made current; only the token when it ended its line.
  std::string TakeRestOfTokenLine();
  // The characters of the file read from BeginRecording on, as they stand, the line ends
  // between them as "\n"; the current character is not among them yet. With restOfLine,
  // the rest of the line the recording ended on follows, where it did not end at the
  // line's end, and the next line's first character is current.
  void BeginRecording();
  std::string EndRecording(bool restOfLine);
  // Drops the rest of the line on which the token ended, so that the next token is read
  // from the following line.
  void SkipRestOfTokenLine();

  // Records an error at the current character, unless one is recorded already.
  void Fail(std::string message);

 private:
  bool AtEndOfFile();
  // Passes the line end (CR, LF or CR LF) the input stands at, if any.
  void PassLineEnd();
  // A line end inside a group taken as a string reads as a blank.
  bool IsBlank() const { return IsTexBlank(ch_) || ch_ == '\n'; }
  // The current character and the rest of its line, after which the next line's first
  // character is current.
  void TakeLineFromCurrent(std::string& text);
  // The current character, which NextChar leaves, among the recorded ones.
  [[gnu::noinline]] void Record();

  ScanInput input_;
  std::string line_;
  std::string previousLine_;  // the line before line_, for the token that ended it
  int lineNumber_ = 0;
  std::size_t col_ = 1;      // index (from 1) of the next character of line_
  char ch_ = ' ';
  bool fromString_ = false;
  std::string string_;
  std::size_t stringPos_ = 1;  // index (from 1) of the next character of string_
  std::string token_;
  int tokenLine_ = 0;  // the line on which the last token ended
  int tokenStartLine_ = 0;
  std::size_t tokenStartColumn_ = 0;  // index of its first character in that line
  int blankLines_ = 0;
  int blankLinesBeforeToken_ = 0;
  int mostDecimals_ = 0;
  bool recording_ = false;
  std::string recorded_;
  std::optional<ScanError> error_;
};

}  // namespace pondra
