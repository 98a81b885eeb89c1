/*
 * Runs each scripted session as a separate process of the program in a scratch folder, then checks
 * what it left there. ExpectSession makes a Scratch folder, lays out the session's files with
 * MakeFiles and writes the expanded script, then forks. In the child, StartProgram sets limits,
 * user and environment before exec. The parent waits, then compares expected files, rereads every
 * file that starts with the Pondra header through RewriteFault, and checks file pairs, folder
 * names, log lines and screenshots. When UpdatingGolden holds, golden files and screens are
 * overwritten instead of compared.
 */
#include "support/session_runner.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/png_file.h"
#include "support/golden.h"
#include "support/rewrite_check.h"

namespace pondra::testing {
namespace {

namespace fs = std::filesystem;

// The user nobody: what a session runs as when it must not be root.
constexpr uid_t kOrdinaryUser = 65534;
constexpr gid_t kOrdinaryGroup = 65534;
// A session that has not ended by then hangs; the alarm ends it.
constexpr unsigned kSessionSeconds = 60;

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains the pattern is
  // never scanned again: replacing "a" by "aa" in "a" gives "aa" rather than looping.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The script as the program reads it: {folder} and {scratch} filled in, clear lines
// spelt out.
std::string ExpandScript(const std::string& script, const std::string& folder, const std::string& scratch) {
  // {folder} is filled in before {scratch}.
  std::istringstream lines(Replace(Replace(script, "{folder}", folder), "{scratch}", scratch));
  std::string expanded;
  for (std::string line; std::getline(lines, line);) {
    // Each character after the "clear " prefix becomes one "key Delete" line, so "clear abc"
    // yields three; the characters themselves are only counted. Every emitted line ends in a
    // newline, even a last line that had none.
    if (line.rfind("clear ", 0) == 0) {
      for (std::size_t i = 6; i < line.size(); ++i) expanded += "key Delete\n";
    } else {
      expanded += line + "\n";
    }
  }
  return expanded;
}

std::string Content(const SessionFile& file) {
  // A content starting with '@' names a file under PONDRA_TEST_DATA whose bytes are used instead;
  // any other content, empty included, is the literal file text.
  if (file.content.empty() || file.content.front() != '@') return file.content;
  return FileBytes(std::string(PONDRA_TEST_DATA) + "/" + file.content.substr(1));
}

void MakeFiles(const std::vector<SessionFile>& files, const std::string& folder, bool openToAll) {
  for (const SessionFile& file : files) {
    const fs::path path = fs::path(folder) / file.path;
    // A path ending in '/' is a folder, made with its parents.
    if (!file.path.empty() && file.path.back() == '/') {
      fs::create_directories(path);
      // A folder keeps a mode of its own where the row gives one.
      if (file.mode != SessionFile{}.mode) {
        // The mode is passed to chmod as a raw number.
        chmod(path.c_str(), static_cast<mode_t>(file.mode));
      } else if (openToAll) {
        // Without a mode of its own, a folder is opened to all so that the user nobody can write
        // there when the runner is root.
        fs::permissions(path, fs::perms::all);
      }
      continue;
    }
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << Content(file);
    // Unlike folders, a file always gets the row's mode, the default one included.
    chmod(path.c_str(), static_cast<mode_t>(file.mode));
  }
}

bool RunsAsRoot() { return geteuid() == 0; }

// In the child: becomes what the session asks for and runs the program; never returns.
[[noreturn]] void StartProgram(const Session& session, const std::vector<std::string>& arguments,
                               const std::string& folder, int out, int errors) {
  // The descriptors were opened close-on-exec, but dup2's copies are not, so the program keeps
  // stdout and stderr while the originals close at exec.
  dup2(out, STDOUT_FILENO);
  dup2(errors, STDERR_FILENO);
  // Exit code 125 marks a failed setup and 127 a failed exec; either shows up as an exit code
  // mismatch in ExpectSession.
  if (chdir(folder.c_str()) != 0) _exit(125);
  if (session.fileSizeLimit > 0) {
    // Beyond the limit a write fails with EFBIG instead of ending the process, like a
    // full disk.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(session.fileSizeLimit), static_cast<rlim_t>(session.fileSizeLimit)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(125);
  }
  if (session.unprivileged && RunsAsRoot()) {
    // Groups and group go before the user, since after setuid to nobody the process may no longer
    // change them.
    if (setgroups(0, nullptr) != 0 || setgid(kOrdinaryGroup) != 0 || setuid(kOrdinaryUser) != 0) _exit(125);
  }
  // The user's own options and recovery files are never those of whoever runs the tests.
  setenv("XDG_CONFIG_HOME", (fs::path(folder).parent_path() / "config").c_str(), 1);
  setenv("XDG_STATE_HOME", (fs::path(folder).parent_path() / "state").c_str(), 1);
  for (const auto& [name, value] : session.environment) {
    setenv(name.c_str(), Replace(value, "{folder}", folder).c_str(), 1);
  }
  // The alarm lasts across exec. Its signal ends a hung program, which the parent reports as a
  // session that did not end normally.
  alarm(kSessionSeconds);
  std::vector<char*> argv;
  // execv takes non-const pointers but does not change the strings. argv[0] is the program path
  // itself, since execv does not search PATH.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

// Where the text of a missing log line stands instead, if anywhere: most often the
// expectation has the right text in the wrong place.
std::string SameTextElsewhere(const std::vector<std::string>& logLines, const std::string& wanted) {
  // "text X Y COLOUR TEXT": the text follows the fourth blank.
  std::size_t at = 0;
  // Each search starts one past the last blank. In "text 3 4 7 hello world" the blanks are at 4,
  // 6, 8 and 10, so the text taken is " hello world", blank included. Fewer than four blanks
  // returns nothing.
  for (int blank = 0; blank < 4 && at != std::string::npos; ++blank) at = wanted.find(' ', at + 1);
  if (at == std::string::npos) return {};
  const std::string text = wanted.substr(at);
  std::string found;
  for (const std::string& line : logLines) {
    if (line.ends_with(text)) {
      found += "\n  the text stands at: " + line;
    }
  }
  return found;
}

// Only expected files whose content names a file under sessions/expected are goldens that update
// mode may overwrite.
constexpr std::string_view kGolden = "@sessions/expected/";

void ExpectFile(const SessionFile& file, const std::string& folder) {
  const std::string path = folder + "/" + file.path;
  EXPECT_TRUE(fs::exists(path)) << file.path << " is missing";
  // In update mode a golden-backed file is copied over its golden and not compared; files with
  // literal contents are still compared.
  if (UpdatingGolden() && file.content.rfind(kGolden, 0) == 0) {
    fs::copy_file(path, std::string(PONDRA_TEST_DATA) + "/" + file.content.substr(1),
                  fs::copy_options::overwrite_existing);
    return;
  }
  EXPECT_EQ(FileBytes(path), Content(file)) << file.path;
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  // Only the top level of the folder is listed, sorted so that the comparison does not depend on
  // directory order.
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The first difference of two screens, or nothing when they are equal.
std::string ScreenDifference(const std::string& actual, const std::string& expected) {
  const auto shot = ReadPng(actual);
  const auto golden = ReadPng(expected);
  if (!shot) return "cannot read " + actual;
  if (!golden) return "cannot read " + expected;
  if (shot->width != golden->width || shot->height != golden->height) return "the sizes differ";
  for (std::size_t i = 0; i < shot->pixels.size(); ++i) {
    if (shot->pixels[i] == golden->pixels[i]) continue;
    const auto width = static_cast<std::size_t>(shot->width);
    // Pixels are row after row, so with width 640, index 1285 is (5, 2).
    return "first difference at (" + std::to_string(i % width) + ", " + std::to_string(i / width) + ")";
  }
  return {};
}

// How far a typeset stroke may lie from the schematic one, in pixels.
constexpr int kAlignmentPixels = 2;

bool LitNear(const IndexedImage& image, int x, int y, int distance) {
  // The window is a square of side 2 × distance + 1, clipped to the image. Any non-zero palette
  // index counts as lit.
  for (int row = std::max(0, y - distance); row <= std::min(image.height - 1, y + distance); ++row) {
    for (int column = std::max(0, x - distance); column <= std::min(image.width - 1, x + distance); ++column) {
      if (image.pixels[static_cast<std::size_t>(row * image.width + column)] != 0) return true;
    }
  }
  return false;
}

// Where a typeset preview and its schematic screen first disagree, or nothing.
std::string AlignmentFault(const std::string& schematicPath, const std::string& typesetPath,
                           const std::vector<PixelBox>& labels, int gaps) {
  const auto schematic = ReadPng(schematicPath);
  const auto typeset = ReadPng(typesetPath);
  if (!schematic || !typeset) return "cannot read the screens";
  if (schematic->width != typeset->width || schematic->height != typeset->height) return "the sizes differ";
  // Identical pixels mean the preview never replaced the schematic screen, which is reported
  // before any stroke check.
  if (schematic->pixels == typeset->pixels) return "the preview shows the schematic screen";
  const auto inLabel = [&](int x, int y) {
    return std::any_of(labels.begin(), labels.end(), [&](const PixelBox& box) {
      return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
    });
  };
  const auto at = [](int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; };
  // The check runs both ways. Every schematic ink pixel needs typeset ink within kAlignmentPixels,
  // and every typeset ink pixel needs schematic ink within gaps. Pixels inside label boxes are
  // skipped, because typeset text has other shapes.
  for (int y = 0; y < schematic->height; ++y) {
    for (int x = 0; x < schematic->width; ++x) {
      const auto index = static_cast<std::size_t>(y * schematic->width + x);
      if (inLabel(x, y)) continue;
      if (schematic->pixels[index] != 0 && !LitNear(*typeset, x, y, kAlignmentPixels)) {
        return "no typeset stroke near " + at(x, y);
      }
      if (typeset->pixels[index] != 0 && !LitNear(*schematic, x, y, gaps)) {
        return "a typeset stroke astray at " + at(x, y);
      }
    }
  }
  // Each label box must hold at least one inked typeset pixel.
  for (const PixelBox& box : labels) {
    bool inked = false;
    for (int y = box.top; y <= box.bottom && !inked; ++y) {
      for (int x = box.left; x <= box.right && !inked; ++x) {
        inked = typeset->pixels[static_cast<std::size_t>(y * typeset->width + x)] != 0;
      }
    }
    if (!inked) return "no typeset text from " + at(box.left, box.top) + " to " + at(box.right, box.bottom);
  }
  return {};
}

// The typeset layer's greys in the 16-colour palette: bright ink, and dimmed or faint ink.
constexpr std::uint8_t kLayerInk = 7;
constexpr std::uint8_t kLayerFaintInk = 8;

// Where the box of the screenshot disagrees with what it should hold of the layer.
std::string LayerInkFault(const std::string& path, const LayerInk& expected) {
  const auto screen = ReadPng(path);
  if (!screen) return "cannot read " + path;
  const PixelBox& box = expected.box;
  if (box.left < 0 || box.top < 0 || box.right >= screen->width || box.bottom >= screen->height) return "box off screen";
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      const std::uint8_t colour = screen->pixels[static_cast<std::size_t>(y * screen->width + x)];
      // Where ink is expected, the first bright-ink pixel passes, and faint ink alone does not
      // count. Where none is expected, bright or faint ink anywhere in the box fails.
      if (expected.inked && colour == kLayerInk) return {};
      if (!expected.inked && (colour == kLayerInk || colour == kLayerFaintInk)) {
        return "layer ink at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  return expected.inked ? "no layer ink in the box" : "";
}

void ExpectScreen(const std::string& actual, const std::string& golden) {
  const std::string expected = std::string(PONDRA_TEST_DATA) + "/sessions/expected/" + golden;
  // In update mode the shot replaces the golden and nothing is compared.
  if (UpdatingGolden()) {
    fs::copy_file(actual, expected, fs::copy_options::overwrite_existing);
    return;
  }
  EXPECT_EQ(ScreenDifference(actual, expected), "") << actual << " against " << golden;
}

class Scratch {
 public:
  Scratch() {
    char name[] = "/tmp/pondra_session_XXXXXX";
    // mkdtemp fills in the XXXXXX in place. On failure base_ stays empty, which ExpectSession
    // reports as a failure.
    if (mkdtemp(name) != nullptr) base_ = name;
  }
  // PONDRA_KEEP_SCRATCH keeps the screenshots and files of the sessions, to look at.
  ~Scratch() {
    if (base_.empty() || std::getenv("PONDRA_KEEP_SCRATCH") != nullptr) return;
    std::error_code ignored;
    // Files a session left without any permission go too.
    for (const auto& entry : fs::recursive_directory_iterator(base_, ignored)) {
      // Owner permissions are added to each entry before the iterator descends into it, so
      // remove_all can enter and delete what a session locked. Errors are ignored throughout.
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(base_, ignored);
  }
  const std::string& base() const { return base_; }

 private:
  std::string base_;
};

// What one run gave.
struct SessionRun {
  // Stays -1 unless the child exits normally.
  int exitCode = -1;
  std::string folder{};
  std::string errors{};
  std::string log{};
};

}  // namespace

// GoogleTest prints a session parameter by its name alone.
void PrintTo(const Session& session, std::ostream* out) { *out << session.name; }

std::string TestNameOf(const Session& session) {
  std::string name;
  // GoogleTest parameter names allow only letters, digits and underscores, so "open, save" becomes
  // "open__save". The same name names the fuzzer seed file.
  for (const char c : session.name) name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  return name;
}

std::string FileBytes(const std::string& path) {
  // A missing file yields an empty string, which the sameFiles check relies on.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

void ExpectSession(const Session& session) {
  SCOPED_TRACE(session.name);
  SessionRun run;
  const Scratch scratch;
  if (scratch.base().empty()) {
    ADD_FAILURE() << "no scratch folder";
    return;
  }
  const std::string& base = scratch.base();
  run.folder = base + "/work";
  // When the runner is root and the child becomes nobody, the scratch base and work folder must be
  // open to all.
  const bool openToAll = session.unprivileged && RunsAsRoot();
  fs::create_directory(run.folder);
  if (openToAll) {
    fs::permissions(base, fs::perms::all);
    fs::permissions(run.folder, fs::perms::all);
  }
  MakeFiles(session.files, run.folder, openToAll);
  // The script, log, output and screenshots live in the scratch base, outside the work folder, so
  // the checks on the work folder's names and files never see them.
  std::ofstream(base + "/script.txt", std::ios::binary) << ExpandScript(session.script, run.folder, base);
  // The scripts seed the session fuzzer, which runs them in a working folder of its own.
  if (const char* seeds = std::getenv("PONDRA_SESSION_SCRIPTS"); seeds != nullptr) {
    std::ofstream(std::string(seeds) + "/" + TestNameOf(session) + ".txt", std::ios::binary)
        << ExpandScript(session.script, ".", ".");
  }

  std::vector<std::string> arguments = {PONDRA_PROGRAM, "--headless", "--script", base + "/script.txt", "--log",
                                        base + "/log.txt"};
  if (!session.screenshot.empty()) {
    arguments.push_back("--screenshot");
    arguments.push_back(base + "/end.png");
  }
  // The session's own arguments follow the runner's.
  arguments.insert(arguments.end(), session.arguments.begin(), session.arguments.end());
  const int out = open((base + "/out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int errors = open((base + "/errors.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const pid_t child = fork();
  if (child == 0) StartProgram(session, arguments, run.folder, out, errors);
  // The parent closes its copies so that only the child holds the output files.
  close(out);
  close(errors);
  int status = 0;
  waitpid(child, &status, 0);
  run.errors = FileBytes(base + "/errors.txt");
  run.log = FileBytes(base + "/log.txt");
  // This covers the alarm after kSessionSeconds; the captured stderr is shown with the signal.
  if (!WIFEXITED(status)) {
    ADD_FAILURE() << "the session did not end normally (signal " << WTERMSIG(status) << "); stderr: " << run.errors;
    return;
  }
  run.exitCode = WEXITSTATUS(status);
  EXPECT_EQ(run.exitCode, session.exitCode) << "stderr: " << run.errors;
  // Every change of every session went through the history.
  EXPECT_EQ(run.errors.find("undo history fault"), std::string::npos) << run.errors;

  for (const SessionFile& file : session.expected) ExpectFile(file, run.folder);
  // Pondra reads back every file it writes, whatever the session did to the picture.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(run.folder, fs::directory_options::skip_permission_denied)) {
    if (!entry.is_regular_file()) continue;
    const std::string bytes = FileBytes(entry.path().string());
    if (!bytes.starts_with(kPondraHeader)) continue;
    const std::optional<std::string> fault = RewriteFault(bytes);
    EXPECT_FALSE(fault.has_value()) << entry.path().string() << ": " << fault.value_or("");
  }
  for (const auto& [first, second] : session.sameFiles) {
    const std::string bytes = FileBytes(run.folder + "/" + first);
    EXPECT_FALSE(bytes.empty()) << first << " is missing or empty";
    EXPECT_EQ(FileBytes(run.folder + "/" + second), bytes) << second << " against " << first;
  }
  for (const auto& [first, second] : session.differentFiles) {
    EXPECT_NE(FileBytes(run.folder + "/" + second), FileBytes(run.folder + "/" + first)) << second << " against " << first;
  }
  if (!session.names.empty()) {
    EXPECT_EQ(Names(run.folder), session.names);
  }
  std::istringstream logged(run.log);
  std::vector<std::string> logLines;
  for (std::string line; std::getline(logged, line);) logLines.push_back(line);
  for (const std::string& line : session.logLines) {
    const std::string wanted = Replace(line, "{folder}", run.folder);
    // A wanted line must equal a whole log line once {folder} is filled in; otherwise the failure
    // shows where its text stands instead.
    if (std::find(logLines.begin(), logLines.end(), wanted) != logLines.end()) continue;
    ADD_FAILURE() << "the log lacks: " << wanted << SameTextElsewhere(logLines, wanted);
  }
  for (const std::string& text : session.logLacks) {
    for (const std::string& line : logLines) {
      // A lacked text fails against any log line that ends with it.
      EXPECT_FALSE(line.ends_with(text)) << "the log shows: " << line;
    }
  }
  if (!session.screenshot.empty()) ExpectScreen(base + "/end.png", session.screenshot);
  for (const auto& [shot, golden] : session.goldenScreens) ExpectScreen(base + "/" + shot, golden);
  for (const auto& [first, second] : session.sameScreens) {
    // Both screens come from this run, under the scratch base; neither is a golden.
    EXPECT_EQ(ScreenDifference(base + "/" + second, base + "/" + first), "") << second << " against " << first;
  }
  for (const LayerInk& ink : session.layerInk) {
    EXPECT_EQ(LayerInkFault(base + "/" + ink.screen, ink), "") << ink.screen;
  }
  for (const AlignedScreens& screens : session.alignedScreens) {
    const std::string fault =
        AlignmentFault(base + "/" + screens.schematic, base + "/" + screens.typeset, screens.labels, screens.gaps);
    EXPECT_EQ(fault, "") << screens.typeset << " against " << screens.schematic;
  }
}

}  // namespace pondra::testing
