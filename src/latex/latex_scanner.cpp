#include "latex/latex_scanner.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <utility>

#include "latex/tex_number.h"
#include "model/bounded_string.h"
#include "model/number_format.h"

namespace pondra {

namespace {

bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

std::string Expected(char c) { return std::string("'") + c + "' expected"; }

}  // namespace

LatexScanner::LatexScanner(ScanInput input) : input_(std::move(input)) {}

void LatexScanner::Start() {
  line_.clear();
  previousLine_.clear();
  lineNumber_ = 0;
  col_ = 1;
  ch_ = ' ';
  fromString_ = false;
  string_.clear();
  stringPos_ = 1;
  token_.clear();
  tokenLine_ = 0;
  tokenStartLine_ = 0;
  tokenStartColumn_ = 0;
  blankLines_ = 0;
  blankLinesBeforeToken_ = 0;
  mostDecimals_ = 0;
  recording_ = false;
  recorded_.clear();
  error_.reset();
  NextChar();
}

bool LatexScanner::AtEndOfFile() { return input_.AtEnd(); }

void LatexScanner::ReadLine() {
  if (Failed()) return;
  if (AtEndOfFile()) {
    // A file that could not be read to its end says so, rather than that it ended.
    Fail(input_.Status() ? "Unexpected end of file" : "Read error");
    return;
  }
  // The line end to pass is the one that ended the line read before; a file that begins
  // with an empty line has that line as its line 1, so reports count lines as an editor
  // does.
  if (lineNumber_ > 0) PassLineEnd();
  std::swap(previousLine_, line_);
  line_.clear();
  input_.TakeLine(line_, kScanLineLength);
  if (lineNumber_ < INT_MAX) ++lineNumber_;
  col_ = 1;
  if (line_.find_first_not_of(" \t") == std::string::npos) ++blankLines_;
}

void LatexScanner::PassLineEnd() {
  if (AtEndOfFile() || !IsLineEnd(input_.Peek())) return;
  const bool carriageReturn = input_.Peek() == '\r';
  input_.Advance();
  if (carriageReturn && !AtEndOfFile() && input_.Peek() == '\n') input_.Advance();
}

void LatexScanner::NextChar() {
  if (Failed()) return;
  if (fromString_) {
    if (stringPos_ > string_.size()) {
      ch_ = kEndMarker;
    } else {
      ch_ = string_[stringPos_ - 1];
      ++stringPos_;
    }
    return;
  }
  if (recording_) [[unlikely]] Record();
  if (col_ > line_.size()) {
    ReadLine();
    if (Failed()) return;
    if (recording_) [[unlikely]] recorded_.push_back('\n');
  }
  // An empty line yields a blank, which every reader skips; col still moves past the end
  // so that the next character comes from the following line.
  ch_ = col_ <= line_.size() ? line_[col_ - 1] : ' ';
  ++col_;
}

void LatexScanner::Expect(char c) {
  while (!Failed() && ch_ != c) {
    if (!IsBlank()) {
      Fail(Expected(c));
      return;
    }
    NextChar();
  }
  NextChar();
}

void LatexScanner::ReadIdentifier() {
  if (Failed()) return;
  const auto take = [this] {
    if (token_.size() < kScanLineLength) token_.push_back(ch_);
    tokenLine_ = lineNumber_;
    NextChar();
  };
  const int line = lineNumber_;
  if (ch_ == '\\') take();
  // A backslash that ends its line stands before the line end (TeX's control space): the
  // next line's first character is no part of it.
  if (ch_ == kEndMarker || lineNumber_ != line) return;
  // The character after the backslash is taken whatever it is; only lower-case letters
  // continue the name, so \makeBox reads as \make and \Large as \Large. A line end
  // ends it, as TeX's blank does: \thick at the end of a line is no \thicklines.
  do {
    const int before = lineNumber_;
    take();
    if (lineNumber_ != before) return;
  } while (!Failed() && IsLowerLetter(ch_));
}

void LatexScanner::GetToken() {
  if (Failed()) return;
  token_.clear();
  SkipBlanks();
  tokenLine_ = lineNumber_;
  tokenStartLine_ = lineNumber_;
  tokenStartColumn_ = col_ >= 2 ? col_ - 2 : 0;
  blankLinesBeforeToken_ = blankLines_;
  if (ch_ == '%') {
    token_.assign(1, '%');
    const int line = lineNumber_;
    NextChar();
    // A per cent sign that ends its line is a comment of its own: a command on the next
    // line does not join it.
    if (lineNumber_ != line) return;
  }
  if (ch_ == '\\') ReadIdentifier();
}

Extended LatexScanner::ReadNumber(std::string* written) {
  SkipBlanks();
  if (Failed()) return 0;
  if (!StartsTexNumber(Ahead())) {
    Fail("Number expected");  // said where it starts
    return 0;
  }
  // The characters as they stand go to `written`, without a plus sign.
  TexNumberReader number;
  while (!Failed() && number.Take(ch_)) {
    if (written != nullptr && ch_ != '+') written->push_back(ch_);
    NextChar();
  }
  mostDecimals_ = std::max(mostDecimals_, number.Decimals());
  if (Failed()) return 0;
  return number.Value();
}

void LatexScanner::ReadPair(Extended& a, Extended& b) {
  Expect('(');
  a = ReadNumber();
  Expect(',');
  b = ReadNumber();
  Expect(')');
  if (Failed()) a = b = 0;
}

Extended LatexScanner::ReadBracedNumber() {
  Expect('{');
  const Extended value = ReadNumber();
  Expect('}');
  return Failed() ? 0 : value;
}

std::string LatexScanner::ReadGroup(char open, char close, std::size_t maxLength, bool mayEndInput) {
  Expect(open);
  if (Failed()) return {};
  std::string text;
  int depth = 1;
  bool escaped = false;
  // Only the group's own pair of brackets is counted; brackets of another kind are
  // ordinary characters.
  do {
    if (escaped) {
      escaped = false;
    } else if (ch_ == '\\') {
      escaped = true;
    } else if (ch_ == open) {
      ++depth;
    } else if (ch_ == close) {
      --depth;
    }
    if (depth > 0 && text.size() < maxLength) text.push_back(ch_);
    if (depth == 0 && mayEndInput && !fromString_ && col_ > line_.size() && AtEndOfFile()) {
      // The last line of a file without a line end after it: a blank past its end stands
      // for the character after the bracket.
      ch_ = ' ';
      col_ = line_.size() + 2;
      break;
    }
    const int line = lineNumber_;
    NextChar();
    // A group that goes on to the next line keeps the line end: written back, a comment
    // at the end of the line must not swallow what followed it. A backslash ending a line
    // stands before the line end, not before the next line's first character.
    if (!fromString_ && lineNumber_ != line) {
      escaped = false;
      if (depth > 0 && text.size() < maxLength) text.push_back('\n');
    }
  } while (depth != 0 && ch_ != kEndMarker);
  if (depth != 0) Fail(Expected(close));
  if (Failed()) return {};
  return text;
}

void LatexScanner::SkipToEnd(std::string_view marker) {
  if (Failed() || token_.empty() || token_[0] != '%') return;
  // The comment line's last character has made the next line current already. When that
  // line holds the marker (no approximation between them, as hand-edited files and empty
  // approximations have it), the skip ends there instead of running on to a later
  // marker or to the end of the file.
  const bool atMarker = lineNumber_ > tokenLine_ && line_.find(marker) != std::string::npos;
  while (!atMarker && !Failed()) {
    ReadLine();
    if (line_.find(marker) != std::string::npos) break;
  }
  ReadLine();
  if (Failed()) return;
  col_ = 2;
  ch_ = line_.empty() ? ' ' : line_[0];
}

void LatexScanner::BeginString(std::string_view text) {
  if (Failed()) return;
  string_ = text;
  stringPos_ = 1;
  ch_ = ' ';
  fromString_ = true;
}

void LatexScanner::EndString() {
  if (Failed()) return;
  fromString_ = false;
  // The file's current character is the one before col; before the first line and on an
  // empty line there is none, and the blank stands in for it.
  ch_ = col_ >= 2 && col_ - 1 <= line_.size() ? line_[col_ - 2] : ' ';
}

bool LatexScanner::ForgiveTexInString() {
  if (!fromString_ || !Failed() || stringPos_ < 2 || stringPos_ - 2 >= string_.size()) return false;
  const std::size_t at = stringPos_ - 2;
  const auto failedAt = static_cast<unsigned char>(string_[at]);
  const auto before = static_cast<unsigned char>(at > 0 ? string_[at - 1] : ' ');
  const bool unit = std::isalpha(failedAt) != 0 && (std::isdigit(before) != 0 || before == '.');
  if (failedAt != '\\' && !unit) return false;
  error_.reset();
  stringPos_ = string_.size() + 1;
  ch_ = kEndMarker;
  return true;
}

std::string LatexScanner::TokenLineText() const {
  const std::string* line = lineNumber_ == tokenStartLine_       ? &line_
                            : lineNumber_ == tokenStartLine_ + 1 ? &previousLine_
                                                                 : nullptr;
  if (fromString_ || line == nullptr || tokenStartColumn_ > line->size()) return token_;
  const bool first = line->find_first_not_of(" \t") >= tokenStartColumn_;
  return first ? *line : line->substr(tokenStartColumn_);
}

std::string_view LatexScanner::Ahead() const {
  if (!fromString_) return RestOfLine();
  if (stringPos_ < 2 || stringPos_ - 2 >= string_.size()) return {};
  return std::string_view(string_).substr(stringPos_ - 2);
}

std::string_view LatexScanner::RestOfLine() const {
  if (fromString_ || Failed() || col_ < 2 || col_ - 2 >= line_.size()) return {};
  return std::string_view(line_).substr(col_ - 2);
}

void LatexScanner::SkipBlanks() {
  while (!Failed() && IsBlank()) NextChar();
}

void LatexScanner::TakeRestOfInput(int line, std::string& rest, std::vector<std::string>& lines) {
  rest.clear();
  lines.clear();
  if (Failed() || fromString_) return;
  if (lineNumber_ == line) {
    rest = RestOfLine();
  } else if (!(line_.empty() && AtEndOfFile())) {
    // The next line is current already; an empty one at the very end is only the line
    // end of the last line.
    lines.push_back(line_);
  }
  col_ = line_.size() + 1;
  for (PassLineEnd(); !AtEndOfFile(); PassLineEnd()) {
    std::string next;
    input_.TakeLine(next, kScanLineLength);
    lines.push_back(std::move(next));
  }
}

std::string LatexScanner::TakeRestOfTokenLine() {
  if (Failed()) return {};
  std::string text = token_;
  if (fromString_) {
    if (ch_ != kEndMarker) {
      text.push_back(ch_);
      if (stringPos_ <= string_.size()) text.append(string_, stringPos_ - 1);
    }
    stringPos_ = string_.size() + 1;
    ch_ = kEndMarker;
    return text;
  }
  if (tokenLine_ != lineNumber_) return text;  // the token ended its line
  TakeLineFromCurrent(text);
  return text;
}

void LatexScanner::TakeLineFromCurrent(std::string& text) {
  text.push_back(ch_);
  if (col_ <= line_.size()) text.append(line_, col_ - 1);
  col_ = line_.size() + 1;
  NextChar();
}

void LatexScanner::Record() {
  // The blank that stands for an empty line is none of the file's characters.
  if (col_ >= 2 && col_ - 2 < line_.size()) recorded_.push_back(ch_);
}

void LatexScanner::BeginRecording() {
  recorded_.clear();
  recording_ = !fromString_;
}

std::string LatexScanner::EndRecording(bool restOfLine) {
  recording_ = false;
  std::string text = std::move(recorded_);
  recorded_.clear();
  if (Failed() || !restOfLine) return text;
  // Ended at its line's end: the next line is current already, and nothing of it is
  // taken.
  if (!text.empty() && text.back() == '\n') {
    text.pop_back();
    return text;
  }
  TakeLineFromCurrent(text);
  return text;
}

void LatexScanner::SkipRestOfTokenLine() {
  if (Failed()) return;
  if (fromString_) {
    stringPos_ = string_.size() + 1;
    ch_ = kEndMarker;
    return;
  }
  if (tokenLine_ != lineNumber_) return;  // the next token starts its own line already
  // A blank with the line used up: the next GetToken skips it and reads on from the
  // following line.
  col_ = line_.size() + 1;
  ch_ = ' ';
}

void LatexScanner::Fail(std::string message) {
  if (Failed()) return;
  ScanError error;
  error.message = std::move(message);
  error.lineNumber = lineNumber_;
  error.line = fromString_ ? string_ : line_;
  const std::size_t column = (fromString_ ? stringPos_ : col_) + 9;
  error.caretColumn = column < INT_MAX ? static_cast<int>(column) : INT_MAX;
  error_ = std::move(error);
  ch_ = kEndMarker;
}

}  // namespace pondra
