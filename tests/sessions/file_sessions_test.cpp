// The file commands as a user meets them: headless sessions that load pictures from the
// command line and the menu, save them, walk the listing and recompile folders, and
// what they leave on the disk.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session_runner.h"
#include "support/session_script.h"

namespace pondra {
namespace {

using testing::ExpectSession;
using testing::kChooseLoad;
using testing::kChooseRecompile;
using testing::kChooseSave;
using testing::kQuit;
using testing::SaveAndQuit;
using testing::Session;
using testing::SessionFile;

std::string Script(std::initializer_list<std::string> parts) {
  std::string script;
  for (const std::string& part : parts) script += part.back() == '\n' ? part : part + "\n";
  return script;
}

const SessionFile kPlain{"plain.pic", "@files/fixtures/plain.pic"};
const SessionFile kOld{"old.pic", "old\r\n"};
const SessionFile kOldBackup{"old.pbk", "backup\r\n"};
// A file holding what the editor writes for plain.pic once it has loaded it.
SessionFile Saved(const std::string& name) { return {name, "@sessions/expected/plain_saved.pic"}; }

// plain.pic from the command line, then Save answered with old.pic, which exists.
const std::string kSaveOverOld =
    Script({"key Enter", kChooseSave, "clear {folder}/plain.pic", "type old.pic", "key Enter"});

// Plain text before \begin{picture}, kept by every load and written back.
const SessionFile kTextHeader{"text.pic", "This is a sentence.\r\n%\\grade{\\off}\r\n}%\r\n$x$ 12\r\n"
                                          "\\unitlength 1mm\r\n\\begin{picture}(10,10)\r\n"
                                          "\\put(5,5){\\circle{4}}\r\n\\end{picture}\r\n"};

const std::string kTinyPicture = "\\unitlength 1mm\r\n\\begin{picture}(1,1)\r\n\\end{picture}\r\n";

std::vector<SessionFile> ListingTree() {
  std::vector<SessionFile> files;
  for (int i = 1; i <= 12; ++i) {
    files.push_back({(i < 10 ? "a0" : "a") + std::to_string(i) + ".pic", kTinyPicture});
  }
  files.push_back({"sub/a-very-long-name-of-a-picture.pic", "@sessions/inputs/hand.pic"});
  files.push_back({"sub/notes.txt", "not a picture"});
  files.push_back({".hidden/", ""});
  return files;
}

class FileSessionTest : public ::testing::TestWithParam<Session> {};

TEST_P(FileSessionTest, Runs) { ExpectSession(GetParam()); }

const Session kSessions[] = {
    // Loading from the command line confirms the proposed name; saving writes exactly
    // what the writer makes of the loaded picture.
    {.name = "command line load then save under a new name",
     .arguments = {"plain.pic"},
     .files = {kPlain},
     .script = Script({"key Enter", SaveAndQuit("copy.pic", "{folder}/plain.pic")}),
     .expected = {Saved("copy.pic"), kPlain},
     .names = {"copy.pic", "plain.pic"},
     .logLines = {"text 491 40 15 Loading", "text 491 52 15 {folder}/plain.pic", "text 491 46 15 Saving",
                  "text 491 58 15 {folder}/copy.pic"}},
    // A picture typed by hand, in the editor: what it understands becomes objects, every
    // other line comes back in its place, and the file's box stays.
    {.name = "a picture from elsewhere loaded and saved",
     .arguments = {"hand.pic"},
     .files = {{"hand.pic", "@sessions/inputs/foreign/hand_plain.pic"}},
     .script = Script({"key Enter", SaveAndQuit("out.pic", "{folder}/hand.pic")}),
     .expected = {{"out.pic", "@sessions/expected/foreign_hand_plain.pic"}}},
    // A name without a suffix gets the picture suffix; a file that cannot be read is
    // reported and the next name is still loaded.
    {.name = "command line names in turn",
     .arguments = {"missing", "-G9", "plain"},
     .files = {kPlain},
     .script = Script({"key Enter", "key Enter", "key Enter", "key Enter", "key Enter",
                       SaveAndQuit("out.pic", "{folder}/plain.pic")}),
     .expected = {Saved("out.pic")},
     .names = {"out.pic", "plain.pic"},
     .logLines = {"text 491 52 15 {folder}/missing.pic", "text 491 82 15 Error, ENTER !",
                  "text 491 52 15 {folder}/-G9.pic", "text 491 52 15 {folder}/plain.pic"}},
    // The settings saved beside a picture come with it.
    {.name = "companion options file",
     .arguments = {"hand.pic"},
     .files = {{"hand.pic", "@sessions/inputs/hand.pic"}, {"hand.opt", "@sessions/inputs/latex_mode.opt"}},
     .script = Script({"key Enter", SaveAndQuit("out.pic", "{folder}/hand.pic")}),
     .expected = {{"out.pic", "@sessions/expected/hand_with_options.pic"}}},

    // Save over an existing file, without and with a backup file, each answer.
    {.name = "save over a file yes",
     .arguments = {"plain.pic"},
     .files = {kPlain, kOld},
     .script = Script({kSaveOverOld, "key y", kQuit}),
     .expected = {Saved("old.pic")},
     .names = {"old.pic", "plain.pic"},
     .logLines = {"text 491 46 15 File already exists!", "text 491 58 15 Overwrite [y/n]?"}},
    {.name = "save over a file no",
     .arguments = {"plain.pic"},
     .files = {kPlain, kOld},
     .script = Script({kSaveOverOld, "key n", kQuit}),
     .expected = {kOld},
     .names = {"old.pic", "plain.pic"}},
    // Yes to the backup question answers for the file too: the old backup goes, the old
    // file stands in for it while the new one is written, and then goes too.
    {.name = "save with a backup yes",
     .arguments = {"plain.pic"},
     .files = {kPlain, kOld, kOldBackup},
     .script = Script({kSaveOverOld, "key y", kQuit}),
     .expected = {Saved("old.pic")},
     .names = {"old.pic", "plain.pic"},
     .logLines = {"text 491 46 15 Backup-File Exists", "text 491 58 15 Overwrite [y/n]?"},
     .logLacks = {"File already exists!"}},
    {.name = "save with a backup no yes",
     .arguments = {"plain.pic"},
     .files = {kPlain, kOld, kOldBackup},
     .script = Script({kSaveOverOld, "key n", "key y", kQuit}),
     .expected = {Saved("old.pic"), kOldBackup},
     .names = {"old.pbk", "old.pic", "plain.pic"}},
    {.name = "save with a backup no no",
     .arguments = {"plain.pic"},
     .files = {kPlain, kOld, kOldBackup},
     .script = Script({kSaveOverOld, "key n", "key n", kQuit}),
     .expected = {kOld, kOldBackup},
     .names = {"old.pbk", "old.pic", "plain.pic"}},
    {.name = "save cancelled at the prompt",
     .arguments = {"plain.pic"},
     .files = {kPlain},
     .script = Script({"key Enter", kChooseSave, "key Esc", kQuit}),
     .names = {"plain.pic"}},
    {.name = "save of an empty picture",
     .script = Script({kChooseSave, "key Esc", "key n", "key Enter", kQuit}),
     .logLines = {"text 491 10 15 No objects, ENTER !"}},

    // Saves that fail say "Error, ENTER !" and leave every file as it was.
    {.name = "save over a read-only file",
     .arguments = {"plain.pic"},
     .files = {kPlain, {"old.pic", "old\r\n", 0444}, kOldBackup},
     .script = Script({kSaveOverOld, "key y", "key Enter", kQuit}),
     .expected = {kOld, kOldBackup},
     .names = {"old.pbk", "old.pic", "plain.pic"},
     .logLines = {"text 491 112 15 Error, ENTER !", "text 491 124 15 read-only"}},
    {.name = "save over a read-only backup",
     .arguments = {"plain.pic"},
     .files = {kPlain, kOld, {"old.pbk", "backup\r\n", 0444}},
     .script = Script({kSaveOverOld, "key y", "key Enter", kQuit}),
     .expected = {kOld, kOldBackup},
     .names = {"old.pbk", "old.pic", "plain.pic"},
     .logLines = {"text 491 88 15 Error, ENTER !", "text 491 100 15 read-only"}},
    // A folder answered at the prompt becomes a pattern, which is never a file's name.
    {.name = "save answered with a folder",
     .arguments = {"plain.pic"},
     .files = {kPlain, {"sub/", ""}},
     .script = Script({"key Enter", kChooseSave, "clear {folder}/plain.pic", "type sub", "key Enter", "key Enter",
                       kQuit}),
     .names = {"plain.pic", "sub"},
     .logLines = {"text 491 58 15 {folder}/sub/*.pic", "text 491 88 15 Error, ENTER !",
                  "text 491 100 15 * or ? in the name"}},
    // A full disk: the write fails part of the way, the old file stays whole and
    // nothing half-written is left beside it. (The limit holds for the log as well, so
    // the cause shown is checked where the causes are named.)
    {.name = "save onto a full disk",
     .arguments = {"plain.pic"},
     .files = {kPlain, kOld},
     .script = Script({kSaveOverOld, "key y", "key Enter", kQuit}),
     .expected = {kOld},
     .names = {"old.pic", "plain.pic"},
     .fileSizeLimit = 1024},
    // A folder the user may not write, as an ordinary user (root may write anywhere).
    {.name = "save into a folder without permission",
     .arguments = {"plain.pic"},
     .files = {kPlain, {"locked/", "", 0555}},
     .script = Script({"key Enter", kChooseSave, "clear {folder}/plain.pic",
                       "type locked/out.pic", "key Enter", "key Enter", kQuit}),
     .logLines = {"text 491 64 15 Error, ENTER !", "text 491 76 15 no permission"},
     .logLacks = {"Saving"},
     .unprivileged = true},
    // Loads that fail say why, and the picture stays as it was.
    {.name = "load of a file that is not there",
     .arguments = {"missing.pic"},
     .script = Script({"key Enter", "key Enter", kQuit}),
     .logLines = {"text 491 82 15 Error, ENTER !", "text 491 94 15 not found"}},
    {.name = "load of a file without permission",
     .arguments = {"secret.pic"},
     .files = {{"secret.pic", "@sessions/inputs/hand.pic", 0000}},
     .script = Script({"key Enter", "key Enter", kQuit}),
     .logLines = {"text 491 82 15 Error, ENTER !", "text 491 94 15 no permission"},
     .unprivileged = true},

    // The listing: two pages and paging past either end, into a folder and back up,
    // and a long name shown shortened and loaded whole.
    {.name = "listing walked through a tree",
     .files = ListingTree(),
     .script = Script({kChooseLoad, "key Enter", "at 0 12", "key Enter", "key Enter", "at 0 1", "key Enter",
                       "at 0 4", "key Enter", "at 0 3", "key Enter", "at 0 4", "key Enter", "at 0 4", "key Enter",
                       SaveAndQuit("out.pic", "{folder}/sub/a-very-long-name-of-a-picture.pic")}),
     .expected = {{"out.pic", "@sessions/expected/hand_saved.pic"}},
     .logLines = {"text 491 201 15 /tmp/pondra_session_", "text 492 224 15 \x18\x18\x18\x18\x18\x18\x18\x18\x18\x18\x18\x18",
                  "text 492 246 15 .", "text 492 268 15 ..", "text 492 290 15 sub", "text 492 312 15 a01.pic",
                  "text 492 466 15 \x19\x19\x19\x19\x19\x19\x19\x19\x19\x19\x19\x19",
                  "text 492 246 15 a08.pic", "text 492 334 15 a12.pic", "text 492 246 15 a03.pic",
                  "text 492 290 15 a-very-long~e.pic"}},

    // A syntax error: the report across the top of the screen, then the picture, its
    // settings and its name as they were (its companion options file and its header
    // had already been taken in). The picture saved afterwards proves it.
    {.name = "syntax error keeps the picture",
     .arguments = {"plain.pic"},
     .files = {kPlain, {"broken.pic", "@sessions/inputs/broken.pic"},
               {"broken.opt", "@sessions/inputs/latex_mode.opt"}},
     .script = Script({"key Enter", kChooseLoad, "clear {folder}/*.pic", "type broken.pic", "key Enter", "key Esc",
                       kChooseSave, "key Enter", "key y", kQuit}),
     .expected = {Saved("plain.pic")},
     .logLines = {"text 0 0 15 Line    4: \\put(1,2{\\circle{4}}", "text 152 12 15 ^",
                  "text 0 24 15 ')' expected! in {folder}/broken.pic", "text 0 42 15 File not loaded."},
     .screenshot = "syntax_error_kept.png"},

    // Recompile of a folder: good pictures are written anew; a broken one is reported,
    // a read-only one and one that cannot be read each get "Error, ENTER !"; all three
    // stay as they were. Run as an ordinary user, so that a file can be unreadable.
    {.name = "recompile a folder",
     .files = {{"broken.pic", "@sessions/inputs/broken.pic", 0666},
               {"good1.pic", "@sessions/inputs/hand.pic", 0666},
               {"good2.pic", "@sessions/inputs/hand.pic", 0666},
               {"locked.pic", "@sessions/inputs/hand.pic", 0444},
               {"secret.pic", "@sessions/inputs/hand.pic", 0000}},
     .script = Script({kChooseRecompile, "key Enter", "key Enter", "key Enter", "key Enter", kQuit}),
     .expected = {{"broken.pic", "@sessions/inputs/broken.pic"},
                  {"good1.pic", "@sessions/expected/hand_saved.pic"},
                  {"good2.pic", "@sessions/expected/hand_saved.pic"},
                  {"locked.pic", "@sessions/inputs/hand.pic"},
                  {"secret.pic", "@sessions/inputs/hand.pic"}},
     .names = {"broken.pic", "good1.pic", "good2.pic", "locked.pic", "secret.pic"},
     .logLines = {"text 0 24 15 ')' expected! in {folder}/broken.pic", "text 491 40 15 {folder}/locked.pic",
                  "text 491 40 15 {folder}/secret.pic"},
     .unprivileged = true},

    // Each file starts from the settings Recompile started with: the line width and unit
    // length of the first file do not reach the second, which comes out as it does alone.
    {.name = "recompile two pictures with their own settings",
     .files = {{"a_thick.pic", "@sessions/inputs/thick_settings.pic"},
               {"b_plain.pic", "@sessions/inputs/no_settings.pic"}},
     .script = Script({kChooseRecompile, "key Enter", kQuit}),
     .expected = {{"b_plain.pic", "@sessions/expected/no_settings_recompiled.pic"}}},

    {.name = "plain text header from the command line",
     .arguments = {"text.pic"},
     .files = {kTextHeader},
     .script = Script({"key Enter", kChooseSave, "clear {folder}/text.pic", "type out.pic", "key Enter", kQuit}),
     .expected = {{"out.pic", "@sessions/expected/text_header_saved.pic"}}},
    {.name = "plain text header through Load",
     .files = {kTextHeader},
     .script = Script({kChooseLoad, "clear {folder}/*.pic", "type text.pic", "key Enter", kChooseSave,
                       "clear {folder}/text.pic", "type out.pic", "key Enter", kQuit}),
     .expected = {{"out.pic", "@sessions/expected/text_header_saved.pic"}}},
    {.name = "plain text header through Recompile",
     .files = {kTextHeader},
     .script = Script({kChooseRecompile, "key Enter", kQuit}),
     .expected = {{"text.pic", "@sessions/expected/text_header_recompiled.pic"}}},
};

INSTANTIATE_TEST_SUITE_P(Sessions, FileSessionTest, ::testing::ValuesIn(kSessions),
                         [](const ::testing::TestParamInfo<Session>& info) { return testing::TestNameOf(info.param); });

}  // namespace
}  // namespace pondra
