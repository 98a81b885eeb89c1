// The typeset layer as a user meets it: with --typeset the picture as LaTeX sets it lies
// under the schematic, made anew after every change without a key being pressed; a
// change made while the engine runs drops that run, and the page that comes is the
// picture's as it ends; a TeX error is named in the status line; F6 takes the layer away
// and brings it back.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "draw/draw_menu.h"
#include "draw/text_parameters.h"
#include "support/session_runner.h"
#include "support/session_script.h"

namespace pondra {
namespace {

using testing::At;
using testing::Choose;
using testing::Click;
using testing::Enter;
using testing::kChooseDraw;
using testing::kLeaveMenu;
using testing::kQuit;
using testing::LayerInk;
using testing::PixelBox;
using testing::SaveAndQuit;
using testing::Session;
using testing::SessionFile;

// A picture file of the objects, as the editor writes one in pict2e mode.
SessionFile Picture(std::string_view objects) {
  return {"picture.pic", "%\\emlines{\\pict}\r\n\\unitlength 1mm\r\n\\begin{picture}(150,100)\r\n" +
                             std::string(objects) + "\\end{picture}\r\n"};
}

std::string Draw(std::string_view label) { return Choose(DrawMenuEntries(), label); }

// A label centred at (40, 40): the schematic shows a marker at its point, the layer the
// word around it, on the start-up view's three pixels a unit.
const std::string kLabel = "\\put(40,40){\\makebox(0,0){Typeset}}\r\n";
const PixelBox kLabelsLeft{100, 345, 115, 368};
const PixelBox kAroundLabel{90, 340, 150, 375};

// Is pdflatex a second late, and counts in the file "runs" beside it the runs that were
// not stopped in that second.
const SessionFile kSlowCountingEngine{
    "engine", "#!/bin/sh\nsleep 1\necho run >> \"$(dirname \"$0\")/runs\"\nexec pdflatex \"$@\"\n", 0755};

class TypesetLayerSessionTest : public ::testing::TestWithParam<Session> {};

TEST_P(TypesetLayerSessionTest, Runs) { testing::ExpectSession(GetParam()); }

std::vector<Session> Sessions() {
  return {
      // Drawn in an empty picture: the framed label's text is typeset inside its frame,
      // where the schematic shows only a marker, and the curve is drawn under its dots.
      // (A script line read inside a command comes before the menu shows the page: the
      // screenshot follows a line the menu reads.)
      {.name = "a framed label and a curve drawn over the layer",
       .arguments = {"--typeset"},
       .script = kChooseDraw + Draw("Framebox") + Click(10, 110) + Enter(40, 125) + "type framed\nkey Enter\n" +
                 Choose(HorizontalAdjustments(), "Center") + Choose(VerticalAdjustments(), "Center") +
                 Draw("Bezier-Chain") + Click(10, 60) + Click(60, 60) + At(35, 90) + "click left\nkey Esc\n" +
                 kLeaveMenu + "screenshot {scratch}/drawn.png\n" + SaveAndQuit("layer.pic"),
       .layerInk = {{"drawn.png", {55, 115, 100, 135}}, {"drawn.png", {30, 200, 180, 300}}}},
      // The page of each change comes before the script goes on. Ctrl+Z starts a run
      // for the picture without the line; Ctrl+Y, typed ahead while that run is under
      // way, brings back the picture of the page shown: the run is stopped before it
      // counts, no run follows, and the page stands, bright.
      {.name = "a change while the engine runs drops the run",
       .arguments = {"--typeset", "picture.pic"},
       .files = {Picture(kLabel), kSlowCountingEngine},
       .environment = {{"PONDRA_TEX_ENGINE", "{folder}/engine"}},
       .script = "key Enter\n" + kChooseDraw + Draw("Line") + Click(10, 10) + Click(30, 10) + "key Esc\n" +
                 "keys Ctrl+Z Ctrl+Y\nscreenshot {scratch}/after.png\n" + kLeaveMenu + SaveAndQuit("saved.pic"),
       .expected = {{"runs", "run\nrun\n"}},
       .logLines = {"status zoom 1.00  snap off  pict2e  picture.pic  Typesetting...", "text 491 10 15 Redo: Line"},
       .layerInk = {{"after.png", kLabelsLeft}}},
      // F6 takes the layer away, and brings back the page kept. (The picture is loaded at
      // the prompt; the pointer's move is the menu's, after which the page is shown.)
      {.name = "F6 switches the layer off and on",
       .arguments = {"--typeset", "picture.pic"},
       .files = {Picture(kLabel), kSlowCountingEngine},
       .environment = {{"PONDRA_TEX_ENGINE", "{folder}/engine"}},
       .script = "key Enter\nat 0 1\nscreenshot {scratch}/on.png\nkey F6\nscreenshot {scratch}/off.png\nkey F6\n"
                 "screenshot {scratch}/again.png\n" + kQuit,
       .expected = {{"runs", "run\n"}},
       .sameScreens = {{"on.png", "again.png"}},
       .layerInk = {{"on.png", kLabelsLeft}, {"off.png", kAroundLabel, false}}},
      // Without --typeset a headless run draws no layer and runs no engine.
      {.name = "no layer without --typeset",
       .arguments = {"picture.pic"},
       .files = {Picture(kLabel), kSlowCountingEngine},
       .environment = {{"PONDRA_TEX_ENGINE", "{folder}/engine"}},
       .script = "key Enter\nscreenshot {scratch}/plain.png\n" + kQuit,
       .names = {"engine", "picture.pic"},
       .layerInk = {{"plain.png", kAroundLabel, false}}},
      // Without an engine the layer is off, and the status line says why.
      {.name = "no engine, no layer",
       .arguments = {"--typeset", "picture.pic"},
       .files = {Picture(kLabel)},
       .environment = {{"PATH", ""}},
       .script = "key Enter\nat 0 1\nscreenshot {scratch}/plain.png\n" + kQuit,
       .logLines = {"status zoom 1.00  snap off  pict2e  picture.pic  pdflatex not found: no typeset layer"},
       .layerInk = {{"plain.png", kAroundLabel, false}}},
      // A TeX error is named, with the picture's line, in the status line.
      {.name = "a TeX error in the status line",
       .arguments = {"--typeset", "picture.pic"},
       .files = {Picture(kLabel + "\\put(10,10){\\makebox(0,0)[lb]{\\nosuchmacro}}\r\n")},
       .script = "key Enter\n" + kQuit,
       .logLines = {"status zoom 1.00  snap off  pict2e  picture.pic  Undefined control sequence \\nosuchmacro, "
                    "picture line 14"}},
  };
}

INSTANTIATE_TEST_SUITE_P(Sessions, TypesetLayerSessionTest, ::testing::ValuesIn(Sessions()),
                         [](const ::testing::TestParamInfo<Session>& info) { return testing::TestNameOf(info.param); });

}  // namespace
}  // namespace pondra
