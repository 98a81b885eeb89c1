#pragma once
// A segment writer with its own text, document and point counter: the stage of the line
// and curve output tests.

#include <cstdint>
#include <string>
#include <vector>

#include "latex/line_output.h"
#include "model/number_format.h"

namespace pondra::testing {

struct SegmentStage {
  explicit SegmentStage(bool emTex, bool reduce = false) {
    document.Mode = emTex ? OutputMode::EmTex : OutputMode::Latex;
    document.Reduce = reduce;
  }
  SegmentStage(const SegmentStage&) = delete;
  SegmentStage& operator=(const SegmentStage&) = delete;

  // The lines written so far, without their CR LF; a last line without one is kept as it is.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    const std::string& text = out.Text();
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      lines.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
  }

  std::size_t LineCount() const {
    std::size_t count = 0;
    for (std::size_t at = 0; (at = out.Text().find("\r\n", at)) != std::string::npos; at += 2) ++count;
    return count;
  }

  Document document;
  std::int16_t counter = 0;
  PictureText out;
  SegmentWriter writer{out, document, counter};
};

// The \emline lines of a chain of segments through the given points ("X}{Y" each), the
// first point numbered firstNumber.
inline std::string EmlineChain(const std::vector<std::string>& points, int firstNumber = 1) {
  std::string text;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const int number = firstNumber + 2 * static_cast<int>(i);
    text += "\\emline{" + points[i] + "}{" + std::to_string(number) + "}{" + points[i + 1] + "}{" +
            std::to_string(number + 1) + "}\r\n";
  }
  return text;
}

}  // namespace pondra::testing
