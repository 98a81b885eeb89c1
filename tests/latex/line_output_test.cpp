#include "latex/line_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/segment_output.h"

namespace pondra {
namespace {

using testing::SegmentStage;

TEST(LineOutputTest, Segments) {
  struct Case {
    bool emTex;
    Extended x0, y0, x1, y1;
    const char* expected;
  };
  const Case cases[] = {
      // The first free-slope line of an emTeX file: points 1 and 2.
      {true, 0, 0, 10, 5, "\\emline{0.00}{0.00}{1}{10.00}{5.00}{2}\r\n"},
      // Within 0.12 of horizontal over its whole length: one \line.
      {false, 0, 0, 10, 0.1L, "\\put(0.00,0.00){\\line(1,0){10.00}}\r\n"},
      {false, 0, 0, 10, 0.12L, "\\put(0.00,0.00){\\line(1,0){10.00}}\r\n"},  // the limit itself
      {false, 0, 0, -10, -0.1L, "\\put(0.00,0.00){\\line(-1,0){10.00}}\r\n"},
      {false, 1, 2, 1.05L, -3, "\\put(1.00,2.00){\\line(0,-1){5.00}}\r\n"},
      // Nothing to draw is still one line, and a vertical one.
      {false, 3, 4, 3, 4, "\\put(3.00,4.00){\\line(0,1){0.00}}\r\n"},
      // Staircases: k = nint(e / 0.12 + 0.5).
      {false, 0, 0, 10, 5, "\\multiput(0.00,0.00)(0.24,0.12){42}{\\line(1,0){0.24}}\r\n"},
      {false, 0, 0, -2, 7, "\\multiput(0.00,0.00)(-0.12,0.41){17}{\\line(0,1){0.41}}\r\n"},
      {false, 5, 5, -5, 0, "\\multiput(5.00,5.00)(-0.24,-0.12){42}{\\line(-1,0){0.24}}\r\n"},
      // e / 0.12 exactly 4 and 2: k = nint(4.5) = 4 and nint(2.5) = 2, not 5 and 3.
      {false, 0, 0, 0.96L, 0.48L, "\\multiput(0.00,0.00)(0.24,0.12){4}{\\line(1,0){0.24}}\r\n"},
      {false, 0, 0, 0.24L, 0.24L, "\\multiput(0.00,0.00)(0.12,0.12){2}{\\line(0,1){0.12}}\r\n"},
  };
  for (const Case& c : cases) {
    SegmentStage stage(c.emTex);
    stage.writer.curX = c.x0;
    stage.writer.curY = c.y0;
    WriteSegment(stage.writer, c.x1, c.y1);
    EXPECT_EQ(stage.out.Text(), c.expected);
    EXPECT_EQ(stage.writer.curX, c.x1);
    EXPECT_EQ(stage.writer.curY, c.y1);
  }
}

TEST(LineOutputTest, EmlinePointNumbersContinueAndWrapAround) {
  SegmentStage stage(true);
  WriteSegment(stage.writer, 10, 5);
  WriteSegment(stage.writer, 20, 0);
  EXPECT_EQ(stage.out.Text(),
            "\\emline{0.00}{0.00}{1}{10.00}{5.00}{2}\r\n"
            "\\emline{10.00}{5.00}{3}{20.00}{0.00}{4}\r\n");

  SegmentStage full(true);
  full.counter = 32766;
  WriteSegment(full.writer, 1, 1);
  EXPECT_EQ(full.out.Text(), "\\emline{0.00}{0.00}{32767}{1.00}{1.00}{-32768}\r\n");
}

TEST(LineOutputTest, AbsurdSegmentsStillGiveOneLine) {
  constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
  const Extended nan = std::nanl("");
  struct Case {
    Extended x, y;
  };
  const Case cases[] = {{1e30L, 1e30L}, {kInfinity, 1}, {kInfinity, kInfinity}, {-kInfinity, 5},
                        {nan, 5},       {5, nan},       {nan, nan}};
  for (const Case& c : cases) {
    SegmentStage stage(false);
    WriteSegment(stage.writer, c.x, c.y);
    const std::string& text = stage.out.Text();
    SCOPED_TRACE(text);
    EXPECT_EQ(stage.Lines().size(), 1u);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
  }
  // TeX counts no further than 2^31 - 1.
  SegmentStage stage(false);
  WriteSegment(stage.writer, 1e30L, 1e30L);
  EXPECT_NE(stage.out.Text().find("){2147483647}{\\line(0,1){"), std::string::npos) << stage.out.Text();
}

TEST(LineOutputTest, WithoutReduceEveryEdgeButThePendingOneIsWritten) {
  // Even a tiny zigzag is kept; the last sample is left for the closing segment to skip.
  SegmentStage stage(true);
  const Extended samples[][2] = {{1, 1}, {1.001L, 0}, {3, 1}};
  Extended t = 1;
  for (const auto& sample : samples) PolylineStep(stage.writer, t++, sample[0], sample[1], 1);
  WriteSegment(stage.writer, 4, 0);
  EXPECT_EQ(stage.out.Text(), testing::EmlineChain({"0.00}{0.00", "1.00}{1.00", "1.00}{0.00", "4.00}{0.00"}));
}

TEST(LineOutputTest, ReduceWritesAnEdgeOnlyWhereThePolygonTurns) {
  // The current point is (0, 0); the step is 1 and t = 2, so this is not the first sample.
  struct Case {
    Extended prevX, prevY, x, y, gradeDifference;
    bool written;
    const char* why;
  };
  const Case cases[] = {
      {1, 1, 2, 0.5L, 0.005L, true, "a corner"},
      {1, 1, 2, 2, 0.005L, false, "straight on"},
      {1, 1, 2, 2.5L, 0.5L, false, "slopes 1 and 1.5 differ by exactly the grade difference"},
      {1, 1, 2, 2.5L, 0.25L, true, "slopes 1 and 1.5 differ by more than the grade difference"},
      {0.005L, 1, 0.01L, 0, 0.005L, false, "the sample has moved only 0.01 in x"},
      {1, 5, 2, 0.01L, 0.005L, false, "the sample has moved only 0.01 in y"},
      {1, 5, 2, -0.01L, 0.005L, false, "the sample has moved only 0.01 in y, downwards"},
      {0, 1, 1, 2, 0.005L, true, "the edge to the pending point is vertical"},
      {1, 1, 1, 3, 0.005L, true, "the edge from the pending point is vertical"},
  };
  for (const Case& c : cases) {
    SegmentStage stage(true, true);
    stage.document.GradeDifference = c.gradeDifference;
    stage.writer.prevX = c.prevX;
    stage.writer.prevY = c.prevY;
    PolylineStep(stage.writer, 2, c.x, c.y, 1);
    SCOPED_TRACE(c.why);
    EXPECT_EQ(!stage.out.Text().empty(), c.written);
    // A written edge ends at the pending point; a dropped one leaves the current point.
    EXPECT_EQ(stage.writer.curX, c.written ? c.prevX : 0);
    EXPECT_EQ(stage.writer.curY, c.written ? c.prevY : 0);
    EXPECT_EQ(stage.writer.prevX, c.x);
    EXPECT_EQ(stage.writer.prevY, c.y);
  }
}

TEST(LineOutputTest, TheFirstSampleIsNeverWritten) {
  for (const bool reduce : {false, true}) {
    SegmentStage stage(true, reduce);
    stage.writer.prevX = 1;
    stage.writer.prevY = 1;
    PolylineStep(stage.writer, 0.5L, 2, 0, 0.5L);
    EXPECT_EQ(stage.out.Text(), "");
    EXPECT_EQ(stage.writer.prevX, 2);
  }
}

TEST(LineOutputTest, ReduceWritesAStraightPolygonAsItsClosingSegment) {
  // A slope of 1/3, which no sample hits exactly in binary.
  SegmentStage stage(true, true);
  for (int i = 1; i <= 10; ++i) PolylineStep(stage.writer, i, i, i / 3.0L, 1);
  WriteSegment(stage.writer, 11, 11 / 3.0L);
  EXPECT_EQ(stage.out.Text(), "\\emline{0.00}{0.00}{1}{11.00}{3.67}{2}\r\n");
}

}  // namespace
}  // namespace pondra
