// Picking and the geometric commands as a user meets them: headless sessions that pick
// by point and by area, copy, move, mirror and rotate, and save the result.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "draw/draw_menu.h"
#include "draw/text_parameters.h"
#include "edit/edit_menu.h"
#include "edit/mirror_rotate.h"
#include "edit/picking.h"
#include "support/session_runner.h"
#include "support/session_script.h"

namespace pondra {
namespace {

using testing::At;
using testing::Click;
using testing::kLeaveMenu;
using testing::Enter;
using testing::ExpectSession;
using testing::kChooseEdit;
using testing::Choose;
using testing::SaveAndQuit;
using testing::Session;
using testing::SessionFile;

// Edit entries, and the picking menu's.
std::string Edit(std::string_view label) { return Choose(EditMenuEntries(), label); }
const std::string kTextEdit = Edit("Text-Edit"), kCopy = Edit("Copy"), kMove = Edit("Move"), kMirror = Edit("Mirror"),
                  kRotate = Edit("Rotate"), kMorphCopy = Edit("Morphing Copy"),
                  kMorphOriginal = Edit("Morphing Original"), kDelete = Edit("Delete"), kDeleteAll = Edit("Delete all"),
                  kSaveMacro = Edit("Save Macro"), kLoadMacro = Edit("Load Macro");
const std::string kPickObjects = Choose(PickMenuEntries(), "Pick objects"),
                  kPickArea = Choose(PickMenuEntries(), "Pick area");


// A picture of every kind between (5, 5) and (96, 95): LaTeX lines, an any-slope line,
// an oval part stored vertical letter first, a Bezier curve and vector.
const SessionFile kEveryKind{"every_kind.pic", "@sessions/inputs/every_kind.pic"};
// What the editor writes for it once loaded.
const SessionFile kEveryKindSaved{"out.pic", "@sessions/expected/edit_every_kind_saved.pic"};

std::string Load() { return "key Enter\n"; }  // the name on the command line, confirmed

// Picks every object of every_kind.pic with a rectangle from (1, 1) to (100, 100).
std::string PickAll() {
  return kPickArea + "at 3 474\nkey Enter\nat 300 177\nkey Enter\n" + kLeaveMenu;
}

std::string Save() { return SaveAndQuit("out.pic", "{folder}/every_kind.pic"); }

// Every kind mirrored or turned about (50, 50), the copies behind the objects.
Session Transformed(const std::string& name, const std::string& golden, const std::string& command,
                    const std::string& entry) {
  return Session{
      .name = name,
      .arguments = {"every_kind.pic"},
      .files = {kEveryKind},
      .script = Load() + kChooseEdit + command + PickAll() + Enter(50, 50) + entry + kLeaveMenu + Save(),
      .expected = {{"out.pic", "@sessions/expected/" + golden}},
  };
}

// The number typed in the copy count field, over its "1".
std::string Count(const std::string& text) { return "key Delete\ntype " + text + "\nkey Enter\n"; }

// Two texts A and B, picked one by one, copied three times by (5, 0).
const std::string kTwoTexts = std::string("\\unitlength 1mm\r\n\\begin{picture}(40,40)\r\n") +
                              "\\put(10,10){\\makebox(0,0)[cc]{A}}\r\n\\put(30,10){\\makebox(0,0)[cc]{B}}\r\n" +
                              "\\end{picture}\r\n";

// A framed box from (30, 30) to (20, 20), of size (-10, -10), as a file may hold it.
const std::string kNegativeBox = std::string("\\unitlength 1mm\r\n\\begin{picture}(30,30)\r\n") +
                                 "\\put(30,30){\\framebox(-10,-10)[cc]{}}\r\n\\end{picture}\r\n";

// At zoom 0.02 (from its options file) a pixel is 16.7 units: a small circle, a short line and a text, none on a
// pixel of its own, and a text that stays.
const std::string kZoomedOut = std::string("\\unitlength 1mm\r\n\\begin{picture}(6000,6000)\r\n") +
                               "\\put(1008,1008){\\circle{2}}\r\n\\put(2008,1008){\\line(1,0){4}}\r\n" +
                               "\\put(3010,2010){\\makebox(0,0)[cc]{t}}\r\n" +
                               "\\put(5000,5000){\\makebox(0,0)[cc]{stays}}\r\n\\end{picture}\r\n";

Settings ZoomedOut() {
  Settings settings;
  settings.ZoomFactor = 0.02L;
  return settings;
}

// Texts that lie on one point, and one elsewhere.
const std::string kStacked = std::string("\\unitlength 1mm\r\n\\begin{picture}(40,40)\r\n") +
                             "\\put(20,20){\\makebox(0,0)[cc]{first}}\r\n\\put(20,20){\\makebox(0,0)[cc]{second}}\r\n" +
                             "\\put(30,30){\\makebox(0,0)[cc]{apart}}\r\n\\end{picture}\r\n";

// 31 texts: with the largest count their copies would pass a million objects.
std::string ThirtyOneTexts() {
  std::string text = "\\unitlength 1mm\r\n\\begin{picture}(40,40)\r\n";
  for (int i = 0; i < 31; ++i) text += "\\put(" + std::to_string(i + 5) + ",20){\\makebox(0,0)[cc]{t}}\r\n";
  return text + "\\end{picture}\r\n";
}

// A copy count the command refuses: "Error, ENTER !", no copies, and the picture saved
// afterwards is the one loaded.
Session RefusedCount(const std::string& name, const std::string& count, const std::string& picture = kTwoTexts,
                     const std::string& saved = "edit_two_texts_saved.pic") {
  return Session{
      .name = "copy refused: " + name,
      .arguments = {"in.pic"},
      .files = {{"in.pic", picture}},
      .script = Load() + kChooseEdit + kCopy + kPickArea + "at 3 474\nkey Enter\nat 300 177\nkey Enter\n" +
                kLeaveMenu + Click(10, 10) + Click(15, 10) + Count(count) + "key Enter\n" + kLeaveMenu +
                SaveAndQuit("out.pic", "{folder}/in.pic"),
      .expected = {{"out.pic", "@sessions/expected/" + saved}},
      .logLines = {"text 491 76 15 Error, ENTER !"},
  };
}

// Stops a command at one of its prompts: nothing changes, and what was picked shows
// unpicked again, so the screen is as before, pixel for pixel.
Session Cancelled(const std::string& name, const std::string& steps) {
  return Session{
      .name = "cancel " + name,
      .arguments = {"every_kind.pic"},
      .files = {kEveryKind},
      // The main menu shows Edit highlighted before as after.
      .script = Load() + kChooseEdit + kLeaveMenu + "screenshot {scratch}/before.png\n" + kChooseEdit + steps + kLeaveMenu +
                "screenshot {scratch}/after.png\n" + Save(),
      .expected = {kEveryKindSaved},
      .sameScreens = {{"before.png", "after.png"}},
  };
}

// Objects to stretch: a box, a circle, a LaTeX line of slope (1,1) and an upright one,
// an oval, a text and a Bezier curve.
const SessionFile kMorphMe{"morph_me.pic", "@sessions/inputs/morph_me.pic"};

// Morphs every object of morph_me.pic about the given morphing points with the given
// keys, then keeps the result with Enter.
Session Morphed(const std::string& name, const std::vector<std::pair<int, int>>& points, const std::string& keys,
                const std::string& command = kMorphOriginal, const std::string& golden = "") {
  std::string script = Load() + kChooseEdit + command + PickAll();
  for (const auto& [x, y] : points) script += Click(x, y);
  if (points.size() < 10) script += "key Esc\n";
  std::string file = golden;
  if (file.empty()) {
    for (const char c : "morph_" + name) file += c == ' ' ? '_' : c;
    file = "edit_" + file + ".pic";
  }
  return Session{
      .name = "morph " + name,
      .arguments = {"morph_me.pic"},
      .files = {kMorphMe},
      .script = script + keys + kLeaveMenu + SaveAndQuit("out.pic", "{folder}/morph_me.pic"),
      .expected = {{"out.pic", "@sessions/expected/" + file}},
  };
}

std::vector<Session> Sessions() {
  std::vector<Session> sessions = {
      Transformed("mirror level", "edit_mirror_level.pic", kMirror, Choose(MirrorAxes(), "  0\xF8 (-)")),
      Transformed("mirror rising", "edit_mirror_rising.pic", kMirror, Choose(MirrorAxes(), " 45\xF8 (/)")),
      Transformed("mirror upright", "edit_mirror_upright.pic", kMirror, Choose(MirrorAxes(), " 90\xF8 (|)")),
      Transformed("mirror falling", "edit_mirror_falling.pic", kMirror, Choose(MirrorAxes(), "135\xF8 (\\)")),
      Transformed("turn left", "edit_turn_left.pic", kRotate, Choose(Turns(), "Left 90\xF8")),
      Transformed("turn half", "edit_turn_half.pic", kRotate, Choose(Turns(), "180\xF8")),
      Transformed("turn right", "edit_turn_right.pic", kRotate, Choose(Turns(), "Right 90\xF8")),
      // A by (5, 0) three times, then B: A, B, A1, A2, A3, B1, B2, B3.
      {.name = "copy two objects three times",
       .arguments = {"in.pic"},
       .files = {{"in.pic", kTwoTexts}},
       .script = Load() + kChooseEdit + kCopy + kPickObjects + Click(10, 10) + "key y\n" + Click(30, 10) +
                 "key y\nkey Esc\n" + kLeaveMenu + Click(10, 10) + Click(15, 10) + Count("3") + kLeaveMenu +
                 SaveAndQuit("out.pic", "{folder}/in.pic"),
       .expected = {{"out.pic", "@sessions/expected/edit_copy_three.pic"}}},
      // Declining the first object under the point offers the second; at the same point
      // again the picked one is passed over and, the first declined once more, nothing
      // is left: "Not found, ENTER!". Only the second text moves.
      {.name = "offers in list order",
       .arguments = {"in.pic"},
       .files = {{"in.pic", kStacked}},
       .script = Load() + kChooseEdit + kMove + kPickObjects + Click(20, 20) + "key n\nkey y\n" +
                 Click(20, 20) + "key n\nkey Esc\nkey Enter\nkey Esc\n" + kLeaveMenu + Click(20, 20) + Click(25, 25) +
                 kLeaveMenu + SaveAndQuit("out.pic", "{folder}/in.pic"),
       .expected = {{"out.pic", "@sessions/expected/edit_offers.pic"}},
       .logLines = {"text 491 22 15 Pick [y/n]?", "text 491 34 15 Pick [y/n]?", "text 491 34 15 Not found, ENTER!"}},
      // Move by (0, 0) changes nothing; a picture saved after it is the one loaded.
      {.name = "move by nothing",
       .arguments = {"every_kind.pic"},
       .files = {kEveryKind},
       .script = Load() + kChooseEdit + kMove + PickAll() + Click(50, 50) + Click(50, 50) + kLeaveMenu + Save(),
       .expected = {kEveryKindSaved}},
      RefusedCount("zero", "0"),
      RefusedCount("negative", "-2"),
      RefusedCount("not a number", "x"),
      RefusedCount("beyond 16 bits", "40000"),
      RefusedCount("too many objects", "32767", ThirtyOneTexts(), "edit_thirty_one_saved.pic"),
      Cancelled("copy with nothing picked", kCopy + kLeaveMenu),
      Cancelled("copy at its first point", kCopy + PickAll() + "key Esc\n"),
      Cancelled("copy at its second point", kCopy + PickAll() + Click(50, 50) + "key Esc\n"),
      Cancelled("copy in its count", kCopy + PickAll() + Click(50, 50) + Click(60, 50) + "key Esc\n"),
      Cancelled("move at its first point", kMove + PickAll() + "key Esc\n"),
      Cancelled("mirror at its point", kMirror + PickAll() + "key Esc\n"),
      Cancelled("mirror in its menu", kMirror + PickAll() + Click(50, 50) + "key Esc\n"),
      Cancelled("rotate at its centre", kRotate + PickAll() + "key Esc\n"),
      Cancelled("rotate in its menu", kRotate + PickAll() + Click(50, 50) + "key Esc\n"),
      Cancelled("pick area at its first corner", kMove + kPickArea + "key Esc\n" + kLeaveMenu),
      Cancelled("pick area at its second corner",
                kMove + kPickArea + "at 3 474\nkey Enter\nat 300 177\nkey Esc\n" + kLeaveMenu),
      Cancelled("pick by point", kMove + kPickObjects + Click(80, 55) + "key y\nkey Esc\n" +
                                     kLeaveMenu + "key Esc\n"),
      // Text-Edit: a text gets a new text and adjustment, a put a new parameter, a box a
      // new text; declining the first object under the point offers the next; a point on
      // nothing editable (a filled box) is "Not found, ENTER!".
      {.name = "text edit",
       .arguments = {"every_kind.pic"},
       .files = {kEveryKind},
       .script = Load() + kChooseEdit + kTextEdit + Click(10, 90) + "key y\ntype new \nkey Enter\n" +
                 Choose(HorizontalAdjustments(), "Right") + Choose(VerticalAdjustments(), "Top") + kTextEdit + Click(30, 90) + "key y\nkey Insert\ntype \\thin\nkey Delete\nkey Enter\n" +
                 kTextEdit + Click(15, 75) + "key y\ntype re\nkey Enter\n" +
                 Choose(HorizontalAdjustments(), "Center") + Choose(VerticalAdjustments(), "Center") +
                 kTextEdit + Click(73, 72) + "key Enter\n" + kLeaveMenu + Save(),
       .expected = {{"out.pic", "@sessions/expected/edit_text_edit.pic"}},
       .logLines = {"text 0 0 15 Text:", "text 0 0 15 Parameter für das PUT-Kommando:", "text 0 0 15 BoxText:",
                    "text 491 22 15 Not found, ENTER!"}},
      {.name = "text edit of the second text under the point",
       .arguments = {"in.pic"},
       .files = {{"in.pic", kStacked}},
       .script = Load() + kChooseEdit + kTextEdit + Click(20, 20) + "key n\nkey y\ntype re\nkey Enter\n" +
                 "key Esc\n" + kLeaveMenu + SaveAndQuit("out.pic", "{folder}/in.pic"),
       .expected = {{"out.pic", "@sessions/expected/edit_text_edit_second.pic"}}},
      // Delete: the top row picked by area and deleted; answered n nothing goes.
      {.name = "delete",
       .arguments = {"every_kind.pic"},
       .files = {kEveryKind},
       .script = Load() + kChooseEdit + kDelete + kPickArea + "at 3 249\nkey Enter\nat 300 177\nkey Enter\n" +
                 kLeaveMenu + "key y\n" + kLeaveMenu + Save(),
       .expected = {{"out.pic", "@sessions/expected/edit_delete.pic"}},
       .logLines = {"text 491 10 15 Delete picked", "text 491 22 15 objects [y/n]?"}},
      {.name = "delete answered no",
       .arguments = {"every_kind.pic"},
       .files = {kEveryKind},
       .script = Load() + kChooseEdit + kDelete + PickAll() + "key n\n" + kLeaveMenu + Save(),
       .expected = {kEveryKindSaved}},
      // Delete all can be undone, so the empty picture is not the one saved: Quit asks.
      {.name = "delete all",
       .arguments = {"every_kind.pic"},
       .files = {kEveryKind},
       .script = Load() + kChooseEdit + kDeleteAll + "key y\n" + kLeaveMenu + testing::kQuit + "key y\n",
       .logLines = {"text 491 10 15 Delete all [y/n]?", "text 491 22 15 Quit anyway [y/n]?"}},
      // On an empty picture it asks nothing and changes nothing, so Quit asks nothing.
      {.name = "delete all of nothing",
       .script = kChooseEdit + kDeleteAll + kLeaveMenu + testing::kQuit,
       .logLacks = {"Delete all [y/n]?", "Quit anyway [y/n]?"}},
      // A macro of the top row, saved relative to its lower-left corner; the view panned
      // by a quarter right and up; loaded, it lands at the window's corner, and the
      // moving vector takes it on from there.
      {.name = "macro saved and loaded elsewhere",
       .arguments = {"every_kind.pic"},
       .files = {kEveryKind},
       .script = Load() + kChooseEdit + kSaveMacro + kPickArea +
                 "at 3 249\nkey Enter\nat 300 177\nkey Enter\n" + kLeaveMenu + "clear {folder}/*.mac\n" +
                 "type top.mac\nkey Enter\n" + kLeaveMenu + testing::kChooseDraw +
                 Choose(DrawMenuEntries(), "Text") + "key D\nkey E\nkey Esc\n" +
                 kLeaveMenu + kChooseEdit + kLoadMacro + "clear {folder}/*.mac\ntype top.mac\nkey Enter\n" +
                 Click(10, 10) + Click(15, 5) + kLeaveMenu + Save(),
       .expected = {{"top.mac", "@sessions/expected/edit_top.mac"},
                    {"out.pic", "@sessions/expected/edit_macro_loaded.pic"}}},
      {.name = "macro with a syntax error",
       .arguments = {"every_kind.pic"},
       .files = {kEveryKind, {"broken.mac", "@sessions/inputs/broken.pic"}},
       .script = Load() + kChooseEdit + kLoadMacro + "clear {folder}/*.mac\ntype broken.mac\nkey Enter\n" +
                 "key Enter\n" + kLeaveMenu + Save(),
       .expected = {kEveryKindSaved},
       .logLines = {"text 0 42 15 File not loaded."}},
      Morphed("plus five times", {{10, 10}}, "type +++++\nkey Enter\n"),
      Morphed("minus", {{10, 10}}, "type -\nkey Enter\n"),
      Morphed("up", {{10, 10}}, "key Up\nkey Enter\n"),
      Morphed("down", {{10, 10}}, "key Down\nkey Enter\n"),
      Morphed("left", {{10, 10}}, "key Left\nkey Enter\n"),
      Morphed("right", {{10, 10}}, "key Right\nkey Enter\n"),
      // Each object about its own nearest point; the LaTeX line's ends lie nearest to
      // different points and it keeps to a LaTeX slope.
      Morphed("three points", {{10, 10}, {55, 10}, {75, 20}}, "key Right\nkey Enter\n"),
      // Dragging: fifteen pixels right move everything fifteen units, at any zoom.
      Morphed("dragged", {{10, 10}}, "at 45 447\nclick left\n"),
      // Without a morphing point the keys scale nothing; dragging (30 mickeys, 15 pixels)
      // still moves.
      Morphed("without a point", {}, "type +\nkey Up\nmove 30 0\nclick left\n"),
      Morphed("original abandoned keeps its changes", {{10, 10}}, "type +\nkey Esc\n"),
      Morphed("copy abandoned", {{10, 10}}, "type +\nat 45 447\nkey Esc\n", kMorphCopy,
              "edit_morph_me_saved.pic"),
      Morphed("copy kept at once", {{10, 10}}, "key Enter\n", kMorphCopy),
      // On a two-colour screen the marks are circles, gaps and half-tones.
      {.name = "marks on a monochrome screen",
       .arguments = {"-g1,4", "every_kind.pic"},
       .files = {kEveryKind},
       .script = Load() + kChooseEdit + kMove + kPickArea + "at 1 199\nkey Enter\nat 470 0\nkey Enter\n",
       .exitCode = 3,
       .screenshot = "edit_marks_monochrome.png"},
      {.name = "marks on a colour screen",
       .arguments = {"every_kind.pic"},
       .files = {kEveryKind},
       .script = Load() + kChooseEdit + kMove + PickAll(),
       .exitCode = 3,
       .screenshot = "edit_marks_colour.png"},
      // A box of negative size is picked by its true extent: at a point inside it, away
      // from its corner, and by an area only when it lies wholly inside.
      {.name = "box of negative size picked by point",
       .arguments = {"in.pic"},
       .files = {{"in.pic", kNegativeBox}},
       .script = Load() + kChooseEdit + kMove + kPickObjects + Click(22, 25) + "key y\nkey Esc\n" + kLeaveMenu +
                 Click(22, 25) + Click(32, 35) + kLeaveMenu + SaveAndQuit("out.pic", "{folder}/in.pic"),
       .expected = {{"out.pic", "@sessions/expected/edit_negative_box_moved.pic"}}},
      {.name = "box of negative size not picked by an area it reaches out of",
       .arguments = {"in.pic"},
       .files = {{"in.pic", kNegativeBox}},
       .script = Load() + kChooseEdit + kMove + kPickArea + Enter(15, 15) + Enter(28, 28) + kLeaveMenu + kMove +
                 kPickArea + Enter(15, 15) + Enter(35, 35) + kLeaveMenu + Click(22, 25) +
                 Click(32, 35) + kLeaveMenu + SaveAndQuit("out.pic", "{folder}/in.pic"),
       .expected = {{"out.pic", "@sessions/expected/edit_negative_box_moved.pic"}}},
      // Each picked from the pixel nearest it, and deleted.
      {.name = "picking at zoom 0.02",
       .arguments = {"in.pic"},
       .files = {{"in.pic", kZoomedOut}, {"in.opt", testing::OptionsFileBytes(ZoomedOut())}},
       .script = Load() + kChooseEdit + kDelete + kPickObjects + "at 60 417\nclick left\nkey y\n" +
                 "at 120 417\nclick left\nkey y\nat 181 356\nclick left\nkey y\nkey Esc\n" + kLeaveMenu +
                 "key y\n" + kLeaveMenu + SaveAndQuit("out.pic", "{folder}/in.pic"),
       .expected = {{"out.pic", "@sessions/expected/edit_zoomed_out_picked.pic"}},
       .logLacks = {"Not found, ENTER!"}},
      {.name = "text edit of a box of negative size",
       .arguments = {"in.pic"},
       .files = {{"in.pic", kNegativeBox}},
       .script = Load() + kChooseEdit + kTextEdit + Click(22, 25) + "key y\ntype found\nkey Enter\n" +
                 Choose(HorizontalAdjustments(), "Center") + Choose(VerticalAdjustments(), "Center") + kLeaveMenu +
                 SaveAndQuit("out.pic", "{folder}/in.pic"),
       .logLines = {"text 0 0 15 BoxText:"}},
  };
  return sessions;
}

class EditSessionTest : public ::testing::TestWithParam<Session> {};

TEST_P(EditSessionTest, Runs) { ExpectSession(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Sessions, EditSessionTest, ::testing::ValuesIn(Sessions()),
                         [](const ::testing::TestParamInfo<Session>& info) { return testing::TestNameOf(info.param); });

}  // namespace
}  // namespace pondra
