#pragma once
// Picture objects made in one call, the pictures the checked-in picture files are
// written from, and the comparison of two object lists: the stage of the picture file
// tests.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "latex/picture_writer.h"
#include "model/latex_slopes.h"
#include "model/picture_object.h"
#include "model/settings.h"

namespace pondra::testing {

inline PictureObject TextObject(Extended x, Extended y, const std::string& text,
                                const std::string& justification = "cc") {
  return {.shape = Text{.at = {x, y}, .text = EditableText(text), .justification = justification}};
}

// A frame box; nullptr for no text block. Callers set dashed or filled themselves.
inline PictureObject BoxObject(Extended x, Extended y, Extended width, Extended height, const char* text = nullptr,
                               const std::string& justification = "cc") {
  return {.shape = Box{.corner = {x, y},
                       .size = {width, height},
                       .text = text != nullptr ? EditableText(text) : std::string(),
                       .justification = justification}};
}

// A \line (kind Line) or \vector (kind Vector) of a LaTeX slope, its end point where
// LaTeX puts it.
inline PictureObject SlopedObject(ObjectKind kind, Extended x, Extended y, int slopeX, int slopeY,
                                  Extended length) {
  Line line{.start = {x, y},
            .arrow = kind == ObjectKind::Vector,
            .slopeX = static_cast<std::int16_t>(slopeX),
            .slopeY = static_cast<std::int16_t>(slopeY),
            .length = length};
  if (slopeX != 0) {
    line.end = {slopeX > 0 ? x + length : x - length, y + length / std::abs(slopeX) * slopeY};
  } else {
    line.end = {x, y + slopeY * length};
  }
  return {.shape = line};
}

inline PictureObject FreeObject(ObjectKind kind, Extended x, Extended y, Extended x2, Extended y2) {
  return {.shape = Line{.start = {x, y}, .end = {x2, y2}, .arrow = kind == ObjectKind::Vector, .anySlope = true}};
}

inline PictureObject CircleObject(Extended x, Extended y, Extended radius, bool filled = false) {
  return {.shape = Circle{.centre = {x, y}, .radius = radius, .filled = filled}};
}

inline PictureObject OvalObject(Extended x, Extended y, Extended width, Extended height,
                                const std::string& part = "") {
  return {.shape = Oval{
              .centre = {x, y}, .size = {width, height}, .corner = {x - width / 2, y - height / 2}, .part = part}};
}

inline PictureObject PutObject(Extended x, Extended y, const std::string& text) {
  return {.shape = Put{.at = {x, y}, .text = EditableText(text)}};
}

inline PictureObject VerbatimObject(const std::string& text) {
  return {.shape = Verbatim{EditableText(text)}};
}

// A Bezier curve (kind Bezier) or Bezier vector (kind BezierVector).
inline PictureObject CurveObject(ObjectKind kind, Extended x, Extended y, Extended x2, Extended y2, Extended x3,
                                 Extended y3, Extended pointCount) {
  return {.shape = Bezier{.start = {x, y},
                          .control = {x2, y2},
                          .end = {x3, y3},
                          .pointCount = pointCount,
                          .arrow = kind == ObjectKind::BezierVector}};
}

// A few objects of every kind and variant, around (dx, dy), small enough for a page. The
// coordinates are whole or halves, which read back exactly, so a file written from them
// reads and writes back to the same bytes.
inline void AppendEveryKind(ObjectList& list, Extended dx = 0, Extended dy = 0) {
  list.push_back(TextObject(dx + 5, dy + 75, "short", "lb"));
  list.push_back(TextObject(dx + 5, dy + 70, std::string("a text of fifty characters, on a line of its own.."), "lt"));
  list.push_back(BoxObject(dx + 5, dy + 50, 20, 10.5, nullptr));
  list.push_back(BoxObject(dx + 30, dy + 50, 20, 10, "framed", "rt"));
  auto dashed = BoxObject(dx + 55, dy + 50, 20, 10, "dashed", "cb");
  dashed.As<Box>().dashed = true;
  dashed.As<Box>().dashLength = 1.5;
  list.push_back(std::move(dashed));
  auto filled = BoxObject(dx + 80, dy + 50, 4, 2.5, nullptr);
  filled.As<Box>().filled = true;
  list.push_back(std::move(filled));
  list.push_back(SlopedObject(ObjectKind::Line, dx + 5, dy + 40, 2, -1, 10));
  list.push_back(SlopedObject(ObjectKind::Vector, dx + 20, dy + 30, 0, 1, 7.5));
  list.push_back(FreeObject(ObjectKind::Line, dx + 30, dy + 30, dx + 40, dy + 35.5));
  list.push_back(FreeObject(ObjectKind::Vector, dx + 45, dy + 30, dx + 55, dy + 42));
  list.push_back(CircleObject(dx + 65, dy + 35, 3));
  list.push_back(CircleObject(dx + 80, dy + 35, 8));
  list.push_back(CircleObject(dx + 95, dy + 35, 1.5, true));
  list.push_back(OvalObject(dx + 15, dy + 15, 20, 10));
  list.push_back(OvalObject(dx + 40, dy + 15, 20, 10, "rt"));
  list.push_back(PutObject(dx + 60, dy + 15, "\\thicklines\\circle{2}"));
  list.push_back(VerbatimObject("\\thinlines"));
  list.push_back(CurveObject(ObjectKind::Bezier, dx + 65, dy + 5, dx + 75, dy + 25, dx + 85, dy + 5, 60));
  list.push_back(CurveObject(ObjectKind::BezierVector, dx + 85, dy + 5, dx + 95, dy + 25, dx + 100, dy + 10, 30));
}

// The tests write their files as the start-up view shows the picture, which gives a
// Bezier vector its arrowhead.
inline WriteRequest FileRequest(bool macro = false) { return WriteRequest{.macro = macro}; }
// The file of a picture of the objects alone, in the settings' new picture's document.
inline std::string FileText(const ObjectList& objects, const Settings& settings, bool macro = false) {
  return PictureFileText(Picture{.objects = objects, .document = settings.NewPicture}, settings, FileRequest(macro));
}

// Settings whose reals have at most two decimals, so that a file's header gives them
// back exactly; pict2e overrides emTeX.
inline Settings FileSettings(bool emTex, bool bezierSty, bool reduce, bool pict2e = false) {
  Settings settings;
  settings.AnyLines = false;
  settings.SnapOn = true;
  settings.SnapAspect = 2;
  settings.ZoomFactor = 2;
  Document& document = settings.NewPicture;
  document.Mode = pict2e ? OutputMode::Pict2e : emTex ? OutputMode::EmTex : OutputMode::Latex;
  document.UseBezierSty = bezierSty;
  document.Reduce = reduce;
  document.Quality = 1.5L;
  document.GradeDifference = 0.5L;
  document.UnitLength = "1.00mm";
  document.LineThickness = "0.8pt";
  return settings;
}

// The members each kind keeps in a file, compared within the tolerance. A free-slope
// line keeps only its ends.
inline void ExpectSameObjects(const ObjectList& want, const ObjectList& got, long double tolerance) {
  ASSERT_EQ(got.size(), want.size());
  const auto near = [tolerance](Extended a, Extended b) {
    return tolerance == 0 ? a == b : std::fabs(a - b) <= tolerance;
  };
  const auto nearPoint = [&](Point a, Point e) {
    EXPECT_PRED2(near, a.x, e.x);
    EXPECT_PRED2(near, a.y, e.y);
  };
  const auto nearSize = [&](Size a, Size e) {
    EXPECT_PRED2(near, a.width, e.width);
    EXPECT_PRED2(near, a.height, e.height);
  };
  for (std::size_t i = 0; i < want.size(); ++i) {
    const PictureObject& expected = want[i];
    const PictureObject& actual = got[i];
    SCOPED_TRACE("object " + std::to_string(i) + " of kind " + std::to_string(static_cast<int>(expected.kind())));
    ASSERT_EQ(actual.kind(), expected.kind());
    std::visit(Overloaded{
                   [&](const Text& e) {
                     const Text& a = actual.As<Text>();
                     nearPoint(a.at, e.at);
                     EXPECT_EQ(a.text, e.text);
                     EXPECT_EQ(a.justification, e.justification);
                   },
                   [&](const Put& e) {
                     const Put& a = actual.As<Put>();
                     nearPoint(a.at, e.at);
                     EXPECT_EQ(a.text, e.text);
                   },
                   [&](const Box& e) {
                     const Box& a = actual.As<Box>();
                     nearPoint(a.corner, e.corner);
                     nearSize(a.size, e.size);
                     EXPECT_EQ(a.filled, e.filled);
                     if (e.filled) return;  // a rule has no dashes, text or justification
                     EXPECT_EQ(a.dashed, e.dashed);
                     if (e.dashed) {
                       EXPECT_PRED2(near, a.dashLength, e.dashLength);
                     }
                     EXPECT_EQ(a.text, e.text);
                     EXPECT_EQ(a.justification, e.justification);
                   },
                   [&](const Line& e) {
                     const Line& a = actual.As<Line>();
                     nearPoint(a.start, e.start);
                     EXPECT_EQ(a.anySlope, e.anySlope);
                     nearPoint(a.end, e.end);
                     if (e.anySlope) return;
                     EXPECT_EQ(a.slopeX, e.slopeX);
                     EXPECT_EQ(a.slopeY, e.slopeY);
                     EXPECT_PRED2(near, a.length, e.length);
                   },
                   [&](const Circle& e) {
                     const Circle& a = actual.As<Circle>();
                     nearPoint(a.centre, e.centre);
                     EXPECT_PRED2(near, a.radius, e.radius);
                     EXPECT_EQ(a.filled, e.filled);
                   },
                   [&](const Oval& e) {
                     const Oval& a = actual.As<Oval>();
                     nearPoint(a.centre, e.centre);
                     nearSize(a.size, e.size);
                     nearPoint(a.corner, e.corner);
                     EXPECT_EQ(a.part, e.part);
                   },
                   [&](const Bezier& e) {
                     const Bezier& a = actual.As<Bezier>();
                     nearPoint(a.start, e.start);
                     nearPoint(a.control, e.control);
                     nearPoint(a.end, e.end);
                     EXPECT_PRED2(near, a.pointCount, e.pointCount);
                   },
                   [&](const Verbatim& e) { EXPECT_EQ(actual.As<Verbatim>().text, e.text); },
               },
               expected.shape);
  }
}

// The settings a picture file carries, compared exactly: the view's, and the document
// (the settings' new picture's) that the picture read has.
inline void ExpectSameFileSettings(const Settings& expected, const Settings& actual, const Document& document) {
  EXPECT_EQ(actual.AnyLines, expected.AnyLines);
  EXPECT_EQ(actual.SnapOn, expected.SnapOn);
  EXPECT_EQ(actual.SnapAspect, expected.SnapAspect);
  EXPECT_EQ(actual.ZoomFactor, expected.ZoomFactor);
  EXPECT_EQ(document, expected.NewPicture);
}

// The lines of a file's text, without their CR LF.
inline std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace pondra::testing
