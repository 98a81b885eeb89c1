#include "latex/latex_scanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace pondra {
namespace {

LatexScanner Started(std::string content) {
  LatexScanner scanner(ScanInput(std::move(content)));
  scanner.Start();
  return scanner;
}

void ExpectError(const LatexScanner& scanner, const ScanError& expected) {
  ASSERT_TRUE(scanner.Failed());
  const ScanError& error = *scanner.Error();
  EXPECT_EQ(error.message, expected.message);
  EXPECT_EQ(error.lineNumber, expected.lineNumber);
  EXPECT_EQ(error.line, expected.line);
  EXPECT_EQ(error.caretColumn, expected.caretColumn);
  EXPECT_EQ(scanner.Current(), kEndMarker);
}

// Numbers each followed by a comma, read in turn: where each one ends shows how line ends,
// empty lines and long lines are counted; line ends themselves are invisible.
TEST(LatexScannerTest, LineEndsAndLongLines) {
  struct Read {
    Extended value;
    int line;
  };
  struct Case {
    const char* name;
    std::string content;
    std::vector<Read> expected;
  };
  const std::size_t piece = kScanLineLength;
  const std::string blankPiece(piece, ' ');
  const Case cases[] = {
      {"LF", "1,\n2,\n3,\n", {{1, 1}, {2, 2}, {3, 3}}},
      {"CR LF", "1,\r\n2,\r\n3,\r\n", {{1, 1}, {2, 2}, {3, 3}}},
      {"CR", "1,\r2,\r3,\r", {{1, 1}, {2, 2}, {3, 3}}},
      {"mixed", "1,\n2,\r\n3,\r4,\n", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      // An empty line of each kind, and a CR directly before a CR LF: two line ends.
      {"empty lines", "1,\n\n\r\n\r2,\r\r\n3,\n", {{1, 1}, {2, 5}, {3, 7}}},
      {"first line empty", "\n1,\n", {{1, 2}}},
      {"number over a line end", "12\n34,\n", {{1234, 2}}},
      {"number over a CR LF", "12\r\n34,\n", {{1234, 2}}},
      // A line longer than a piece is read in pieces; the line end right after a whole
      // piece starts no empty piece.
      {"exactly a piece", std::string(piece - 2, ' ') + "7,\n8,\n", {{7, 1}, {8, 2}}},
      {"second piece", blankPiece + "7,\n8,\n", {{7, 2}, {8, 3}}},
      {"third piece", blankPiece + blankPiece + "7,\n", {{7, 3}}},
      {"number over a piece boundary", std::string(piece - 1, ' ') + "12,\n", {{12, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LatexScanner scanner = Started(c.content);
    for (const Read& read : c.expected) {
      EXPECT_EQ(scanner.ReadNumber(), read.value);
      EXPECT_EQ(scanner.LineNumber(), read.line);
      scanner.Expect(',');
    }
    EXPECT_FALSE(scanner.Failed()) << scanner.Error()->message;
  }
}

TEST(LatexScannerTest, Tokens) {
  struct Case {
    std::string content;
    std::string token;
    char current;
  };
  const Case cases[] = {
      {"\\makeBox", "\\make", 'B'},     // only lower-case letters continue a name
      {"\\Large x", "\\Large", ' '},    // the character after the backslash is always taken
      {"\\\\[2pt]", "\\\\", '['},
      {"\\ab1", "\\ab", '1'},
      {"\\put(10,20)", "\\put", '('},
      {"   \\line(1,0)", "\\line", '('},
      {"%\\emline(0,0)", "%\\emline", '('},
      {"% \\grade{\\on}", "%", ' '},    // a blank parts the percent sign from the command
      {"%%", "%", '%'},
      {"(10,10)", "", '('},              // something else is left unread
      {"\\thick\nlines x", "\\thick", 'l'},  // a line end ends a name, as in TeX
      {"\n\n  \n\\put(", "\\put", '('},  // empty lines between tokens do no harm
      {"\\" + std::string(300, 'z'), "\\" + std::string(300, 'z'), ' '},  // long names whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    LatexScanner scanner = Started(c.content + "\n");
    scanner.GetToken();
    EXPECT_EQ(scanner.Token(), c.token);
    EXPECT_EQ(scanner.Current(), c.current);
    EXPECT_FALSE(scanner.Failed());
  }
}

TEST(LatexScannerTest, Numbers) {
  struct Case {
    std::string content;
    Extended value;
    char current;
  };
  const Case cases[] = {
      {"0;", 0, ';'},          {"42;", 42, ';'},       {"  7;", 7, ';'},
      {"007;", 7, ';'},        {"-0.25;", -0.25L, ';'}, {"3.14159;", 3.14159L, ';'},
      {"-12.5)", -12.5L, ')'}, {"5.;", 5, ';'},         {"-;", 0, ';'},
      {"-0;", 0, ';'},         {"1.5mm", 1.5L, 'm'},   {"1-2", 1, '-'},
      {"2e3", 2, 'e'},         {"1.2.3", 1.2L, '.'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    LatexScanner scanner = Started(c.content + "\n");
    const Extended value = scanner.ReadNumber();
    EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.value), 1e-15);
    // A lone or zero minus must not come back as a negative zero, written as "-0.00".
    EXPECT_EQ(std::signbit(value), std::signbit(c.value));
    EXPECT_EQ(scanner.Current(), c.current);
    EXPECT_FALSE(scanner.Failed());
  }
}

TEST(LatexScannerTest, NotANumber) {
  // The caret stands (col + 9) cells from the left, under the current character: at the
  // third character of a line col is 4, after "Line    1: " that is cell 13.
  const std::pair<std::string, int> cases[] = {{"  x", 13}, {"  \\put", 13}, {".", 11}, {"+", 11}, {"+.", 11}};
  for (const auto& [content, caret] : cases) {
    SCOPED_TRACE(content);
    LatexScanner scanner = Started(content + "\n");
    EXPECT_EQ(scanner.ReadNumber(), 0);
    ExpectError(scanner, {"Number expected", 1, content, caret});
  }
}

// TeX's forms of a number: a sign, and digits before the point, after it or both.
TEST(LatexScannerTest, NumbersInTeXsForms) {
  const std::pair<std::string, Extended> cases[] = {
      {"+10", 10}, {".5", 0.5L}, {"-.25", -0.25L}, {"+.5", 0.5L}, {"007", 7}, {"1.", 1}, {"-", 0}, {"12.50", 12.5L},
  };
  for (const auto& [content, value] : cases) {
    SCOPED_TRACE(content);
    LatexScanner scanner = Started(content + "\n");
    EXPECT_EQ(scanner.ReadNumber(), value);
    EXPECT_FALSE(scanner.Failed());
  }
}

TEST(LatexScannerTest, PairsAndBracedNumbers) {
  LatexScanner scanner = Started("( 10.5 , -3 ) { 4 }x\n");
  Extended a = 0, b = 0;
  scanner.ReadPair(a, b);
  EXPECT_EQ(a, 10.5L);
  EXPECT_EQ(b, -3);
  EXPECT_EQ(scanner.ReadBracedNumber(), 4);
  EXPECT_EQ(scanner.Current(), 'x');
  EXPECT_FALSE(scanner.Failed());

  LatexScanner unclosed = Started("(1,2 x\n");
  unclosed.ReadPair(a, b);
  ExpectError(unclosed, {"')' expected", 1, "(1,2 x", 16});
}

TEST(LatexScannerTest, Groups) {
  struct Case {
    std::string content;
    char open, close;
    std::size_t maxLength;
    std::string group;
    char current;
  };
  const Case cases[] = {
      {"{a{b}c}x", '{', '}', 255, "a{b}c", 'x'},  // nesting of its own pair
      {"{a[b)c}x", '{', '}', 255, "a[b)c", 'x'},  // other brackets are ordinary characters
      {"[l{b]{x}", '[', ']', 2, "l{", '{'},
      {"  {}x", '{', '}', 255, "", 'x'},
      {"{ab\ncd}x", '{', '}', 255, "ab\ncd", 'x'},  // the line end kept
      {"{ab%\ncd}x", '{', '}', 255, "ab%\ncd", 'x'},  // so that the comment ends there
      {"{picture}(", '{', '}', 255, "picture", '('},
      {"{abcdef}x", '{', '}', 3, "abc", 'x'},
      // maxLength decides how much of a long line is kept.
      {"{" + std::string(300, 'a') + "}x", '{', '}', 1000, std::string(300, 'a'), 'x'},
      {"{" + std::string(300, 'a') + "}x", '{', '}', 255, std::string(255, 'a'), 'x'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    LatexScanner scanner = Started(c.content + "\n");
    EXPECT_EQ(scanner.ReadGroup(c.open, c.close, c.maxLength), c.group);
    EXPECT_EQ(scanner.Current(), c.current);
    EXPECT_FALSE(scanner.Failed());
  }

  LatexScanner noBracket = Started("{l}\n");
  EXPECT_EQ(noBracket.ReadGroup('[', ']', 2), "");
  ExpectError(noBracket, {"'[' expected", 1, "{l}", 11});
}

TEST(LatexScannerTest, TheLastLineNeedsItsLineEnd) {
  // The character after the closing brace is asked for: behind a line end it is the
  // (empty) remainder, without one the file is at its end.
  for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(lineEnd);
    LatexScanner scanner = Started(std::string("\\begin{picture}\n\\end{picture}") + lineEnd);
    scanner.GetToken();
    scanner.ReadGroup('{', '}', 255);
    scanner.GetToken();
    EXPECT_EQ(scanner.Token(), "\\end");
    EXPECT_EQ(scanner.ReadGroup('{', '}', 255), "picture");
    EXPECT_FALSE(scanner.Failed());
  }
  LatexScanner scanner = Started("\\begin{picture}\n\\end{picture}");
  scanner.GetToken();
  scanner.ReadGroup('{', '}', 255);
  scanner.GetToken();
  EXPECT_EQ(scanner.ReadGroup('{', '}', 255), "");
  ExpectError(scanner, {"Unexpected end of file", 2, "\\end{picture}", 23});
}

TEST(LatexScannerTest, AnEmptyFileEndsAtOnce) {
  LatexScanner scanner = Started("");
  ExpectError(scanner, {"Unexpected end of file", 0, "", 10});
}

TEST(LatexScannerTest, SkipToEndSkipsUpToAndIncludingTheMarkerLine) {
  struct Case {
    const char* name;
    std::string content;
    std::string nextToken;
    int nextLine;
  };
  const Case cases[] = {
      {"marker on its own line",
       "%\\emline(0,0)(1,1)\n\\multiput(0,0)(1,1){2}{\\circle*{1}}\n%\\end\n\\put(1,2){x}\n",
       "\\put", 4},
      // The comment line itself is not searched; the marker counts anywhere in a line.
      {"marker inside a line", "%\\emline(0,0)(1,1) %\\end\n\\line(1,0){2} %\\end y\n\\put(1,2){x}\n",
       "\\put", 3},
      {"empty line after the marker", "%\\emline(0,0)(1,1)\n\\line(1,1){1}\n%\\end\n\n\\put(1,2){x}\n",
       "\\put", 5},
      // After an object read from a command there is nothing to skip.
      {"not after a comment", "\\emline(0,0)(1,1)\n\\put(1,2){x}\n", "\\put", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LatexScanner scanner = Started(c.content);
    scanner.GetToken();
    Extended a, b;
    scanner.ReadPair(a, b);
    scanner.ReadPair(a, b);
    scanner.SkipToEnd("%\\end");
    scanner.GetToken();
    EXPECT_EQ(scanner.Token(), c.nextToken);
    EXPECT_EQ(scanner.Current(), '(');
    EXPECT_EQ(scanner.LineNumber(), c.nextLine);
    EXPECT_FALSE(scanner.Failed());
  }

  LatexScanner noMarker = Started("%\\circle(1,1){2}\n\\put(1,1){\\circle{2}}\n");
  noMarker.GetToken();
  noMarker.ReadGroup('(', ')', 255);
  noMarker.ReadBracedNumber();
  noMarker.SkipToEnd("%\\end");
  ExpectError(noMarker, {"Unexpected end of file", 3, "", 10});
}

TEST(LatexScannerTest, StringSource) {
  LatexScanner scanner = Started("\\x\n\\put(1,2){\\line(-1,0){5}}%\n");
  scanner.GetToken();
  scanner.GetToken();
  Extended x, y;
  scanner.ReadPair(x, y);
  const std::string group = scanner.ReadGroup('{', '}', 255);
  ASSERT_EQ(group, "\\line(-1,0){5}");
  ASSERT_EQ(scanner.Current(), '%');

  scanner.BeginString(group);
  EXPECT_EQ(scanner.Current(), ' ');
  scanner.GetToken();
  EXPECT_EQ(scanner.Token(), "\\line");
  scanner.Expect('(');
  EXPECT_EQ(scanner.ReadNumber(), -1);
  scanner.Expect(',');
  EXPECT_EQ(scanner.ReadNumber(), 0);
  scanner.Expect(')');
  EXPECT_EQ(scanner.ReadBracedNumber(), 5);
  EXPECT_EQ(scanner.Current(), kEndMarker);
  scanner.NextChar();  // a used-up string stays used up, the file is not touched
  EXPECT_EQ(scanner.Current(), kEndMarker);
  EXPECT_EQ(scanner.LineNumber(), 2);
  scanner.EndString();
  EXPECT_EQ(scanner.Current(), '%');
  EXPECT_FALSE(scanner.Failed());

  // With the file's character restored, reading goes on where the file left off.
  scanner.NextChar();
  EXPECT_EQ(scanner.Current(), ' ');
  EXPECT_FALSE(scanner.Failed());
  scanner.NextChar();
  ExpectError(scanner, {"Unexpected end of file", 3, "", 11});
}

TEST(LatexScannerTest, ErrorsInAStringReportTheString) {
  LatexScanner scanner = Started("\n\n\\put(0,0){(1;2)}%\n");
  scanner.GetToken();
  Extended x, y;
  scanner.ReadPair(x, y);
  const std::string group = scanner.ReadGroup('{', '}', 255);
  scanner.BeginString(group);
  scanner.ReadPair(x, y);
  // The third character of the string is current; the line number is the file's.
  ExpectError(scanner, {"',' expected", 3, "(1;2)", 13});

  // From a string an unbalanced group ends at the end marker.
  LatexScanner unbalanced = Started("x\n");
  unbalanced.BeginString("{a{b}c");
  EXPECT_EQ(unbalanced.ReadGroup('{', '}', 255), "");
  ExpectError(unbalanced, {"'}' expected", 1, "{a{b}c", 16});
}

TEST(LatexScannerTest, AfterAnErrorEveryOperationIsInert) {
  LatexScanner scanner = Started("%\\x ?\n(1,2){3}{a}\n%\\end\n\\put\n");
  scanner.GetToken();
  scanner.Expect(',');
  const ScanError first{"',' expected", 1, "%\\x ?", 15};
  ExpectError(scanner, first);

  // None of these may read on, spin, or replace the first error.
  scanner.Fail("Number expected");
  scanner.NextChar();
  scanner.ReadLine();
  scanner.Expect('(');
  scanner.GetToken();
  EXPECT_EQ(scanner.Token(), "%\\x");
  scanner.ReadIdentifier();
  Extended a = 7, b = 7;
  scanner.ReadPair(a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(scanner.ReadNumber(), 0);
  EXPECT_EQ(scanner.ReadBracedNumber(), 0);
  EXPECT_EQ(scanner.ReadGroup('{', '}', 255), "");
  scanner.SkipToEnd("%\\end");
  scanner.BeginString("12");
  EXPECT_EQ(scanner.ReadNumber(), 0);
  scanner.EndString();
  EXPECT_EQ(scanner.TakeRestOfTokenLine(), "");
  scanner.SkipRestOfTokenLine();
  int rounds = 0;
  while (scanner.Current() != '}' && scanner.Current() != kEndMarker && ++rounds < 100) scanner.NextChar();
  EXPECT_EQ(rounds, 0);
  EXPECT_EQ(scanner.LineNumber(), 1);
  ExpectError(scanner, first);
}

TEST(LatexScannerTest, TakeRestOfTokenLine) {
  struct Case {
    const char* name;
    std::string content;
    std::string taken;
    char current;
    int line;
  };
  const Case cases[] = {
      {"token inside its line", "\\thicklines % keep\n\\put(1,1)\n", "\\thicklines % keep", '\\', 2},
      {"one character after the token", "\\x}\n\\put(1,1)\n", "\\x}", '\\', 2},
      {"empty token", "  (10,10)\n\\put(1,1)\n", "(10,10)", '\\', 2},
      {"token ended its line", "\\thicklines\n\\put(1,1)\n", "\\thicklines", '\\', 2},
      {"token ended its line, empty line next", "\\thicklines\n\n\\put(1,1)\n", "\\thicklines", ' ', 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LatexScanner scanner = Started(c.content);
    scanner.GetToken();
    EXPECT_EQ(scanner.TakeRestOfTokenLine(), c.taken);
    EXPECT_EQ(scanner.Current(), c.current);
    EXPECT_EQ(scanner.LineNumber(), c.line);
    scanner.GetToken();
    EXPECT_EQ(scanner.Token(), "\\put");
    EXPECT_FALSE(scanner.Failed());
  }
}

TEST(LatexScannerTest, SkipRestOfTokenLine) {
  struct Case {
    const char* name;
    std::string content;
    std::string nextToken;
  };
  const Case cases[] = {
      {"token inside its line", "%\\unknown \\on\n\\unitlength 1mm\n", "\\unitlength"},
      {"token ended its line", "%\\unknown\n\\unitlength 1mm\n", "\\unitlength"},
      {"empty token", "A sentence \\on\n\\unitlength 1mm\n", "\\unitlength"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LatexScanner scanner = Started(c.content);
    scanner.GetToken();
    scanner.SkipRestOfTokenLine();
    scanner.GetToken();
    EXPECT_EQ(scanner.Token(), c.nextToken);
    EXPECT_EQ(scanner.LineNumber(), 2);
    EXPECT_EQ(scanner.ReadNumber(), 1);
    EXPECT_FALSE(scanner.Failed());
  }
}

}  // namespace
}  // namespace pondra
