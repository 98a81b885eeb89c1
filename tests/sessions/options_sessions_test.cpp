// The option menus as a user meets them: every setting changed through its menu and
// found in the options file and the picture saved afterwards, the round trip of Save and
// Load Options, the entries refused, and the zoom and window seen on the scales.

#include <gtest/gtest.h>

#include <cfloat>

#include <string>
#include <string_view>
#include <vector>

#include "draw/draw_menu.h"
#include "options/options_menu.h"
#include "options/view_menus.h"
#include "support/session_runner.h"
#include "support/session_script.h"

namespace pondra {
namespace {

using testing::Click;
using testing::kLeaveMenu;
using testing::ExpectSession;
using testing::Choose;
using testing::OptionsFileBytes;
using testing::Session;
using testing::SessionFile;

// Entries of the main menu and of the option menus.
const std::string kOptions = testing::MainMenu("Options"), kZoom = testing::MainMenu("Zoom"),
                  kWindow = testing::MainMenu("Window");
std::string Options(std::string_view label) { return Choose(OptionsMenuEntries(), label); }
std::string Directories(std::string_view label) { return Choose(DirectoriesMenuEntries(), label); }
std::string Snap(std::string_view label) { return Choose(SnapMenuEntries(), label); }
std::string Zoom(std::string_view label) { return Choose(ZoomMenuEntries(), label); }
std::string Window(std::string_view label) { return Choose(WindowMenuEntries(), label); }
std::string Lines(std::string_view label) { return Choose(LinesMenuEntries(), label); }
std::string Compatible(std::string_view label) { return Choose(CompatibleMenuEntries(), label); }

// A field's proposal replaced by a new text.
std::string Replace(const std::string& shown, const std::string& typed) {
  return (shown.empty() ? "" : "clear " + shown + "\n") + (typed.empty() ? "" : "type " + typed + "\n") + "key Enter\n";
}

// The defaults in the session's folder, so that Save Options proposes a name there.
const SessionFile kDefaults{"pondra.opt", OptionsFileBytes(Settings{})};

// From the Options menu: saves the options as name, leaves the menu and quits.
std::string SaveOptionsAndQuit(const std::string& name, const std::string& proposal = "{folder}/pondra.opt") {
  return Options("Save Options") + Replace(proposal, name) + kLeaveMenu + testing::kQuit;
}

Settings EverySettingChanged() {
  Settings settings;
  settings.PictureDirectory = "pics";
  settings.PictureSuffix = ".tex";
  settings.MacroDirectory = "macros";
  settings.MacroSuffix = ".mc";
  settings.BgiDirectory = "bgi";
  settings.SnapOn = true;
  settings.SnapAspect = 5;
  settings.ZoomFactor = 2;
  settings.NewPicture.UnitLength = "2mm";
  settings.AnyLines = false;  // LaTeX lines from emTeX: plain LaTeX with bezier.sty
  settings.NewPicture.Mode = OutputMode::Latex;
  settings.NewPicture.UseBezierSty = true;
  settings.NewPicture.LineThickness = "1pt";
  settings.NewPicture.Reduce = false;
  settings.NewPicture.GradeDifference = 0.01L;
  settings.NewPicture.Quality = 3.5L;
  return settings;
}

std::string ChangeEverySetting() {
  return kOptions +
         // Directories and suffixes, stored as typed.
         Options("Directories") + Directories("Picture-Directory") + Replace("", "pics") +
         Directories("Picture-Suffix") + Replace(".pic", ".tex") + Directories("Macro-Directory") +
         Replace("", "macros") + Directories("Macro-Suffix") + Replace(".mac", ".mc") + Directories("BGI-Directory") +
         Replace("", "bgi") + kLeaveMenu +
         // Snapping on a grid of five, zoom two, unit length 2mm.
         Options("Snap") + Snap("On") + Snap("Aspect") + Replace("1", "5") + kLeaveMenu + Options("Zoom") +
         Zoom("Factor") + Replace("1.000", "2") + kLeaveMenu + Options("Unitlength") + Replace("1mm", "2mm") +
         // Lines: LaTeX slopes, a line width, Reduce off, a grade difference.
         Options("Lines") + Lines("LaTex-Lines") + Lines("Linewidth") + Replace("0.4pt", "1pt") + Lines("Reduce") +
         Lines("Grade-Difference") + Replace("0.005", "0.01") + kLeaveMenu +
         // Compatible: the quality.
         Options("Compatible") + Compatible("Quality") + Replace("2.000", "3.5") + kLeaveMenu;
}

// A text typed in the Zoom menu's Factor or the Snap menu's Aspect, from the Options menu.
std::string ZoomFactor(const std::string& typed) {
  return Options("Zoom") + Zoom("Factor") + Replace("1.000", typed) + "key Enter\n" + kLeaveMenu;
}
std::string SnapStep(const std::string& typed) {
  return Options("Snap") + Snap("Aspect") + Replace("1", typed) + "key Enter\n" + kLeaveMenu;
}

// A refused or corrected entry: the options saved afterwards hold expected. A refusal says
// "Error, ENTER !" on the given row: below the prompt and the text when the text is no
// number, at the top when the menu refuses a number read.
Session Entry(const std::string& name, const std::string& steps, const Settings& expected, int errorRow = 40) {
  Session session{
      .name = name,
      .files = {kDefaults},
      .script = kOptions + steps + SaveOptionsAndQuit("out.opt"),
      .expected = {{"out.opt", OptionsFileBytes(expected)}},
  };
  if (errorRow > 0) {
    session.logLines = {"text 491 " + std::to_string(errorRow) + " 15 Error, ENTER !"};
  } else {
    session.logLacks = {"Error, ENTER !"};
  }
  return session;
}

// A session whose options changed the picture's document: Quit asks, and y answers.
Session QuitAnyway(Session session) {
  session.script += "key y\n";
  return session;
}

Settings CutUnitLength() {
  Settings settings;
  settings.NewPicture.UnitLength = "abcdefghijklmnopqrst";
  return settings;
}

Settings QualityOutOfRange() {
  Settings settings;
  settings.NewPicture.Quality = 2;
  return settings;
}

const SessionFile kEveryKind{"every_kind.pic", "@sessions/inputs/every_kind.pic"};

Settings Zoomed(Extended factor) {
  Settings settings;
  settings.ZoomFactor = factor;
  return settings;
}

// An options file whose zoom lies at the bottom of the reals: the scales are drawn at once
// and the main menu is reached (the labels once looped for ever over numbers where adding
// one changes nothing).
Session StartZoomed(const std::string& name, Extended factor) {
  return Session{
      .name = "start with a zoom " + name,
      .files = {{"pondra.opt", OptionsFileBytes(Zoomed(factor))}},
      .script = "key Esc\nkey Enter\n",
      .logLines = {"text 491 201 15 MAIN-MENU"},
  };
}

// A picture that leaves its unit length and line thickness to its document: the editor
// writes its own lines for them only once the user has set them.
const SessionFile kUnitless{"unitless.pic",
                            "\\begin{picture}(20,10)\r\n\\put(0,0){\\line(1,0){20}}\r\n\\end{picture}\r\n"};

Session LeftToTheDocument(const std::string& name, const std::string& steps, const std::string& expected) {
  return Session{
      .name = name,
      .arguments = {"unitless.pic"},
      .files = {kDefaults, kUnitless},
      .script = "key Enter\n" + kOptions + steps + kLeaveMenu + testing::kChooseSave +
                Replace("{folder}/unitless.pic", "out.pic") + testing::kQuit,
      .expected = {{"out.pic", "@sessions/expected/" + expected}},
  };
}

// The unit length is the loaded picture's.
Settings Pict2eChosen() {
  Settings settings;
  settings.NewPicture.UnitLength = "1mm";
  settings.NewPicture.Mode = OutputMode::Pict2e;
  return settings;
}

Settings LatexChosen() {
  Settings settings;
  settings.NewPicture.UnitLength = "1mm";
  settings.NewPicture.Mode = OutputMode::Latex;
  return settings;
}

std::vector<Session> Sessions() {
  const Settings defaults;
  return {
      StartZoomed("of the smallest normal real", LDBL_MIN),
      StartZoomed("below the normal reals", LDBL_MIN / 3),
      StartZoomed("of the smallest real", LDBL_TRUE_MIN),
      // Every setting through its menu: the options file holds each one, the picture
      // saved afterwards carries them in its header, and the point is snapped on the
      // zoomed view.
      {.name = "every setting changed",
       .files = {kDefaults},
       .script = ChangeEverySetting() + Options("Save Options") + Replace("{folder}/pondra.opt", "my.opt") +
                 kLeaveMenu + testing::kChooseDraw + Choose(DrawMenuEntries(), "Put") +
                 "at 60 416\nclick left\ntype x\nkey Enter\n" + kLeaveMenu +
                 testing::kChooseSave + Replace("{folder}/pics/*.tex", "pic.pic") + testing::kQuit,
       .expected = {{"my.opt", OptionsFileBytes(EverySettingChanged())},
                    {"pic.pic", "@sessions/expected/options_every_setting.pic"}},
       .logLines = {"text 491 201 15 SNAP (On, 5)", "text 491 201 15 ZOOM (2.000)", "text 491 10 15 Lines     : LaTex",
                    "text 491 22 15 Linewidth : 1pt", "text 491 34 15 Reduce    : OFF",
                    "text 491 46 15 Gr.- Diff : 0.010", "text 491 10 15 Compatible: LaTex",
                    "text 491 22 15 Bezier.sty: ON", "text 491 34 15 Quality   : 3.500"}},
      // Saved, changed, and loaded again: the settings as saved.
      {.name = "save and load options",
       .files = {kDefaults},
       .script = kOptions + Options("Save Options") + Replace("{folder}/pondra.opt", "a.opt") + Options("Snap") +
                 Snap("On") + kLeaveMenu + Options("Zoom") + Zoom("Factor") + Replace("1.000", "3") + kLeaveMenu +
                 Options("Load Options") + "key Enter\n" +
                 SaveOptionsAndQuit("b.opt", "{folder}/a.opt"),
       .expected = {{"a.opt", OptionsFileBytes(defaults)}, {"b.opt", OptionsFileBytes(defaults)}}},
      {.name = "load options of a file too short",
       .files = {kDefaults, {"short.opt", std::string(483, '\0')}},
       .script = kOptions + Options("Load Options") + Replace("{folder}/pondra.opt", "short.opt") + "key Enter\n" +
                 SaveOptionsAndQuit("out.opt", "{folder}/short.opt"),
       .expected = {{"out.opt", OptionsFileBytes(defaults)}},
       .logLines = {"text 491 40 15 Error, ENTER !"}},
      Entry("zoom factor not a number", ZoomFactor("abc"), defaults),
      Entry("zoom factor zero", ZoomFactor("0"), defaults, 28),
      Entry("zoom factor negative", ZoomFactor("-2"), defaults, 28),
      Entry("zoom factor without a leading digit", ZoomFactor(".5"), defaults),
      Entry("zoom factor with an exponent", ZoomFactor("1e3"), defaults),
      // A picture far from the origin opens whole; Zoom All takes it out of view, and Fit,
      // from the Zoom menu, with F in the main menu and with F while a point is asked for,
      // brings it back, the screen as it opened.
      {.name = "fit",
       .arguments = {"far.pic"},
       .files = {{"far.pic", "\\unitlength 1mm\r\n\\begin{picture}(100,60)(-900,-700)\r\n"
                             "\\put(-850,-650){\\circle{20}}\r\n\\put(-820,-690){\\framebox(40,30)[cc]{far}}\r\n"
                             "\\end{picture}\r\n"}},
       .script = "key Enter\nscreenshot {scratch}/opened.png\n" + kZoom + Zoom("All") + Zoom("Fit") + kLeaveMenu +
                 "at 0 1\nscreenshot {scratch}/menu.png\n" + kZoom + Zoom("All") + kLeaveMenu +
                 "key F\nat 0 1\nscreenshot {scratch}/key.png\n" + kZoom + Zoom("All") + kLeaveMenu +
                 testing::kChooseDraw + Choose(DrawMenuEntries(), "Line") + "key F\nkey Esc\n" + kLeaveMenu +
                 "at 0 1\nscreenshot {scratch}/point.png\n" + testing::kQuit,
       .sameScreens = {{"opened.png", "menu.png"}, {"opened.png", "key.png"}, {"opened.png", "point.png"}}},
      // Snapping turned on: the status line tells it in the menus too, which hold it off
      // while they are shown.
      {.name = "the status line tells snapping in a menu",
       .files = {kDefaults},
       .script = kOptions + Options("Snap") + Snap("On") + kLeaveMenu + kLeaveMenu + testing::kQuit,
       .logLines = {"status zoom 1.00  snap 1  emTeX"}},
      Entry("snap step zero", SnapStep("0"), defaults, 28),
      Entry("snap step beyond 16 bits", SnapStep("40000"), defaults),
      // pict2e chosen in the Compatible menu: the options file and the picture saved
      // afterwards hold it, until Any LaTeX is chosen again.
      {.name = "compatible pict2e",
       .arguments = {"every_kind.pic"},
       .files = {kDefaults, kEveryKind},
       .script = "key Enter\n" + kOptions + Options("Compatible") + Compatible("pict2e") + kLeaveMenu +
                 Options("Save Options") + Replace("{folder}/every_kind.opt", "pict2e.opt") + kLeaveMenu +
                 testing::kChooseSave + Replace("{folder}/every_kind.pic", "out.pic") + kOptions +
                 Options("Compatible") + Compatible("Any LaTeX") + kLeaveMenu +
                 SaveOptionsAndQuit("latex.opt", "{folder}/pict2e.opt") + "key y\n",
       .expected = {{"pict2e.opt", OptionsFileBytes(Pict2eChosen())},
                    {"latex.opt", OptionsFileBytes(LatexChosen())},
                    {"out.pic", "@sessions/expected/options_pict2e.pic"}},
       .logLines = {"text 491 10 15 Compatible: pict2e", "text 491 10 15 Compatible: LaTex"}},
      LeftToTheDocument("settings left to the document", "", "unitless_saved.pic"),
      LeftToTheDocument("unit length left to the document escaped", Options("Unitlength") + "key Esc\n",
                        "unitless_saved.pic"),
      LeftToTheDocument("unit length set for a picture without one", Options("Unitlength") + Replace("1mm", "2mm"),
                        "unitless_unit_set.pic"),
      LeftToTheDocument("line width set for a picture without one",
                        Options("Lines") + Lines("Linewidth") + Replace("0.4pt", "1pt") + kLeaveMenu,
                        "unitless_width_set.pic"),
      LeftToTheDocument("options loaded for a picture without its settings",
                        Options("Load Options") + Replace("{folder}/unitless.opt", "pondra.opt"),
                        "unitless_options_loaded.pic"),
      // Below the four status lines of the Lines menu.
      Entry("grade difference with a comma",
            Options("Lines") + Lines("Grade-Difference") + Replace("0.005", "1,5") + "key Enter\n" + kLeaveMenu,
            defaults, 106),
      Entry("quality out of range",
            Options("Compatible") + Compatible("Quality") + Replace("2.000", "6.01") + kLeaveMenu,
            QualityOutOfRange(), 0),
      QuitAnyway(Entry("unit length too long", Options("Unitlength") + Replace("1mm", "abcdefghijklmnopqrstuvwxyz"),
                       CutUnitLength(), 0)),
      // A length the file would not give back as typed is refused; the setting stays.
      Entry("unit length with a lone brace", Options("Unitlength") + Replace("1mm", "2mm}") + "key Enter\n",
            defaults),
      Entry("line width ending in a backslash",
            Options("Lines") + Lines("Linewidth") + Replace("0.4pt", "1pt\\") + "key Enter\n" + kLeaveMenu, defaults,
            106),
      // A Bezier vector saved at zoom 0.05, 1 and 40: the same object lines each time, its
      // arrowhead worked out on the start-up view's grid; the %\zoom line records each.
      {.name = "a bezier vector saved at three zooms",
       .arguments = {"curve.pic"},
       .files = {{"curve.pic", "\\begin{picture}(30,2)\r\n%\\bezvec{100}(0.00,0.00)(30.00,0.00)(30.00,2.00)\r\n"
                               "\\put(30.00,2.00){\\vector(1,1){0.2}}\r\n\\emline{0.00}{0.00}{1}{30.00}{2.00}{2}\r\n"
                               "%\\end\r\n\\end{picture}\r\n"}},
       .script = "key Enter\n" + kZoom + Zoom("Factor") + Replace("1.000", "0.05") + kLeaveMenu + testing::kChooseSave +
                 Replace("{folder}/curve.pic", "far.pic") + kZoom + Zoom("Factor") + Replace("0.050", "1") + kLeaveMenu +
                 testing::kChooseSave + Replace("{folder}/far.pic", "one.pic") + kZoom + Zoom("Factor") +
                 Replace("1.000", "40") + kLeaveMenu + testing::kChooseSave + Replace("{folder}/one.pic", "near.pic") +
                 testing::kQuit,
       .expected = {{"far.pic", "@sessions/expected/bezier_vector_zoom_0.05.pic"},
                    {"one.pic", "@sessions/expected/bezier_vector_zoom_1.pic"},
                    {"near.pic", "@sessions/expected/bezier_vector_zoom_40.pic"}}},
      // Zoom by a factor, to an area (a degenerate one refused), to all and back to the
      // last view; the scales show each.
      {.name = "zoom",
       .arguments = {"every_kind.pic"},
       .files = {kEveryKind},
       .script = "key Enter\n" + kZoom + Zoom("Factor") + Replace("1.000", "2") + "screenshot {scratch}/factor.png\n" +
                 Zoom("Area") + "at 30 447\nkey Enter\nat 150 387\nkey Enter\nscreenshot {scratch}/area.png\n" +
                 Zoom("Area") + "at 30 447\nkey Enter\nat 20 387\nkey Enter\nkey Enter\n" + Zoom("All") +
                 "screenshot {scratch}/all.png\n" + Zoom("Last") + "screenshot {scratch}/last.png\n" + kLeaveMenu +
                 testing::kQuit,
       .logLines = {"text 491 64 15 Error, ENTER !"},
       .goldenScreens = {{"factor.png", "options_zoom_factor.png"},
                         {"area.png", "options_zoom_area.png"},
                         {"all.png", "options_zoom_all.png"},
                         {"last.png", "options_zoom_last.png"}}},
      // The window moved by its lower-left corner, by its upper-right corner, and back
      // to the origin.
      {.name = "window",
       .arguments = {"every_kind.pic"},
       .files = {kEveryKind},
       .script = "key Enter\n" + kWindow + Window("Lower left") + Click(20, 10) +
                 "screenshot {scratch}/lower_left.png\n" + Window("Upper right") + Click(100, 100) +
                 "screenshot {scratch}/upper_right.png\n" + Window("Origin") +
                 "screenshot {scratch}/origin.png\n" + kLeaveMenu + testing::kQuit,
       .goldenScreens = {{"lower_left.png", "options_window_lower_left.png"},
                         {"upper_right.png", "options_window_upper_right.png"},
                         {"origin.png", "options_window_origin.png"}}},
  };
}

class OptionsSessionTest : public ::testing::TestWithParam<Session> {};

TEST_P(OptionsSessionTest, Runs) { ExpectSession(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Sessions, OptionsSessionTest, ::testing::ValuesIn(Sessions()),
                         [](const ::testing::TestParamInfo<Session>& info) { return testing::TestNameOf(info.param); });

}  // namespace
}  // namespace pondra
