// Picking and the geometric commands as a user meets them: headless sessions that pick
// by point and by area, copy, move, mirror and rotate, and save the result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session_runner.h"
#include "support/session_script.h"

namespace pondra {
namespace {

using testing::At;
using testing::Click;
using testing::Enter;
using testing::ExpectSession;
using testing::kChooseEdit;
using testing::Menu;
using testing::SaveAndQuit;
using testing::Session;
using testing::SessionFile;

// Edit entries, and the picking menu's.
constexpr int kCopy = 2, kMove = 3, kMirror = 4, kRotate = 5;
constexpr int kPickObjects = 1, kPickArea = 2;

const std::string kLeaveMenu = "key Esc\n";

// A picture of every kind between (5, 5) and (96, 95): LaTeX lines, an any-slope line,
// an oval part stored vertical letter first, a Bezier curve and vector.
const SessionFile kEveryKind{"every_kind.pic", "@sessions/inputs/every_kind.pic"};
// What the editor writes for it once loaded.
const SessionFile kEveryKindSaved{"out.pic", "@sessions/expected/edit_every_kind_saved.pic"};

std::string Load() { return "key Enter\n"; }  // the name on the command line, confirmed

// Picks every object of every_kind.pic with a rectangle from (1, 1) to (100, 100).
std::string PickAll() {
  return Menu(kPickArea) + "at 3 474\nkey Enter\nat 300 177\nkey Enter\n" + kLeaveMenu;
}

std::string Save() { return SaveAndQuit("out.pic", "{folder}/every_kind.pic"); }

// Every kind mirrored or turned about (50, 50), the copies behind the objects.
Session Transformed(const std::string& name, const std::string& golden, int command, int entry) {
  return Session{
      .name = name,
      .arguments = {"every_kind.pic"},
      .files = {kEveryKind},
      .script = Load() + kChooseEdit + Menu(command) + PickAll() + Enter(50, 50) + Menu(entry) + kLeaveMenu + Save(),
      .expected = {{"out.pic", "@sessions/expected/" + golden}},
  };
}

// The number typed in the copy count field, over its "1".
std::string Count(const std::string& text) { return "key Delete\ntype " + text + "\nkey Enter\n"; }

// Two texts A and B, picked one by one, copied three times by (5, 0).
const std::string kTwoTexts = std::string("\\unitlength 1mm\r\n\\begin{picture}(40,40)\r\n") +
                              "\\put(10,10){\\makebox(0,0)[cc]{A}}\r\n\\put(30,10){\\makebox(0,0)[cc]{B}}\r\n" +
                              "\\end{picture}\r\n";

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
      .script = Load() + kChooseEdit + Menu(kCopy) + Menu(kPickArea) + "at 3 474\nkey Enter\nat 300 177\nkey Enter\n" +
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

std::vector<Session> Sessions() {
  std::vector<Session> sessions = {
      Transformed("mirror level", "edit_mirror_level.pic", kMirror, 1),
      Transformed("mirror rising", "edit_mirror_rising.pic", kMirror, 2),
      Transformed("mirror upright", "edit_mirror_upright.pic", kMirror, 3),
      Transformed("mirror falling", "edit_mirror_falling.pic", kMirror, 4),
      Transformed("turn left", "edit_turn_left.pic", kRotate, 1),
      Transformed("turn half", "edit_turn_half.pic", kRotate, 2),
      Transformed("turn right", "edit_turn_right.pic", kRotate, 3),
      // A by (5, 0) three times, then B: A, B, A1, A2, A3, B1, B2, B3.
      {.name = "copy two objects three times",
       .arguments = {"in.pic"},
       .files = {{"in.pic", kTwoTexts}},
       .script = Load() + kChooseEdit + Menu(kCopy) + Menu(kPickObjects) + Click(10, 10) + "key y\n" + Click(30, 10) +
                 "key y\nkey Esc\n" + kLeaveMenu + Click(10, 10) + Click(15, 10) + Count("3") + kLeaveMenu +
                 SaveAndQuit("out.pic", "{folder}/in.pic"),
       .expected = {{"out.pic", "@sessions/expected/edit_copy_three.pic"}}},
      // Declining the first object under the point offers the second; at the same point
      // again the picked one is passed over and, the first declined once more, nothing
      // is left: "Not found, ENTER!". Only the second text moves.
      {.name = "offers in list order",
       .arguments = {"in.pic"},
       .files = {{"in.pic", kStacked}},
       .script = Load() + kChooseEdit + Menu(kMove) + Menu(kPickObjects) + Click(20, 20) + "key n\nkey y\n" +
                 Click(20, 20) + "key n\nkey Esc\nkey Enter\nkey Esc\n" + kLeaveMenu + Click(20, 20) + Click(25, 25) +
                 kLeaveMenu + SaveAndQuit("out.pic", "{folder}/in.pic"),
       .expected = {{"out.pic", "@sessions/expected/edit_offers.pic"}},
       .logLines = {"text 491 22 15 Pick [y/n]?", "text 491 34 15 Pick [y/n]?", "text 491 34 15 Not found, ENTER!"}},
      // Move by (0, 0) changes nothing; a picture saved after it is the one loaded.
      {.name = "move by nothing",
       .arguments = {"every_kind.pic"},
       .files = {kEveryKind},
       .script = Load() + kChooseEdit + Menu(kMove) + PickAll() + Click(50, 50) + Click(50, 50) + kLeaveMenu + Save(),
       .expected = {kEveryKindSaved}},
      RefusedCount("zero", "0"),
      RefusedCount("negative", "-2"),
      RefusedCount("not a number", "x"),
      RefusedCount("beyond 16 bits", "40000"),
      RefusedCount("too many objects", "32767", ThirtyOneTexts(), "edit_thirty_one_saved.pic"),
      Cancelled("copy with nothing picked", Menu(kCopy) + kLeaveMenu),
      Cancelled("copy at its first point", Menu(kCopy) + PickAll() + "key Esc\n"),
      Cancelled("copy at its second point", Menu(kCopy) + PickAll() + Click(50, 50) + "key Esc\n"),
      Cancelled("copy in its count", Menu(kCopy) + PickAll() + Click(50, 50) + Click(60, 50) + "key Esc\n"),
      Cancelled("move at its first point", Menu(kMove) + PickAll() + "key Esc\n"),
      Cancelled("mirror at its point", Menu(kMirror) + PickAll() + "key Esc\n"),
      Cancelled("mirror in its menu", Menu(kMirror) + PickAll() + Click(50, 50) + "key Esc\n"),
      Cancelled("rotate at its centre", Menu(kRotate) + PickAll() + "key Esc\n"),
      Cancelled("rotate in its menu", Menu(kRotate) + PickAll() + Click(50, 50) + "key Esc\n"),
      Cancelled("pick area at its first corner", Menu(kMove) + Menu(kPickArea) + "key Esc\n" + kLeaveMenu),
      Cancelled("pick area at its second corner",
                Menu(kMove) + Menu(kPickArea) + "at 3 474\nkey Enter\nat 300 177\nkey Esc\n" + kLeaveMenu),
      Cancelled("pick by point", Menu(kMove) + Menu(kPickObjects) + Click(80, 55) + "key y\nkey Esc\n" +
                                     kLeaveMenu + "key Esc\n"),
      // On a two-colour screen the marks are circles, gaps and half-tones.
      {.name = "marks on a monochrome screen",
       .arguments = {"-g1,4", "every_kind.pic"},
       .files = {kEveryKind},
       .script = Load() + kChooseEdit + Menu(kMove) + Menu(kPickArea) + "at 1 199\nkey Enter\nat 470 0\nkey Enter\n",
       .exitCode = 3,
       .screenshot = "edit_marks_monochrome.png"},
      {.name = "marks on a colour screen",
       .arguments = {"every_kind.pic"},
       .files = {kEveryKind},
       .script = Load() + kChooseEdit + Menu(kMove) + PickAll(),
       .exitCode = 3,
       .screenshot = "edit_marks_colour.png"},
  };
  return sessions;
}

class EditSessionTest : public ::testing::TestWithParam<Session> {};

TEST_P(EditSessionTest, Runs) { ExpectSession(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Sessions, EditSessionTest, ::testing::ValuesIn(Sessions()),
                         [](const ::testing::TestParamInfo<Session>& info) { return testing::TestNameOf(info.param); });

}  // namespace
}  // namespace pondra
