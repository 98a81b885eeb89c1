#include "screen/renderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/start_up.h"
#include "model/latex_slopes.h"
#include "platform/png_file.h"
#include "screen/view.h"
#include "support/editor_fixture.h"
#include "support/golden.h"
#include "support/picture_samples.h"

namespace pondra {
namespace {

PictureObject TextBox(Extended x, Extended y, Extended w, Extended h, std::string_view text,
                      std::string_view justification = "cc") {
  return {.shape = Box{.corner = {x, y},
                       .size = {w, h},
                       .text = EditableText(text),
                       .justification = std::string(justification)}};
}

// A text or a put, which the preview shows as one letter, or a kept line of LaTeX, which
// it does not show.
PictureObject Marker(ObjectKind kind, Extended x, Extended y, std::string_view text) {
  switch (kind) {
    case ObjectKind::Text:
      return {.shape = Text{.at = {x, y}, .text = EditableText(text), .justification = "cc"}};
    case ObjectKind::Put:
      return {.shape = Put{.at = {x, y}, .text = EditableText(text)}};
    default:
      return {.shape = Verbatim{.text = EditableText(text)}};
  }
}

PictureObject Round(Extended x, Extended y, Extended radius, bool filled) {
  return {.shape = Circle{.centre = {x, y}, .radius = radius, .filled = filled}};
}

PictureObject OvalAt(Extended centreX, Extended centreY, Extended w, Extended h, std::string_view part) {
  return {.shape = Oval{.centre = {centreX, centreY},
                        .size = {w, h},
                        .corner = {centreX - w / 2, centreY - h / 2},
                        .part = std::string(part)}};
}

PictureObject Straight(ObjectKind kind, Point start, Point end) {
  return {.shape = Line{.start = start, .end = end, .arrow = kind == ObjectKind::Vector}};
}

PictureObject Curve(ObjectKind kind, Point start, Point control, Point end, Extended pointCount) {
  return {.shape = Bezier{.start = start,
                          .control = control,
                          .end = end,
                          .pointCount = pointCount,
                          .arrow = kind == ObjectKind::BezierVector}};
}

// One of every kind and every variant the preview tells apart, spread over the drawing
// area clear of the scales along its top and right edges.
void AppendEveryKind(ObjectList& list) {
  const char* const across = "lcr";
  const char* const upDown = "tcb";
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      const std::string justification{across[column], upDown[row]};
      list.push_back(TextBox(4 + 18 * column, 120 - 14 * row, 14, 10, "text", justification));
    }
  }
  auto dashed = TextBox(60, 120, 20, 10, "dashes", "cc");
  dashed.As<Box>().dashed = true;
  dashed.As<Box>().dashLength = 5;
  list.push_back(std::move(dashed));
  auto filled = TextBox(60, 106, 20, 10, "");
  filled.As<Box>().filled = true;
  list.push_back(std::move(filled));
  list.push_back(TextBox(60, 92, 20, 10, ""));

  list.push_back(Straight(ObjectKind::Line, {90, 92}, {110, 130}));
  list.push_back(Straight(ObjectKind::Line, {115, 92}, {115, 130}));
  list.push_back(Straight(ObjectKind::Vector, {120, 100}, {135, 125}));
  list.push_back(Round(15, 72, 8, false));
  list.push_back(Round(40, 72, 6, true));

  const char* const upperParts[] = {"", "l", "r", "t"};
  for (int i = 0; i < 4; ++i) list.push_back(OvalAt(65 + 20 * i, 72, 16, 10, upperParts[i]));
  const char* const lowerParts[] = {"b", "lt", "lb", "rt", "rb"};
  for (int i = 0; i < 5; ++i) list.push_back(OvalAt(10 + 20 * i, 52, 16, 10, lowerParts[i]));

  list.push_back(Marker(ObjectKind::Text, 110, 52, "hello"));
  list.push_back(Marker(ObjectKind::Put, 125, 52, "(1,2){x}"));
  list.push_back(Marker(ObjectKind::Verbatim, 0, 0, "\\thicklines"));

  list.push_back(Curve(ObjectKind::Bezier, {5, 8}, {25, 40}, {45, 8}, 20));
  list.push_back(Curve(ObjectKind::Bezier, {50, 8}, {50, 38}, {80, 38}, 20));
  list.push_back(Curve(ObjectKind::BezierVector, {90, 10}, {100, 40}, {135, 25}, 80));
}

// The pixels (viewport coordinates) that differ from an earlier screen.
std::set<std::pair<int, int>> ChangedPixels(const Raster& screen, const std::vector<std::uint8_t>& before) {
  const Viewport& area = screen.GetViewport();
  std::set<std::pair<int, int>> changed;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (screen.Pixels()[i] == before[i]) continue;
    const int x = static_cast<int>(i % static_cast<std::size_t>(screen.Width()));
    const int y = static_cast<int>(i / static_cast<std::size_t>(screen.Width()));
    changed.insert({x - area.x1, y - area.y1});
  }
  return changed;
}

// A 640x480 editor after its start-up: scales drawn, the drawing area the viewport, at 3
// pixels a picture unit, drawing in colour 15.
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override { StartUp(editor()); }

  Editor& editor() { return *stage.editor; }
  Raster& screen() { return stage.platform->Graphics(); }

  // Records what is written, at its top-left corner in viewport coordinates.
  struct Written {
    int x;
    int y;
    std::string text;
    bool operator==(const Written&) const = default;
  };
  void ObserveTexts(std::vector<Written>& written) {
    screen().SetTextObserver([this, &written](int x, int y, int, std::string_view text) {
      written.push_back({x - screen().GetViewport().x1, y - screen().GetViewport().y1, std::string(text)});
    });
  }

  int Row(Extended y) { return editor().layout.areaBottom - static_cast<int>(3 * y); }

  void PlaceEveryKind() {
    Picture picture;
    AppendEveryKind(picture.objects);
    testing::PlacePicture(editor(), std::move(picture));
  }

  testing::EditorStage stage;
};

TEST_F(RendererTest, RedrawShowsEveryKindAsTheCheckedInPicture) {
  PlaceEveryKind();
  screen().Bar(0, 0, 200, 200);  // left over from before: the repaint clears it
  Redraw(editor());

  const std::string path = std::string(PONDRA_TEST_DATA) + "/screen/expected/renderer_all_kinds.png";
  if (testing::UpdatingGolden()) {
    ASSERT_EQ(WritePng(path, screen()).message(), "");
    GTEST_SKIP() << "wrote " << path;
  }
  const std::optional<IndexedImage> expected = ReadPng(path);
  ASSERT_TRUE(expected.has_value()) << path << " is missing; PONDRA_UPDATE_GOLDEN=1 writes it";
  ASSERT_EQ(expected->width, screen().Width());
  ASSERT_EQ(expected->height, screen().Height());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < expected->pixels.size(); ++i) differing += expected->pixels[i] != screen().Pixels()[i];
  if (differing > 0) {
    const std::string actual = ::testing::TempDir() + "renderer_all_kinds.actual.png";
    EXPECT_EQ(WritePng(actual, screen()).message(), "");
    ADD_FAILURE() << differing << " pixels differ from " << path << "; the drawing is in " << actual;
  }
}

// The drawing commands erase rubber shapes by drawing them again in the background
// colour, so every kind must draw the same pixels whatever its colour.
TEST_F(RendererTest, DrawingAgainInColourZeroErasesEveryKind) {
  PlaceEveryKind();
  for (const PictureObject& object : editor().picture->objects) {
    SCOPED_TRACE(static_cast<int>(object.kind()));
    DrawScales(editor());
    const std::vector<std::uint8_t> before = screen().Pixels();
    screen().SetColour(15);
    screen().SetFillStyle(FillPattern::Solid, 15);
    DrawObject(editor(), object);
    if (object.kind() == ObjectKind::Verbatim) {
      EXPECT_EQ(screen().Pixels(), before);  // raw LaTeX has no preview
      continue;
    }
    EXPECT_NE(screen().Pixels(), before);
    screen().SetColour(0);
    screen().SetFillStyle(FillPattern::Solid, 0);
    DrawObject(editor(), object);
    EXPECT_EQ(screen().Pixels(), before);
  }
}

// Callers draw their own texts and lines right after, assuming the start-up state; and
// the picking commands set a marking colour the renderer must keep.
TEST_F(RendererTest, ColourJustificationAndLineStyleAreLeftAsFound) {
  PlaceEveryKind();
  std::vector<Written> written;
  ObserveTexts(written);
  for (const PictureObject& object : editor().picture->objects) {
    SCOPED_TRACE(static_cast<int>(object.kind()));
    screen().SetColour(12);
    DrawObject(editor(), object);
    EXPECT_EQ(screen().Colour(), 12);
    EXPECT_EQ(screen().LinePattern(), kSolidPattern);
    written.clear();
    screen().OutText(40, 50, "X");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], (Written{40, 50, "X"}));  // left and top: no shift
  }
}

TEST_F(RendererTest, TextAndPutShowOnlyTheirLetterCentredOnTheirPoint) {
  std::vector<Written> written;
  ObserveTexts(written);
  // (50, 50) is the pixel (150, 327); an 8x8 letter centred there starts 4 pixels up and left.
  DrawObject(editor(), Marker(ObjectKind::Text, 50, 50, "a long text"));
  DrawObject(editor(), Marker(ObjectKind::Put, 50, 50, "(3,4){\\circle{2}}"));
  ASSERT_EQ(Row(50), 327);
  EXPECT_EQ(written, (std::vector<Written>{{146, 323, "T"}, {146, 323, "U"}}));
}

TEST_F(RendererTest, BoxTextMarkerSitsWhereLatexPutsTheText) {
  // The box from (30, 40) to (50, 50) covers the pixels 90..150 across and 327..357 down;
  // "BT" is 16 by 8 pixels.
  struct Case {
    const char* justification;
    int left;
    int top;
  };
  const Case cases[] = {
      {"lt", 90, 327},   // its top-left corner in the box's
      {"cc", 112, 338},  // centred on (120, 342)
      {"rb", 134, 349},  // its bottom-right corner in the box's
      {"cb", 112, 349},  // centred on the bottom edge
      {"tl", 90, 327},   // letters read for their meaning, whatever their order
      {"", 112, 338},    // no letters: centred, as LaTeX does
  };
  std::vector<Written> written;
  ObserveTexts(written);
  for (const Case& c : cases) {
    written.clear();
    DrawObject(editor(), TextBox(30, 40, 20, 10, "some text", c.justification));
    EXPECT_EQ(written, (std::vector<Written>{{c.left, c.top, "BT"}})) << c.justification;
  }

  written.clear();
  DrawObject(editor(), TextBox(30, 40, 20, 10, ""));
  auto rule = TextBox(30, 40, 20, 10, "a text a rule cannot show", "lt");
  rule.As<Box>().filled = true;
  DrawObject(editor(), rule);
  EXPECT_TRUE(written.empty());
}

TEST_F(RendererTest, DashBoxIsDashedWhateverItsDashLength) {
  for (const Extended dashLength : {0.5L, 7.0L}) {
    DrawScales(editor());
    auto box = TextBox(30, 40, 20, 10, "");
    box.As<Box>().dashed = true;
    box.As<Box>().dashLength = dashLength;
    DrawObject(editor(), box);
    // The top edge runs from (90, 327) to (150, 327), five pixels on and three off.
    for (int x = 90; x <= 150; ++x) {
      const bool on = (x - 90) % 8 < 5;
      EXPECT_EQ(screen().GetPixel(x, 327) != 0, on) << "x " << x << " dash length " << static_cast<double>(dashLength);
    }
  }
}

// The corners are arcs of r picture units: what the oval draws is the same as its sides
// and corners drawn by hand with that radius.
TEST_F(RendererTest, OvalCornerRadiusIsHalfTheShorterSideAtMostSeven) {
  struct Case {
    Extended w;
    Extended h;
    int r;
  };
  const Case cases[] = {
      {4, 20, 2},
      {20, 5, 2},  // half of 5 goes to the even 2
      {30, 30, 7},
  };
  const int left = 40;
  const int bottom = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.w));
    DrawScales(editor());
    DrawObject(editor(), OvalAt(left + c.w / 2, bottom + c.h / 2, c.w, c.h, ""));
    const std::vector<std::uint8_t> drawn = screen().Pixels();

    DrawScales(editor());
    const int w = static_cast<int>(c.w);
    const int h = static_cast<int>(c.h);
    const int xL = 3 * left, xa = 3 * (left + c.r), xb = 3 * (left + w - c.r), xR = 3 * (left + w);
    const int yB = Row(bottom), ya = Row(bottom + c.r), yb = Row(bottom + h - c.r), yT = Row(bottom + h);
    const int rp = 3 * c.r;
    screen().Line(xa, yB, xb, yB);
    screen().Line(xR, ya, xR, yb);
    screen().Line(xb, yT, xa, yT);
    screen().Line(xL, yb, xL, ya);
    screen().Arc(xa, ya, 180, 270, rp);
    screen().Arc(xb, ya, 270, 360, rp);
    screen().Arc(xb, yb, 0, 90, rp);
    screen().Arc(xa, yb, 90, 180, rp);
    EXPECT_EQ(drawn, screen().Pixels());
  }
}

TEST_F(RendererTest, BezierOfTwentyPointsIsSixDotsInTheCurrentColour) {
  // B(t) = (30 + 60t, 30 + 120t − 120t²): at t = 0, 0.2, …, 1 the points (30, 30),
  // (42, 49.2), (54, 58.8), (66, 58.8), (78, 49.2), (90, 30).
  const std::vector<std::uint8_t> before = screen().Pixels();
  screen().SetColour(9);
  DrawObject(editor(), Curve(ObjectKind::Bezier, {30, 30}, {60, 90}, {90, 30}, 20));
  const std::set<std::pair<int, int>> expected = {{90, 387},  {126, 329}, {162, 301},
                                                  {198, 301}, {234, 329}, {270, 387}};
  EXPECT_EQ(ChangedPixels(screen(), before), expected);
  for (const auto& [x, y] : expected) EXPECT_EQ(screen().GetPixel(x, y), 9);
}

// A count from a damaged file must neither hang the editor nor plot for minutes: a count
// that is no number plots the start alone, a huge one is plotted more coarsely but still
// reaches the end.
TEST_F(RendererTest, BezierWithAnAbsurdPointCountStillEnds) {
  constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
  struct Case {
    Extended pointCount;
    bool reachesEnd;
  };
  const Case cases[] = {{std::numeric_limits<Extended>::quiet_NaN(), false},
                        {kInfinity, false},
                        {-kInfinity, false},
                        {1e30L, true},
                        {std::numeric_limits<Extended>::max(), true}};
  for (const Case& c : cases) {
    for (const ObjectKind kind : {ObjectKind::Bezier, ObjectKind::BezierVector}) {
      DrawScales(editor());
      DrawObject(editor(), Curve(kind, {20, 20}, {40, 60}, {60, 20}, c.pointCount));
      EXPECT_NE(screen().GetPixel(60, Row(20)), 0) << static_cast<double>(c.pointCount);
      EXPECT_EQ(screen().GetPixel(180, Row(20)) != 0, c.reachesEnd) << static_cast<double>(c.pointCount);
    }
  }
}

// On pixels taller than wide a disc must be squashed as much as the platform squashes a
// circle, or discs and circles of one radius would not line up.
TEST(RendererOnFlatPixelsTest, DiscIsAsHighAsTheCircleOfItsRadius) {
  testing::EditorStage stage("", {"-g9,1"});  // 640x350
  StartUp(*stage.editor);
  Raster& screen = stage.platform->Graphics();
  std::vector<std::set<int>> rows;
  for (const bool filled : {false, true}) {
    DrawScales(*stage.editor);
    const std::vector<std::uint8_t> before = screen.Pixels();
    DrawObject(*stage.editor, Round(50, 50, 10, filled));
    std::set<int> covered;
    for (const auto& pixel : ChangedPixels(screen, before)) covered.insert(pixel.second);
    rows.push_back(covered);
  }
  EXPECT_EQ(rows[0].size(), 45u);  // 30 pixels across, 30 · 0.7292 ≈ 22 up and down
  EXPECT_EQ(rows[1], rows[0]);
}

}  // namespace
}  // namespace pondra
