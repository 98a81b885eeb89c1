// The typeset preview as a user meets it: F5 over a picture shows the page LaTeX sets,
// every stroke on the pixels where the schematic view draws it, at the start-up view and
// at another zoom and origin; any key or click brings the schematic screen back byte for
// byte. A TeX error, a missing engine, a page that cannot be read, a run too long and a
// cancelled run each say so and change nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "options/view_menus.h"
#include "support/session_runner.h"
#include "support/session_script.h"

namespace pondra {
namespace {

using testing::AlignedScreens;
using testing::Choose;
using testing::Click;
using testing::kQuit;
using testing::PixelBox;
using testing::Session;
using testing::SessionFile;

// A picture file of the objects, as the editor writes one in pict2e mode.
SessionFile Picture(std::string_view objects) {
  return {"picture.pic", "%\\emlines{\\pict}\r\n\\unitlength 1pt\r\n\\begin{picture}(150,100)\r\n" +
                             std::string(objects) + "\\end{picture}\r\n"};
}

// The picture loaded; the schematic screen, the preview, and the screen after Esc.
const std::string kLoad = "key Enter\n";
const std::string kPreview =
    "screenshot {scratch}/schematic.png\nkey F5\nscreenshot {scratch}/typeset.png\nkey Esc\n"
    "screenshot {scratch}/after.png\n";

// The view zoomed by the factor (the Zoom menu's Factor proposes 1.000), and the
// window's lower-left corner taken at the pixel, after the pans of the keys.
std::string View(const std::string& factor, const std::string& pans, int x, int y) {
  std::string script = testing::MainMenu("Zoom") + Choose(ZoomMenuEntries(), "Factor") + "clear 1.000\ntype " +
                       factor + "\nkey Enter\n" + testing::kLeaveMenu + testing::MainMenu("Window") +
                       Choose(WindowMenuEntries(), "Lower left");
  for (const char pan : pans) script += std::string("key ") + pan + "\n";
  return script + "at " + std::to_string(x) + " " + std::to_string(y) + "\nclick left\n" + testing::kLeaveMenu;
}

// A preview of the picture whose strokes, but in the label boxes, lie on the schematic
// ones; a dotted curve's gaps let a typeset stroke lie as far from the dots as `gaps`.
Session Aligned(const std::string& name, std::string_view objects, std::vector<PixelBox> labels = {},
                const std::string& view = "", int gaps = 2) {
  return Session{.name = name,
                 .arguments = {"picture.pic"},
                 .files = {Picture(objects)},
                 .script = kLoad + view + kPreview + kQuit,
                 .sameScreens = {{"schematic.png", "after.png"}},
                 .alignedScreens = {AlignedScreens{"schematic.png", "typeset.png", std::move(labels), gaps}}};
}

// Counts its runs in the file "runs" beside it, then is pdflatex.
const SessionFile kCountingEngine{"engine", "#!/bin/sh\necho run >> \"$(dirname \"$0\")/runs\"\nexec pdflatex \"$@\"\n",
                                  0755};
// Takes longer than any user waits.
const SessionFile kSlowEngine{"engine", "#!/bin/sh\nexec sleep 30\n", 0755};
// Ends well, leaving a page that is no PDF.
const SessionFile kBrokenEngine{"engine", "#!/bin/sh\necho not a page > preview.pdf\n", 0755};

// A failed preview: its message, Enter, and the screen as it was; the folder holds its
// files alone.
Session Failed(const std::string& name, std::vector<SessionFile> files,
               std::vector<std::pair<std::string, std::string>> environment, const std::vector<std::string>& why) {
  std::vector<std::string> names;
  for (const SessionFile& file : files) names.push_back(file.path);
  std::sort(names.begin(), names.end());
  environment.emplace_back("TMPDIR", "{folder}");
  // A row of twelve pixels each, then the gap of eighteen before the error's own.
  std::vector<std::string> logLines = {"text 491 10 15 Preview:"};
  int row = 22;
  for (const std::string& line : why) {
    logLines.push_back("text 491 " + std::to_string(row) + " 15 " + line);
    row += 12;
  }
  logLines.push_back("text 491 " + std::to_string(row + 18) + " 15 Error, ENTER !");
  return Session{.name = name,
                 .arguments = {"picture.pic"},
                 .files = std::move(files),
                 .environment = std::move(environment),
                 .script = kLoad + "screenshot {scratch}/schematic.png\nkey F5\nkey Enter\n"
                                   "screenshot {scratch}/after.png\n" +
                           kQuit,
                 .names = names,
                 .logLines = logLines,
                 .sameScreens = {{"schematic.png", "after.png"}}};
}

class PreviewSessionTest : public ::testing::TestWithParam<Session> {};

TEST_P(PreviewSessionTest, Runs) { testing::ExpectSession(GetParam()); }

std::vector<Session> Sessions() {
  const std::string kErrorPicture = "\\put(10,10){\\makebox(0,0)[lb]{\\nosuchmacro}}\r\n";
  const std::string kCircle = "\\put(40,40){\\circle{30}}\r\n";
  return {
      // The frame lies on the schematic one; the text stands inside it, where the
      // marker is.
      Aligned("a framed label", "\\put(10,10){\\framebox(40,20)[cc]{Label}}\r\n", {{35, 392, 147, 444}}),
      Aligned("a circle", "\\put(40,40){\\circle{30}}\r\n"),
      Aligned("a line of a free slope", "\\put(10,10){\\line(87,33){87}}\r\n"),
      Aligned("a Bezier curve", "\\qbezier(10,10)(60,100)(110,10)\r\n"),
      Aligned("a circle and a Bezier curve at zoom 2 from (20, 15)",
              "\\put(40,40){\\circle{30}}\r\n\\qbezier(10,10)(60,100)(110,10)\r\n", {}, View("2", "", 60, 432), 5),
      // fig2dev's header defines the macro that sets the labels' fonts. (The picture, far
      // from the origin, opens fitted to the area; Zoom All takes the start-up view back,
      // from which the view of the labels' boxes is set.)
      {.name = "a fig2dev picture whose header defines a macro",
       .arguments = {"pstex_t.tex"},
       .files = {{"pstex_t.tex", "@sessions/inputs/real/pstex_t.tex"}},
       .script = kLoad + testing::MainMenu("Zoom") + Choose(ZoomMenuEntries(), "All") + testing::kLeaveMenu +
                 View("0.05", "XX", 30, 457) + kPreview + kQuit,
       .sameScreens = {{"schematic.png", "after.png"}},
       .alignedScreens = {{"schematic.png", "typeset.png", {{236, 312, 305, 342}, {30, 450, 70, 477}}}}},
      // The same picture at the same view is typeset once; a new view typesets anew.
      {.name = "the page of an unchanged picture is kept",
       .arguments = {"picture.pic"},
       .files = {Picture("\\put(40,40){\\circle{30}}\r\n"), kCountingEngine},
       .environment = {{"PONDRA_TEX_ENGINE", "{folder}/engine"}},
       .script = kLoad + kPreview + "key F5\nscreenshot {scratch}/again.png\nkey Esc\n" + View("2", "", 30, 450) +
                 "key F5\nkey Esc\n" + kQuit,
       .expected = {{"runs", "run\nrun\n"}},
       .sameScreens = {{"schematic.png", "after.png"}, {"typeset.png", "again.png"}}},
      Failed("a TeX error", {Picture(kErrorPicture)}, {},
             {"Undefined control", "sequence", "\\nosuchmacro,", "picture line 13"}),
      Failed("no TeX installed", {Picture(kCircle)}, {{"PATH", ""}}, {"pdflatex not found"}),
      Failed("a page that cannot be rendered", {Picture(kCircle), kBrokenEngine},
             {{"PONDRA_TEX_ENGINE", "{folder}/engine"}},
             {"page not shown:", "not a PDF file"}),
      // The engine is stopped after 20 seconds on the real clock.
      Failed("a run over 20 seconds", {Picture(kCircle), kSlowEngine}, {{"PONDRA_TEX_ENGINE", "{folder}/engine"}},
             {"{folder}/engine", "took over 20 s"}),
      // A click on the picture ends the preview, where the window's pointer is no menu's.
      {.name = "a click on the picture ends the preview",
       .arguments = {"--desktop-pointer", "picture.pic"},
       .files = {Picture(kCircle)},
       .script = kLoad + "screenshot {scratch}/schematic.png\nkey F5\npointer 100 100\nclick left\n"
                         "screenshot {scratch}/after.png\n" +
                 kQuit,
       .sameScreens = {{"schematic.png", "after.png"}}},
      // Esc typed before the engine is done ends it; its folder goes with it.
      {.name = "a cancelled run",
       .arguments = {"picture.pic"},
       .files = {Picture(kCircle), kSlowEngine},
       .environment = {{"PONDRA_TEX_ENGINE", "{folder}/engine"}, {"TMPDIR", "{folder}"}},
       .script = kLoad + "keys F5 Esc\n" + kQuit,
       .names = {"engine", "picture.pic"},
       .logLines = {"text 491 10 15 Typesetting...", "text 491 10 15 Preview cancelled"},
       .logLacks = {"Error, ENTER !"}},
  };
}

INSTANTIATE_TEST_SUITE_P(Sessions, PreviewSessionTest, ::testing::ValuesIn(Sessions()),
                         [](const ::testing::TestParamInfo<Session>& info) { return testing::TestNameOf(info.param); });

}  // namespace
}  // namespace pondra
