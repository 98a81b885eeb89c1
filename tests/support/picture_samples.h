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

inline PictureObject NewObject(ObjectKind kind, Extended x = 0, Extended y = 0, Extended x2 = 0,
                                                Extended y2 = 0) {
  PictureObject object;
  object.kind = kind;
  object.x = x;
  object.y = y;
  object.x2 = x2;
  object.y2 = y2;
  return object;
}

inline PictureObject TextObject(Extended x, Extended y, const std::string& text,
                                                 const std::string& justification = "cc") {
  auto object = NewObject(ObjectKind::Text, x, y);
  object.SetText(text);
  object.justification = justification;
  return object;
}

// A frame box; nullptr for no text block. Callers set dashed or filled themselves.
inline PictureObject BoxObject(Extended x, Extended y, Extended width, Extended height,
                                                const char* text = nullptr, const std::string& justification = "cc") {
  auto object = NewObject(ObjectKind::Box, x, y, width, height);
  if (text != nullptr) object.SetText(text);
  object.justification = justification;
  return object;
}

// A \line or \vector of a LaTeX slope, its end point where LaTeX puts it.
inline PictureObject SlopedObject(ObjectKind kind, Extended x, Extended y, int slopeX, int slopeY,
                                                   Extended length) {
  auto object = NewObject(kind, x, y);
  object.slopeX = static_cast<std::int16_t>(slopeX);
  object.slopeY = static_cast<std::int16_t>(slopeY);
  object.length = length;
  if (slopeX != 0) {
    object.x2 = slopeX > 0 ? x + length : x - length;
    object.y2 = y + length / std::abs(slopeX) * slopeY;
  } else {
    object.x2 = x;
    object.y2 = y + slopeY * length;
  }
  return object;
}

inline PictureObject FreeObject(ObjectKind kind, Extended x, Extended y, Extended x2, Extended y2) {
  auto object = NewObject(kind, x, y, x2, y2);
  object.anySlope = true;
  return object;
}

inline PictureObject CircleObject(Extended x, Extended y, Extended radius, bool filled = false) {
  auto object = NewObject(ObjectKind::Circle, x, y);
  object.radius = radius;
  object.filled = filled;
  return object;
}

inline PictureObject OvalObject(Extended x, Extended y, Extended width, Extended height,
                                                 const std::string& part = "") {
  auto object = NewObject(ObjectKind::Oval, x, y, width, height);
  object.cornerX = x - width / 2;
  object.cornerY = y - height / 2;
  object.part = part;
  return object;
}

inline PictureObject PutObject(Extended x, Extended y, const std::string& text) {
  auto object = NewObject(ObjectKind::Put, x, y);
  object.SetText(text);
  object.justification = "cc";
  return object;
}

inline PictureObject VerbatimObject(const std::string& text) {
  auto object = NewObject(ObjectKind::Verbatim);
  object.SetText(text);
  return object;
}

inline PictureObject CurveObject(ObjectKind kind, Extended x, Extended y, Extended x2, Extended y2,
                                                  Extended x3, Extended y3, Extended pointCount) {
  auto object = NewObject(kind, x, y, x2, y2);
  object.x3 = x3;
  object.y3 = y3;
  object.pointCount = pointCount;
  return object;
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
  dashed.dashed = true;
  dashed.dashLength = 1.5;
  list.push_back(std::move(dashed));
  auto filled = BoxObject(dx + 80, dy + 50, 4, 2.5, nullptr);
  filled.filled = true;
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
  for (std::size_t i = 0; i < want.size(); ++i) {
    const PictureObject& e = want[i];
    const PictureObject& a = got[i];
    SCOPED_TRACE("object " + std::to_string(i) + " of kind " + std::to_string(static_cast<int>(e.kind)));
    ASSERT_EQ(a.kind, e.kind);
    EXPECT_EQ(a.picked, e.picked);
    if (e.kind == ObjectKind::Verbatim) {
      EXPECT_EQ(a.text, e.text);
      continue;
    }
    EXPECT_PRED2(near, a.x, e.x);
    EXPECT_PRED2(near, a.y, e.y);
    switch (e.kind) {
      case ObjectKind::Text:
        EXPECT_EQ(a.text, e.text);
        EXPECT_EQ(a.justification, e.justification);
        break;
      case ObjectKind::Put:
        EXPECT_EQ(a.text, e.text);
        break;
      case ObjectKind::Box:
        EXPECT_PRED2(near, a.x2, e.x2);
        EXPECT_PRED2(near, a.y2, e.y2);
        EXPECT_EQ(a.filled, e.filled);
        if (e.filled) break;  // a rule has no dashes, text or justification
        EXPECT_EQ(a.dashed, e.dashed);
        if (e.dashed) {
          EXPECT_PRED2(near, a.dashLength, e.dashLength);
        }
        EXPECT_EQ(a.text, e.text);
        EXPECT_EQ(a.justification, e.justification);
        break;
      case ObjectKind::Line:
      case ObjectKind::Vector:
        EXPECT_EQ(a.anySlope, e.anySlope);
        EXPECT_PRED2(near, a.x2, e.x2);
        EXPECT_PRED2(near, a.y2, e.y2);
        if (e.anySlope) break;
        EXPECT_EQ(a.slopeX, e.slopeX);
        EXPECT_EQ(a.slopeY, e.slopeY);
        EXPECT_PRED2(near, a.length, e.length);
        break;
      case ObjectKind::Circle:
        EXPECT_PRED2(near, a.radius, e.radius);
        EXPECT_EQ(a.filled, e.filled);
        break;
      case ObjectKind::Oval:
        EXPECT_PRED2(near, a.x2, e.x2);
        EXPECT_PRED2(near, a.y2, e.y2);
        EXPECT_PRED2(near, a.cornerX, e.cornerX);
        EXPECT_PRED2(near, a.cornerY, e.cornerY);
        EXPECT_EQ(a.part, e.part);
        break;
      case ObjectKind::Bezier:
      case ObjectKind::BezierVector:
        EXPECT_PRED2(near, a.x2, e.x2);
        EXPECT_PRED2(near, a.y2, e.y2);
        EXPECT_PRED2(near, a.x3, e.x3);
        EXPECT_PRED2(near, a.y3, e.y3);
        EXPECT_PRED2(near, a.pointCount, e.pointCount);
        break;
      case ObjectKind::Verbatim:
        break;
    }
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
