// Drawing as a user meets it: headless sessions that choose Draw and an entry, place
// points with the pointer (or the keys), confirm or cancel, and save; what they save and
// what the screen shows afterwards.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/main_menu.h"
#include "draw/draw_menu.h"
#include "draw/oval_drawing.h"
#include "draw/text_parameters.h"
#include "support/session_runner.h"
#include "support/session_script.h"

namespace pondra {
namespace {

using testing::At;
using testing::Click;
using testing::kLeaveMenu;
using testing::Enter;
using testing::ExpectSession;
using testing::kChooseDraw;
using testing::kQuit;
using testing::Choose;
using testing::ChooseByKeys;
using testing::SaveAndQuit;
using testing::Session;
using testing::SessionFile;

const std::string kDraw = kChooseDraw;

// Entries of the DRAW menu, of the adjustment menus and of the oval's.
std::string Draw(std::string_view label) { return Choose(DrawMenuEntries(), label); }
std::string Across(std::string_view label) { return Choose(HorizontalAdjustments(), label); }
std::string UpDown(std::string_view label) { return Choose(VerticalAdjustments(), label); }
std::string Part(std::string_view label) { return Choose(OvalParts(), label); }
const std::string kText = Draw("Text"), kFramebox = Draw("Framebox"), kDashbox = Draw("Dashbox"),
                  kFilledBox = Draw("Filled Box"), kLine = Draw("Line"), kVector = Draw("Vector"),
                  kCircle = Draw("Circle"), kDisc = Draw("Filled Circle"), kPut = Draw("Put"), kOval = Draw("Oval"),
                  kBezierChain = Draw("Bezier-Chain"), kBezierVector = Draw("Bezier-Vector");

SessionFile Options(const Settings& settings) { return {"pondra.opt", testing::OptionsFileBytes(settings)}; }

Settings LatexSlopes() {
  Settings settings;
  settings.AnyLines = false;
  return settings;
}

Settings PlainLatex() {
  Settings settings;
  settings.NewPicture.Mode = OutputMode::Latex;
  return settings;
}

Settings SnapGrid(int step) {
  Settings settings;
  settings.SnapOn = true;
  settings.SnapAspect = static_cast<std::int16_t>(step);
  return settings;
}

SessionFile Expected(const std::string& name) { return {name, "@sessions/expected/draw_" + name}; }

// A text with a letter for each adjustment, one column for each horizontal one.
std::string TextsInEveryJustification() {
  std::string script = kDraw;
  for (int h = 1; h <= 3; ++h) {
    for (int v = 1; v <= 3; ++v) {
      const Adjustment& across = HorizontalAdjustments()[static_cast<std::size_t>(h - 1)];
      const Adjustment& upDown = VerticalAdjustments()[static_cast<std::size_t>(v - 1)];
      script += kText + Click(10 + 20 * h, 10 + 10 * v) + "type text " + across.letter + upDown.letter +
                "\nkey Enter\n" + Across(across.label) + UpDown(upDown.label);
    }
  }
  return script + kLeaveMenu + SaveAndQuit("texts.pic");
}

// Every kind once, in a corner of its own; the LaTeX compile test includes the file.
std::string EveryKind() {
  return kDraw +
         // A text, a put, and the three boxes.
         kText + Click(10, 140) + "type every kind\nkey Enter\n" + Across("Left") + UpDown("Bottom") +  //
         kPut + Click(60, 140) + "type \\thicklines\nkey Enter\n" +                     //
         kFramebox + Click(10, 110) + Enter(40, 125) + "type framed\nkey Enter\n" + Across("Center") +
         UpDown("Center") + kDashbox + Click(50, 110) + Click(80, 125) + Click(0, 60) + Click(1, 60) + "type dashed\nkey Enter\n" +
         Across("Center") + UpDown("Center") +  //
         kFilledBox + Click(90, 110) + Click(96, 114) +
         // A line chain and a vector chain.
         kLine + Click(10, 80) + Click(40, 80) + Click(40, 100) + "key Esc\n" +  //
         kVector + Click(50, 80) + Click(80, 95) + Click(100, 80) + "key Esc\n" +
         // A circle and a disc.
         kCircle + Click(20, 55) + At(30, 55) + "click left\n" +  //
         kDisc + Click(45, 55) + At(50, 55) + "click left\n" +
         // A whole oval and a quarter.
         kOval + "key Enter\n" + Click(60, 45) + Click(90, 65) +  //
         kOval + Part("Right Top Quarter") + Click(100, 45) + Click(110, 65) +
         // A Bezier chain of two curves and a Bezier vector.
         kBezierChain + Click(10, 10) + Click(40, 10) + At(25, 20) + "click left\n" + Click(70, 10) + At(55, 0) +
         "click left\n" + "key Esc\n" +  //
         kBezierVector + Click(80, 10) + Click(110, 30) + At(100, 15) + "click left\n" + kLeaveMenu;
}

// plain.pic's neighbour for the cancel sessions: a small picture loaded from the
// command line, and an empty corner around (60, 60) where the command is cancelled.
const SessionFile kHand{"hand.pic", "@sessions/inputs/hand.pic"};

// Draws up to a cancel: the screen is as it was before Draw was chosen, pixel for
// pixel, and the picture is unchanged (saved, it is still the loaded one).
Session Cancelled(const std::string& name, const std::string& steps, std::vector<SessionFile> files = {},
                  const std::string& saved = "@sessions/expected/hand_saved.pic") {
  files.push_back(kHand);
  return Session{
      .name = "cancel " + name,
      .arguments = {"hand.pic"},
      .files = files,
      .script = "key Enter\nscreenshot {scratch}/before.png\n" + kDraw + steps + kLeaveMenu +
                "screenshot {scratch}/after.png\n" + SaveAndQuit("out.pic", "{folder}/hand.pic"),
      .expected = {{"out.pic", saved}},
      .sameScreens = {{"before.png", "after.png"}},
  };
}

std::vector<Session> Sessions() {
  std::vector<Session> sessions = {
      {.name = "texts in every justification",
       .script = TextsInEveryJustification(),
       .expected = {Expected("texts.pic")}},
      // A Put keeps its text as it stands; without one it is an empty parameter.
      {.name = "puts with and without a text",
       .script = kDraw + kPut + Click(10, 10) + "type \\thicklines\nkey Enter\n" + kPut +
                 Click(20, 10) + "key Enter\n" + kLeaveMenu + SaveAndQuit("puts.pic"),
       .expected = {Expected("puts.pic")}},
      // A text TeX would not read back as one argument is refused, the cause shown below
      // the strip, the text kept in the field: End goes past it and a brace closes it.
      // The framed box's text and the Put's are refused as well until corrected.
      {.name = "texts that would not come back are refused until corrected",
       .script = kDraw + kText + Click(10, 10) + "type {see\nkey Enter\nkey ext 79\ntype }\nkey Enter\n" +
                 Across("Left") + UpDown("Bottom") + kFramebox + Click(30, 10) + Enter(50, 20) +
                 "type 50%\nkey Enter\nkey ext 79\nkey Backspace\ntype \\%\nkey Enter\n" + Across("Center") +
                 UpDown("Center") + kPut + Click(60, 10) + "type a\\\nkey Enter\nkey ext 79\nkey Backspace\nkey Enter\n" +
                 kLeaveMenu + SaveAndQuit("refused.pic"),
       .expected = {Expected("refused.pic")},
       .logLines = {"text 491 70 15 A { is not closed", "text 491 70 15 Write % as \\%", "text 491 70 15 A \\ ends the text"}},
      // A Put whose parameter draws a circle is the circle, as its file will read.
      {.name = "a put that draws a circle",
       .script = kDraw + kPut + Click(10, 10) + "type \\circle{4}\nkey Enter\n" + kLeaveMenu + SaveAndQuit("put_circle.pic"),
       .expected = {Expected("put_circle.pic")}},
      // A framed box with and without a text, one dragged to the wrong side (its size
      // negative), a dashed box and a filled one.
      {.name = "boxes",
       .script = kDraw + kFramebox + Click(10, 10) + Enter(30, 20) + "type framed\nkey Enter\n" + Across("Left") +
                 UpDown("Top") + kFramebox + Click(40, 10) + Enter(50, 20) + "key Enter\n" + kFramebox +
                 Click(70, 20) + Enter(65, 15) + "key Enter\n" + kDashbox + Click(10, 30) + Enter(30, 40) +
                 Click(10, 50) + Click(13, 54) + "type dashed\nkey Enter\n" + Across("Right") + UpDown("Bottom") +
                 kFilledBox + Click(40, 30) + Enter(44, 32) + kLeaveMenu + SaveAndQuit("boxes.pic"),
       .expected = {Expected("boxes.pic")}},
      // A filled box drawn from its upper right corner alone in a picture: the picture's
      // box holds it.
      {.name = "filled box drawn backwards",
       .script = kDraw + kFilledBox + Click(20, 20) + Enter(16, 15) + kLeaveMenu + SaveAndQuit("backwards.pic"),
       .expected = {Expected("backwards.pic")}},
      {.name = "line chain at any slope",
       .script = kDraw + kLine + Click(10, 10) + Click(40, 10) + Click(40, 40) + Click(20, 50) + "key Esc\n" +
                 kLeaveMenu + SaveAndQuit("lines.pic"),
       .expected = {Expected("lines.pic")}},
      // 9.46 degrees is the line slope (6,1) but the vector slope (4,1); a steep
      // direction follows the cursor's row; a segment confirmed where it starts keeps
      // no slope.
      {.name = "line chain at LaTeX slopes",
       .files = {Options(LatexSlopes())},
       .script = kDraw + kLine + Click(10, 10) + Enter(40, 15) + Enter(42, 40) + "key Enter\nkey Esc\n" +
                 kLeaveMenu + SaveAndQuit("latex_lines.pic"),
       .expected = {Expected("latex_lines.pic")}},
      {.name = "vector chain at any slope",
       .script = kDraw + kVector + Click(10, 10) + Click(30, 20) + Click(30, 40) + "key Esc\n" + kLeaveMenu +
                 SaveAndQuit("vectors.pic"),
       .expected = {Expected("vectors.pic")}},
      {.name = "vector chain at LaTeX slopes",
       .files = {Options(LatexSlopes())},
       .script = kDraw + kVector + Click(10, 10) + Enter(40, 15) + Enter(20, 40) + "key Esc\n" + kLeaveMenu +
                 SaveAndQuit("latex_vectors.pic"),
       .expected = {Expected("latex_vectors.pic")}},
      // A disc's radius stops at 2.6 units; a circle's does not.
      {.name = "circle and disc",
       .script = kDraw + kCircle + Click(30, 30) + At(40, 30) + "click left\n" + kDisc + Click(60, 30) +
                 At(70, 30) + "click left\n" + kLeaveMenu + SaveAndQuit("circles.pic"),
       .expected = {Expected("circles.pic")}},
      // The menu opens on Entire; a corner dragged to the wrong side gives size 0.
      {.name = "whole and partial ovals",
       .script = kDraw + kOval + "key Enter\n" + Click(10, 10) + Click(40, 30) + kOval + Part("Right Top Quarter") +
                 Click(50, 10) + Click(60, 20) + kOval + Part("Left Half") + Click(70, 10) + Click(80, 30) +
                 kOval + "key Enter\n" + Click(95, 30) + Click(90, 25) + kLeaveMenu + SaveAndQuit("ovals.pic"),
       .expected = {Expected("ovals.pic")}},
      // The middle of the curve follows the pointer; the second curve starts where the
      // first ended and is confirmed straight; Esc at the third curve's second point
      // removes only that curve.
      {.name = "bezier chain",
       .script = kDraw + kBezierChain + Click(10, 10) + Click(40, 10) + At(25, 20) + "click left\n" +
                 Click(60, 10) + "key Enter\n" + "key Esc\n" + kLeaveMenu + SaveAndQuit("bezier_chain.pic"),
       .expected = {Expected("bezier_chain.pic")}},
      {.name = "bezier vector",
       .script = kDraw + kBezierVector + Click(10, 10) + Click(40, 10) + At(25, 20) + "click left\n" +
                 kLeaveMenu + SaveAndQuit("bezier_vector.pic"),
       .expected = {Expected("bezier_vector.pic")}},
      // Confirmed without a drag the curve is straight, and its arrowhead points along
      // it: (3,1), not the (0,0) of a curve that was never drawn.
      {.name = "bezier vector without a drag",
       .script = kDraw + kBezierVector + Click(10, 10) + Click(40, 20) + "key Enter\n" + kLeaveMenu +
                 SaveAndQuit("bezier_straight.pic"),
       .expected = {Expected("bezier_straight.pic")}},
      // With a grid of 5 the pointer snaps to it and the cursor keys step along it.
      {.name = "snapping to a grid of five",
       .files = {Options(SnapGrid(5))},
       .script = kDraw + kLine + Enter(11, 12) + "key Right\nkey Right\nkey Up\nkey Enter\n" + Enter(29, 22) +
                 "key Esc\n" + kLeaveMenu + SaveAndQuit("snapped.pic"),
       .expected = {Expected("snapped.pic")}},
      // Without a mouse: the keys choose the entries and move the crosshair a pixel, or
      // ten, at a time.
      {.name = "keyboard alone",
       .arguments = {"--no-mouse"},
       .script = ChooseByKeys(MainMenuEntries(), "Draw", "Draw") + ChooseByKeys(DrawMenuEntries(), "Text", "Line") +
                 "key Enter\n" +
                 "key TenRight\nkey TenRight\nkey TenRight\nkey TenUp\nkey TenUp\nkey Up\nkey Enter\nkey Esc\n" +
                 kLeaveMenu + ChooseByKeys(MainMenuEntries(), "Draw", "Save") +
                 "clear {folder}/*.pic\ntype keys.pic\nkey Enter\n" + ChooseByKeys(MainMenuEntries(), "Save", "Quit"),
       .expected = {Expected("keys.pic")}},
      // The pan keys move the view by a quarter while a point is asked for: the same
      // pixel is then another picture point.
      {.name = "panning while placing",
       .script = kDraw + kText + "key D\nkey E\n" + Click(10, 10) + "type panned\nkey Enter\n" + Across("Center") +
                 UpDown("Center") + kLeaveMenu + SaveAndQuit("panned.pic"),
       .expected = {Expected("panned.pic")}},
      // A circle dragged across a line blots out what it crosses; a second of rest
      // repaints the picture with the circle on top.
      {.name = "idle redraw while dragging",
       .script = kDraw + kLine + Click(10, 30) + Click(60, 30) + "key Esc\n" + kCircle +
                 Click(30, 30) + At(40, 30) + At(35, 30) + "wait 1200\n" + At(36, 30) + "wait 1200\nclick left\n" +
                 kLeaveMenu + "screenshot {scratch}/drawn.png\n" + SaveAndQuit("redrawn.pic"),
       .expected = {Expected("redrawn.pic")},
       .screenshot = "draw_idle_redraw.png"},
      {.name = "every kind",
       .script = EveryKind() + SaveAndQuit("every_kind.pic"),
       .expected = {Expected("every_kind.pic")},
       .screenshot = "draw_every_kind.png"},
      {.name = "every kind in plain LaTeX",
       .files = {Options(PlainLatex())},
       .script = EveryKind() + SaveAndQuit("every_kind_latex.pic"),
       .expected = {Expected("every_kind_latex.pic")}},
  };
  const std::vector<Session> cancels = {
      Cancelled("text at its point", kText + "key Esc\n"),
      Cancelled("text in its editor", kText + Click(60, 60) + "type gone\nkey Esc\n"),
      Cancelled("text left empty", kText + Click(60, 60) + "key Enter\n"),
      Cancelled("text in the horizontal menu", kText + Click(60, 60) + "type gone\nkey Enter\nkey Esc\n"),
      Cancelled("text in the vertical menu", kText + Click(60, 60) + "type gone\nkey Enter\n" +
                                                 Across("Left") + "key Esc\n"),
      Cancelled("put at its point", kPut + "key Esc\n"),
      Cancelled("put in its editor", kPut + Click(60, 60) + "type gone\nkey Esc\n"),
      Cancelled("framebox at its first corner", kFramebox + "key Esc\n"),
      Cancelled("framebox at its second corner unmoved", kFramebox + Click(60, 60) + "key Esc\n"),
      Cancelled("framebox at its second corner", kFramebox + Click(60, 60) + At(70, 70) + "key Esc\n"),
      Cancelled("framebox in its text", kFramebox + Click(60, 60) + Enter(70, 70) + "type gone\nkey Esc\n"),
      Cancelled("framebox in an adjustment menu",
                kFramebox + Click(60, 60) + Enter(70, 70) + "type gone\nkey Enter\nkey Esc\n"),
      Cancelled("dashbox at its dash length", kDashbox + Click(60, 60) + Enter(70, 70) + "key Esc\n"),
      Cancelled("dashbox at its dash length's end",
                kDashbox + Click(60, 60) + Enter(70, 70) + Click(60, 50) + "key Esc\n"),
      Cancelled("filled box at its second corner", kFilledBox + Click(60, 60) + At(70, 70) + "key Esc\n"),
      Cancelled("line at its first point", kLine + "key Esc\n"),
      Cancelled("line at its second point unmoved", kLine + Click(60, 60) + "key Esc\n"),
      Cancelled("line at its second point", kLine + Click(60, 60) + At(80, 70) + "key Esc\n"),
      Cancelled("line at a LaTeX slope", kLine + Click(60, 60) + At(80, 63) + "key Esc\n",
                {Options(LatexSlopes())}, "@sessions/expected/draw_hand_at_latex_slopes.pic"),
      Cancelled("vector at its second point", kVector + Click(60, 60) + At(80, 70) + "key Esc\n"),
      Cancelled("circle at its centre", kCircle + "key Esc\n"),
      Cancelled("circle at its radius unmoved", kCircle + Click(60, 60) + "key Esc\n"),
      Cancelled("circle at its radius", kCircle + Click(60, 60) + At(70, 60) + At(65, 60) + "key Esc\n"),
      Cancelled("disc at its radius", kDisc + Click(60, 60) + At(70, 60) + "key Esc\n"),
      Cancelled("oval in its menu", kOval + "key Esc\n"),
      Cancelled("oval at its first corner", kOval + "key Enter\nkey Esc\n"),
      Cancelled("oval at its second corner", kOval + "key Enter\n" + Click(60, 60) + At(80, 70) + "key Esc\n"),
      Cancelled("bezier at its first point", kBezierChain + "key Esc\n"),
      Cancelled("bezier at its second point", kBezierChain + Click(60, 60) + "key Esc\n"),
      Cancelled("bezier at its third point",
                kBezierChain + Click(60, 60) + Click(80, 60) + At(70, 70) + "key Esc\n"),
      Cancelled("bezier vector at its third point unmoved",
                kBezierVector + Click(60, 60) + Click(80, 60) + "key Esc\n"),
  };
  sessions.insert(sessions.end(), cancels.begin(), cancels.end());
  return sessions;
}

class DrawSessionTest : public ::testing::TestWithParam<Session> {};

TEST_P(DrawSessionTest, Runs) { ExpectSession(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Sessions, DrawSessionTest, ::testing::ValuesIn(Sessions()),
                         [](const ::testing::TestParamInfo<Session>& info) { return testing::TestNameOf(info.param); });

}  // namespace
}  // namespace pondra
