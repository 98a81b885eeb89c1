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

#include "files/scan_input.h"
#include "model/numbers.h"

namespace pondra {

// The current character once the string source is used up (and after an error).
inline constexpr char kEndMarker = '\xFF';
inline constexpr std::size_t kScanLineLength = 255;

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
  Extended ReadNumber();
  std::int16_t ReadSlopeDigit();
  void ReadPair(Extended& a, Extended& b);
  Extended ReadBracedNumber();
  // A bracketed group; at most maxLength characters of it are kept.
  std::string ReadGroup(char open, char close, std::size_t maxLength);
  // After an object read from a comment line: skips its LaTeX approximation up to and
  // including the line that holds the marker.
  void SkipToEnd(std::string_view marker);

  // Scans the string instead of the file until EndString, which restores the file's
  // current character.
  void BeginString(std::string_view text);
  void EndString();

  // A line the loader does not understand, kept as it stands: the token, the current
  // character and the rest of the line on which the token ended, after which the next
  // character is made current; only the token when it ended its line.
  std::string TakeRestOfTokenLine();
  // Drops the rest of the line on which the token ended, so that the next token is read
  // from the following line.
  void SkipRestOfTokenLine();

  // Records an error at the current character, unless one is recorded already.
  void Fail(std::string message);

 private:
  bool AtEndOfFile();
  bool IsBlank() const { return ch_ == ' '; }

  ScanInput input_;
  std::string line_;
  int lineNumber_ = 0;
  std::size_t col_ = 1;      // index (from 1) of the next character of line_
  char ch_ = ' ';
  bool fromString_ = false;
  std::string string_;
  std::size_t stringPos_ = 1;  // index (from 1) of the next character of string_
  std::string token_;
  int tokenLine_ = 0;  // the line on which the last token ended
  std::optional<ScanError> error_;
};

}  // namespace pondra
