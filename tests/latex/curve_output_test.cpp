/*
 * Tests how circles and Bezier curves are written as LaTeX picture text. A circle LaTeX can draw
 * becomes a single `\put`. Other circles become a chain of sampled points between a `%\circle`
 * comment and `%\end`, and Bezier curves are written as a sampled chain. Each test writes into a
 * SegmentStage, whose writer, document quality, output and point counter the writers share, then
 * compares the text or counts its lines. The cases also pin down how the origin shifts every
 * point, how point numbers carry on from one curve to the next, and how unusable qualities and
 * absurd sizes are tamed.
 */
#include "latex/curve_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "support/segment_output.h"

namespace pondra {
namespace {

using testing::EmlineChain;
using testing::SegmentStage;

constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

// The circles here are the editor's own, none read with finer numbers: written in its
// two decimals.
constexpr int kDecimals = 0;

Circle CircleAt(Extended x, Extended y, Extended radius, bool filled = false) {
  return {.centre = {x, y}, .radius = radius, .filled = filled};
}

// The point count is an Extended, so cases can pass negative, NaN and infinite counts straight
// through.
Bezier Curve(Extended x, Extended y, Extended x2, Extended y2, Extended x3, Extended y3, Extended pointCount) {
  return {.start = {x, y}, .control = {x2, y2}, .end = {x3, y3}, .pointCount = pointCount};
}

// A curved Bezier whose samples are easy to follow: s = t / 50 gives (20 s, 40 s (1 - s)).
Bezier Arch() { return Curve(0, 0, 10, 20, 20, 0, 100); }

// Writes one circle in emTeX mode with the given quality and returns the whole text. The default
// origin is a value-initialised Point.
std::string CircleText(const Circle& circle, Extended quality, Point origin = {}) {
  SegmentStage stage(true);
  stage.document.Quality = quality;
  WriteCircle(stage.writer, circle, kDecimals, origin);
  return stage.out.Text();
}

// Same as CircleText for a Bezier, so two curves can be compared only by the text they produce.
std::string BezierText(const Bezier& curve, Extended quality, Point origin = {}) {
  SegmentStage stage(true);
  stage.document.Quality = quality;
  WriteBezierApproximation(stage.writer, curve, origin);
  return stage.out.Text();
}

// Each case runs in both modes, and the counter stays 0 because a drawable circle uses no numbered
// points. The size written is the diameter, for example radius 6.99 gives 13.98.
TEST(CurveOutputTest, CirclesLatexCanDraw) {
  struct Case {
    Extended radius;
    bool filled;
    const char* expected;
  };
  const Case cases[] = {
      {20, true, "\\put(30.00,40.00){\\circle*{40.00}}\r\n"},  // filled: any size
      {3, true, "\\put(30.00,40.00){\\circle*{6.00}}\r\n"},
      {6.99L, false, "\\put(30.00,40.00){\\circle{13.98}}\r\n"},  // just below the limit of 7
  };
  for (const Case& c : cases) {
    for (const bool emTex : {false, true}) {
      SegmentStage stage(emTex);
      WriteCircle(stage.writer, CircleAt(30, 40, c.radius, c.filled), kDecimals);
      EXPECT_EQ(stage.out.Text(), c.expected);
      EXPECT_EQ(stage.counter, 0);
    }
  }
}

// The chain starts at (50, 58), the centre plus the radius upward, and x grows on the next point,
// so the walk runs clockwise.
TEST(CurveOutputTest, RadiusEightAtQualityOneIsCutIntoFourteenEdgesClockwiseFromTheTop) {
  // dt = 2 pi / 14; the fourteenth sample falls on the top again and is never written,
  // as the closing segment goes there from the thirteenth.
  EXPECT_EQ(CircleText(CircleAt(50, 50, 8), 1),
            "%\\circle(50.00,50.00){16.00}\r\n" +
                EmlineChain({"50.00}{58.00", "53.47}{57.21", "56.25}{54.99", "57.80}{51.78", "57.80}{48.22",
                             "56.25}{45.01", "53.47}{42.79", "50.00}{42.00", "46.53}{42.79", "43.75}{45.01",
                             "42.20}{48.22", "42.20}{51.78", "43.75}{54.99", "46.53}{57.21", "50.00}{58.00"}) +
                "%\\end\r\n");
}

// The first flag off selects plain LaTeX output. At radius 7, the limit the 6.99 case stays under,
// the circle is approximated with `\multiput` and `\put` lines. The writer's position ends at the
// top, y = 40 + 7.
TEST(CurveOutputTest, RadiusSevenIsApproximatedInLatexMode) {
  SegmentStage stage(false, true);
  WriteCircle(stage.writer, CircleAt(30, 40, 7), kDecimals);
  const std::vector<std::string> lines = stage.Lines();
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines.front(), "%\\circle(30.00,40.00){14.00}");
  EXPECT_EQ(lines.back(), "%\\end");
  EXPECT_TRUE(lines[1].starts_with("\\multiput(30.00,47.00)(")) << lines[1];
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].starts_with("\\multiput(") || lines[i].starts_with("\\put(")) << lines[i];
  }
  EXPECT_EQ(stage.writer.curX, 30);  // closed at the top
  EXPECT_EQ(stage.writer.curY, 47);
}

// In the quality 0.5 case the first sample is at t = 14.28, so s = 0.2857 and the point is (20 s,
// 40 s (1 - s)) = (5.71, 8.16). The next t, 57.14, passes 50, so the chain closes at (20, 0).
TEST(CurveOutputTest, BezierApproximations) {
  struct Case {
    Bezier curve;
    Extended quality;
    bool reduce;
    std::string expected;
    const char* why;
  };
  const Extended nan = std::nanl("");
  const Case cases[] = {
      {Curve(0, 0, 5, 10, 10, 0, 1), 2, false, EmlineChain({"0.00}{0.00", "10.00}{0.00"}),
       "one point: n = 1, step 5, no sample below m = 2"},
      {Curve(0, 0, 5, 10, 10, 0, -4), 2, false, EmlineChain({"0.00}{0.00", "10.00}{0.00"}),
       "fewer than two points count as n = 1"},
      {Curve(0, 0, 5, 10, 10, 0, nan), 2, false, EmlineChain({"0.00}{0.00", "10.00}{0.00"}),
       "a point count that is no number counts as n = 1"},
      {Arch(), 2, false,
       EmlineChain({"0.00}{0.00", "2.00}{3.60", "4.00}{6.40", "6.00}{8.40", "8.00}{9.60", "10.00}{10.00",
                    "12.00}{9.60", "14.00}{8.40", "16.00}{6.40", "18.00}{3.60", "20.00}{0.00"}),
       "sqrt(51) / 2 < 5: the step is 5, samples at t = 5 ... 50, the last not written"},
      {Arch(), 0.5L, false, EmlineChain({"0.00}{0.00", "5.71}{8.16", "11.43}{9.80", "20.00}{0.00"}),
       "the step is sqrt(51) / 0.5 = 14.28..."},
      {Curve(0, 0, 10, 5, 20, 10, 100), 2, true, EmlineChain({"0.00}{0.00", "20.00}{10.00"}),
       "a straight curve under Reduce is its closing segment"},
  };
  for (const Case& c : cases) {
    // The second flag is the case's reduce setting, which lets a straight curve collapse to its
    // closing segment.
    SegmentStage stage(true, c.reduce);
    stage.document.Quality = c.quality;
    WriteBezierApproximation(stage.writer, c.curve);
    EXPECT_EQ(stage.out.Text(), c.expected) << c.why;
  }
}

// The origin is subtracted from every point: centre (50, 50) minus (40, 40) writes as (10, 10).
// The curve shifted by (40, 30) writes exactly as Arch.
TEST(CurveOutputTest, EveryPointIsWrittenRelativeToTheOrigin) {
  EXPECT_EQ(CircleText(CircleAt(50, 50, 10), 2, {40, 40}), CircleText(CircleAt(10, 10, 10), 2));
  EXPECT_TRUE(CircleText(CircleAt(50, 50, 10), 2, {40, 40}).starts_with("%\\circle(10.00,10.00){20.00}\r\n"));
  EXPECT_EQ(BezierText(Curve(40, 30, 50, 50, 60, 30, 100), 2, {40, 30}), BezierText(Arch(), 2));
}

TEST(CurveOutputTest, PointNumbersContinueFromCurveToCurve) {
  SegmentStage stage(true);
  WriteCircle(stage.writer, CircleAt(50, 50, 8), kDecimals);
  // The line count minus the `%\circle` comment and `%\end` gives the circle's segments, and each
  // segment takes two point numbers.
  const int circleSegments = static_cast<int>(stage.Lines().size()) - 2;
  EXPECT_EQ(stage.counter, 2 * circleSegments);
  const std::size_t circleEnd = stage.out.Text().size();
  WriteBezierApproximation(stage.writer, Curve(0, 0, 5, 10, 10, 0, 1));
  // The Bezier chain must number its points from the first one after the circle's last.
  EXPECT_EQ(stage.out.Text().substr(circleEnd), EmlineChain({"0.00}{0.00", "10.00}{0.00"}, 2 * circleSegments + 1));
}

// Qualities that are zero, negative, negative zero, NaN or infinite all fall back to 2. Positive
// finite ones are kept as they are.
TEST(CurveOutputTest, QualityThatCannotSetAStepCountsAsTwo) {
  struct Case {
    Extended quality;
    Extended used;
  };
  const Case cases[] = {{2, 2},  {0.2L, 0.2L}, {6, 6},        {0, 2},         {-0.0L, 2},
                        {-1, 2}, {-1e30L, 2},  {std::nanl(""), 2}, {kInfinity, 2}, {-kInfinity, 2}};
  for (const Case& c : cases) {
    Document document;
    document.Quality = c.quality;
    EXPECT_EQ(UsableQuality(document), c.used) << static_cast<double>(c.quality);
    // The writers go through it: their output is the one of the quality used.
    EXPECT_EQ(CircleText(CircleAt(50, 50, 8), c.quality), CircleText(CircleAt(50, 50, 8), c.used));
    EXPECT_EQ(BezierText(Arch(), c.quality), BezierText(Arch(), c.used));
  }
}

// Each case only bounds the line count, which tolerates small differences in how many samples the
// cap leaves.
TEST(CurveOutputTest, AbsurdCurvesEndWithBoundedOutput) {
  // At most 100000 samples a curve, and then as many lines plus the comment and "%\end";
  // a curve that is no number or is infinite in its count gets no sample at all.
  const Extended nan = std::nanl("");
  struct Case {
    Shape object;
    Extended quality;
    std::size_t fewestLines, mostLines;
    const char* why;
  };
  const Case cases[] = {
      {CircleAt(0, 0, 1e30L), 2, 99000, 100002, "huge radius"},
      {CircleAt(0, 0, 7), 1e30L, 99000, 100002, "huge quality"},
      {CircleAt(0, 0, kInfinity), 2, 99000, 100002, "infinite radius"},
      {CircleAt(0, 0, nan), 2, 3, 3, "radius no number"},
      {CircleAt(nan, 0, 8), 2, 3, 100002, "centre no number"},
      {Curve(0, 0, 5, 10, 10, 0, 1e30L), 2, 99000, 100000, "huge point count"},
      {Curve(0, 0, 5, 10, 10, 0, kInfinity), 2, 1, 1, "infinite point count"},
      {Curve(0, nan, 5, 10, 10, 0, 100), 2, 1, 100000, "start point no number"},
  };
  for (const Case& c : cases) {
    SegmentStage stage(true);
    stage.document.Quality = c.quality;
    // Shape is a variant, so the case picks the writer that matches the alternative it holds.
    if (std::holds_alternative<Circle>(c.object)) {
      WriteCircle(stage.writer, std::get<Circle>(c.object), kDecimals);
    } else {
      WriteBezierApproximation(stage.writer, std::get<Bezier>(c.object));
    }
    const std::size_t lines = stage.LineCount();
    EXPECT_GE(lines, c.fewestLines) << c.why;
    EXPECT_LE(lines, c.mostLines) << c.why;
    // No NaN value may reach the text, whatever the input.
    EXPECT_EQ(stage.out.Text().find("nan"), std::string::npos) << c.why;
  }
}

}  // namespace
}  // namespace pondra
