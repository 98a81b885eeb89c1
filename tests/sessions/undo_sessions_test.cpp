// Undo and redo as a user meets them: every command that changes the picture, run in a
// headless session that saves the picture before it, after it, after Ctrl+Z and after
// Ctrl+Y; the file after the undo is the one before, byte for byte, and the file after
// the redo the one after.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "draw/draw_menu.h"
#include "draw/text_parameters.h"
#include "edit/edit_menu.h"
#include "edit/mirror_rotate.h"
#include "edit/picking.h"
#include "options/options_menu.h"
#include "support/session_runner.h"
#include "support/session_script.h"

namespace pondra {
namespace {

using testing::At;
using testing::Choose;
using testing::Click;
using testing::Enter;
using testing::kChooseDraw;
using testing::kChooseEdit;
using testing::kChooseLoad;
using testing::kChooseRecompile;
using testing::kLeaveMenu;
using testing::kQuit;
using testing::Session;
using testing::SessionFile;

std::string Draw(std::string_view label) { return kChooseDraw + Choose(DrawMenuEntries(), label); }
std::string Edit(std::string_view label) { return kChooseEdit + Choose(EditMenuEntries(), label); }
// An entry of the Options menu or of its Lines or Compatible menu, then a field's
// proposal replaced by a new text, and back to the main menu.
std::string Option(std::string_view label) { return testing::MainMenu("Options") + Choose(OptionsMenuEntries(), label); }
std::string InLines(std::string_view label) { return Option("Lines") + Choose(LinesMenuEntries(), label); }
std::string InCompatible(std::string_view label) {
  return Option("Compatible") + Choose(CompatibleMenuEntries(), label);
}
std::string Typed(const std::string& shown, const std::string& typed) {
  return "clear " + shown + "\ntype " + typed + "\nkey Enter\n";
}
std::string Adjusted(std::string_view across, std::string_view upDown) {
  return Choose(HorizontalAdjustments(), across) + Choose(VerticalAdjustments(), upDown);
}

// Picks every object of every_kind.pic with a rectangle from (1, 1) to (100, 100).
const std::string kPickAll =
    Choose(PickMenuEntries(), "Pick area") + "at 3 474\nkey Enter\nat 300 177\nkey Enter\n" + kLeaveMenu;

// A name typed into the file-name prompt, whatever it proposes.
std::string Answer(const std::string& name) {
  return "clear {folder}/" + std::string(40, 'x') + "\ntype " + name + "\nkey Enter\n";
}
std::string SaveAs(const std::string& name) { return testing::kChooseSave + Answer(name); }

const SessionFile kEveryKind{"every_kind.pic", "@sessions/inputs/every_kind.pic"};
// A picture in pict2e mode with a zoom of its own beside it, for Load and Recompile:
// taking the Load back brings back the settings the first picture came with.
const SessionFile kOther{"other.pic",
                         "%\\emlines{\\pict}\r\n%\\zoom{2}\r\n\\unitlength 2mm\r\n\\begin{picture}(30,30)\r\n"
                         "\\put(5,5){\\makebox(0,0)[lb]{other}}\r\n\\Line(0,0)(20,7)\r\n\\end{picture}\r\n"};
// Options of another document: a unit of 3mm in plain LaTeX mode, Reduce off.
Settings OtherDocument() {
  Settings settings;
  settings.NewPicture.UnitLength = "3mm";
  settings.NewPicture.Mode = OutputMode::Latex;
  settings.NewPicture.Reduce = false;
  return settings;
}
const SessionFile kOtherOptions{"other.opt", testing::OptionsFileBytes(OtherDocument())};
const SessionFile kMacro{"corner.mac",
                         "\\unitlength 1mm\r\n\\begin{picture}(10,10)\r\n\\put(0,0){\\framebox(10,5)[cc]{m}}\r\n"
                         "\\put(0,0){\\line(1,1){5}}\r\n\\end{picture}\r\n"};

struct UndoCase {
  std::string label;    // as the message area names the step
  std::string command;  // from the main menu back to it
  bool emptiesPicture = false;  // nothing to save after it
};

// Each command in free space beside every_kind.pic's objects, or on them.
std::vector<UndoCase> Cases() {
  const std::string draw = kLeaveMenu;
  return {
      {"Text", Draw("Text") + Click(110, 120) + "type undo me\nkey Enter\n" + Adjusted("Left", "Bottom") + draw},
      {"Framebox", Draw("Framebox") + Click(110, 110) + Enter(130, 120) + "type framed\nkey Enter\n" +
                       Adjusted("Center", "Center") + draw},
      {"Dashbox", Draw("Dashbox") + Click(110, 110) + Click(130, 120) + Click(0, 60) + Click(1, 60) +
                      "type dashed\nkey Enter\n" + Adjusted("Right", "Top") + draw},
      {"Filled Box", Draw("Filled Box") + Click(110, 110) + Click(116, 114) + draw},
      {"Line", Draw("Line") + Click(110, 110) + Click(140, 110) + Click(140, 130) + "key Esc\n" + draw},
      {"Vector", Draw("Vector") + Click(110, 110) + Click(130, 125) + Click(150, 110) + "key Esc\n" + draw},
      {"Circle", Draw("Circle") + Click(120, 120) + At(130, 120) + "click left\n" + draw},
      {"Filled Circle", Draw("Filled Circle") + Click(120, 120) + At(122, 120) + "click left\n" + draw},
      {"Put", Draw("Put") + Click(110, 120) + "type \\thinlines\nkey Enter\n" + draw},
      {"Oval", Draw("Oval") + "key Enter\n" + Click(110, 110) + Click(140, 130) + draw},
      {"Bezier-Chain", Draw("Bezier-Chain") + Click(110, 110) + Click(140, 110) + At(125, 120) + "click left\n" +
                           Click(150, 130) + "key Enter\nkey Esc\n" + draw},
      {"Bezier-Vector", Draw("Bezier-Vector") + Click(110, 110) + Click(140, 130) + At(130, 115) + "click left\n" + draw},
      {"Text-Edit", Edit("Text-Edit") + Click(10, 90) + "key y\ntype new \nkey Enter\n" + Adjusted("Right", "Top") +
                        kLeaveMenu},
      {"Copy", Edit("Copy") + kPickAll + Click(10, 10) + Click(15, 12) + "key Delete\ntype 3\nkey Enter\n" + kLeaveMenu},
      {"Move", Edit("Move") + Choose(PickMenuEntries(), "Pick objects") + Click(80, 55) + "key y\nkey Esc\n" +
                   kLeaveMenu + Click(80, 55) + Click(110, 120) + kLeaveMenu},
      {"Mirror", Edit("Mirror") + kPickAll + Enter(50, 50) + Choose(MirrorAxes(), " 45\xF8 (/)") + kLeaveMenu},
      {"Rotate", Edit("Rotate") + kPickAll + Enter(50, 50) + Choose(Turns(), "Left 90\xF8") + kLeaveMenu},
      {"Morphing Copy", Edit("Morphing Copy") + kPickAll + Click(0, 0) + "key Esc\nkey +\nkey +\nkey Enter\n" + kLeaveMenu},
      {"Morphing Original",
       Edit("Morphing Original") + kPickAll + Click(0, 0) + "key Esc\nkey ext 72\nkey Enter\n" + kLeaveMenu},
      {"Delete", Edit("Delete") + Choose(PickMenuEntries(), "Pick objects") + Click(80, 55) + "key y\nkey Esc\n" +
                     kLeaveMenu + "key y\n" + kLeaveMenu},
      {"Delete all", Edit("Delete all") + "key y\n" + kLeaveMenu, true},
      {"Load Macro", Edit("Load Macro") + Answer("corner.mac") + Click(0, 0) + Click(110, 110) + kLeaveMenu},
      {"Load", kChooseLoad + Answer("other.pic")},
      {"Recompile", kChooseRecompile + Answer("other*.pic")},
      // What the picture draws besides its objects, set in the option menus.
      {"Unitlength", Option("Unitlength") + Typed("1mm", "2mm") + kLeaveMenu},
      {"Linewidth", InLines("Linewidth") + Typed("0.4pt", "1pt") + kLeaveMenu + kLeaveMenu},
      {"Reduce", InLines("Reduce") + kLeaveMenu + kLeaveMenu},
      {"Grade-Difference", InLines("Grade-Difference") + Typed("0.005", "0.01") + kLeaveMenu + kLeaveMenu},
      {"Any LaTeX", InCompatible("Any LaTeX") + kLeaveMenu + kLeaveMenu},
      {"Use Bezier.sty", InCompatible("Use Bezier.sty") + kLeaveMenu + kLeaveMenu},
      {"Quality", InCompatible("Quality") + Typed("2.000", "3.5") + kLeaveMenu + kLeaveMenu},
      {"pict2e", InCompatible("pict2e") + kLeaveMenu + kLeaveMenu},
      {"Load Options", Option("Load Options") + Typed("{folder}/every_kind.opt", "other.opt") + kLeaveMenu},
  };
}

// Saved before the command, after it, after Ctrl+Z and after Ctrl+Y. A picture that
// the command emptied cannot be saved: the redo must leave it empty again.
Session UndoSession(const UndoCase& c) {
  Session session{
      .name = "undo and redo " + c.label,
      .arguments = {"every_kind.pic"},
      .files = {kEveryKind, kOther, kMacro, kOtherOptions},
      .script = "key Enter\n" + SaveAs("before.pic") + c.command + SaveAs("after.pic") + "key Ctrl+Z\n" +
                SaveAs("undone.pic") + "key Ctrl+Y\n" + SaveAs("redone.pic") + kQuit,
      .sameFiles = {{"before.pic", "undone.pic"}},
      .logLines = {"text 491 10 15 Undo: " + c.label, "text 491 10 15 Redo: " + c.label},
  };
  if (c.emptiesPicture) {
    session.script += "key y\n";
    session.logLines.push_back("text 491 10 15 No objects, ENTER !");
  } else {
    session.sameFiles.emplace_back("after.pic", "redone.pic");
    session.differentFiles.emplace_back("before.pic", "after.pic");
  }
  return session;
}

class UndoSessionTest : public ::testing::TestWithParam<Session> {};

TEST_P(UndoSessionTest, Runs) { testing::ExpectSession(GetParam()); }

const std::string kLine = Choose(DrawMenuEntries(), "Line");
std::string LineAt(int y) { return kLine + Click(10, y) + Click(40, y) + "key Esc\n"; }

std::vector<Session> Sessions() {
  std::vector<Session> sessions;
  for (const UndoCase& c : Cases()) sessions.push_back(UndoSession(c));
  const std::vector<Session> more = {
      // Taken back to where it was saved, the picture is saved: Quit asks nothing.
      {.name = "undo to the saved picture",
       .arguments = {"every_kind.pic"},
       .files = {kEveryKind},
       .script = "key Enter\n" + kChooseDraw + LineAt(120) + LineAt(130) + kLeaveMenu + "key Ctrl+Z\nkey Ctrl+Z\n" +
                 kQuit,
       .logLacks = {"Quit anyway [y/n]?"}},
      // Redone back to it as well; one step short of it, Quit asks.
      {.name = "redo to the saved picture",
       .script = kChooseDraw + LineAt(120) + kLeaveMenu + SaveAs("a.pic") + "key Ctrl+Z\nkey Ctrl+Y\n" + kQuit,
       .logLacks = {"Quit anyway [y/n]?"}},
      {.name = "one step from the saved picture",
       .script = kChooseDraw + LineAt(120) + LineAt(130) + kLeaveMenu + SaveAs("a.pic") + "key Ctrl+Z\n" + kQuit +
                 "key y\n",
       .logLines = {"text 491 22 15 Quit anyway [y/n]?"}},
      // An option of the document set makes the picture unsaved, as any step does, and
      // taken back it is saved again: Quit asks after the set, not after the undo.
      {.name = "a unit length set asks at Quit",
       .arguments = {"every_kind.pic"},
       .files = {kEveryKind},
       .script = "key Enter\n" + Option("Unitlength") + Typed("1mm", "2mm") + kLeaveMenu + kQuit + "key y\n",
       .logLines = {"text 491 22 15 Quit anyway [y/n]?"}},
      {.name = "a unit length set and taken back asks nothing at Quit",
       .arguments = {"every_kind.pic"},
       .files = {kEveryKind},
       .script = "key Enter\n" + Option("Unitlength") + Typed("1mm", "2mm") + kLeaveMenu + "key Ctrl+Z\n" + kQuit,
       .logLines = {"text 491 10 15 Undo: Unitlength"},
       .logLacks = {"Quit anyway [y/n]?"}},
      {.name = "nothing to undo or redo",
       .script = "key Ctrl+Z\nkey Ctrl+Y\n" + kQuit,
       .logLines = {"text 491 10 15 Nothing to undo", "text 491 10 15 Nothing to redo"}},
      // The keys work in the DRAW and EDIT menus too. Two lines drawn, both taken back
      // and one done again; a new line then drops the step that could still be redone:
      // the picture holds the lines at 120 and 140.
      {.name = "a new step ends the redo",
       .script = kChooseDraw + LineAt(120) + LineAt(130) + "key Ctrl+Z\nkey Ctrl+Z\nkey Ctrl+Y\n" + LineAt(140) +
                 "key Ctrl+Y\n" + kLeaveMenu + SaveAs("after.pic") + kChooseDraw + LineAt(100) + LineAt(110) +
                 kLeaveMenu + kChooseEdit + "key Ctrl+Z\nkey Ctrl+Z\n" + kLeaveMenu +
                 SaveAs("undone.pic") + kQuit,
       .expected = {{"after.pic", "@sessions/expected/undo_new_step.pic"}},
       .sameFiles = {{"after.pic", "undone.pic"}},
       .logLines = {"text 491 10 15 Undo: Line", "text 491 10 15 Redo: Line", "text 491 10 15 Nothing to redo"}},
      // After the redraw of an undo the pointer still keeps to the menu's rows: far below
      // them it stands on the last, Quit (a fuzzer's finding).
      {.name = "the pointer keeps to the menu after an undo",
       .script = kChooseDraw + LineAt(120) + kLeaveMenu + "key Ctrl+Z\nat 0 91\nkey Enter\n",
       .logLines = {"text 491 10 15 Undo: Line"}},
      // A command that changes nothing is no step: the undo takes back the one before.
      {.name = "a cancelled command is no step",
       .arguments = {"every_kind.pic"},
       .files = {kEveryKind},
       .script = "key Enter\n" + SaveAs("before.pic") + kChooseDraw + LineAt(120) + kLeaveMenu +
                 Edit("Move") + kPickAll + "key Esc\n" + kLeaveMenu + "key Ctrl+Z\n" + SaveAs("undone.pic") + kQuit,
       .sameFiles = {{"before.pic", "undone.pic"}},
       .logLines = {"text 491 10 15 Undo: Line"}},
  };
  sessions.insert(sessions.end(), more.begin(), more.end());
  return sessions;
}

INSTANTIATE_TEST_SUITE_P(Sessions, UndoSessionTest, ::testing::ValuesIn(Sessions()),
                         [](const ::testing::TestParamInfo<Session>& info) { return testing::TestNameOf(info.param); });

}  // namespace
}  // namespace pondra
