#pragma once
// Whole headless sessions of the program as rows of a table: the files a session starts
// with, its command line and script, and what it must leave behind (files, lines of the
// text log, the final screen). One runner executes any row.
//
// Beside the script language of headless runs, a script may use things of the runner's
// own, because the folder of a session is made anew for every run:
//   {folder}      the session's folder, an absolute path without a final '/';
//   {scratch}     a folder beside it for screenshots taken on the way, which the
//                 folder's listing does not show;
//   clear TEXT    as many Delete keys as TEXT (with {folder} replaced) has characters:
//                 the file-name prompt starts on the first character of its proposal,
//                 so this empties a field that proposes TEXT.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace pondra::testing {

struct SessionFile {
  std::string path{};     // in the session's folder; a final '/' makes a folder
  std::string content{};  // the bytes, or "@" and a path under tests/ for a fixture's;
                          // expected files under sessions/expected/ are rewritten with
                          // PONDRA_UPDATE_GOLDEN=1, like the screenshots
  unsigned mode = 0644;  // a folder's where another is given
};

// A rectangle of screen pixels, its edges included.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A schematic screen and the typeset preview shown over it, both taken in {scratch}: the
// two differ, every lit pixel of the schematic lies within two pixels of a lit pixel of
// the preview, and every lit pixel of the preview within `gaps` pixels of a lit one of
// the schematic (whose curves are dotted), but in the label boxes, where a marker stands
// for a text: each of those must hold typeset ink.
struct AlignedScreens {
  std::string schematic{};
  std::string typeset{};
  std::vector<PixelBox> labels{};
  int gaps = 2;
};

// A screenshot taken in {scratch} and a box of it that holds the typeset layer's ink (the
// palette's light grey, its bright ink), or, with `inked` false, none of the layer's greys.
struct LayerInk {
  std::string screen{};
  PixelBox box{};
  bool inked = true;
};

struct Session {
  std::string name{};
  std::vector<std::string> arguments{};  // after --headless and the runner's own options
  std::vector<SessionFile> files{};      // made before the run
  // Set for the program besides the runner's own ({folder} replaced in the values).
  std::vector<std::pair<std::string, std::string>> environment{};
  std::string script{};
  int exitCode = 0;
  std::vector<SessionFile> expected{};  // files the folder must hold afterwards (their mode is not compared)
  std::vector<std::string> names{};     // if given, every name the folder holds afterwards, sorted
  // Pairs of files the run left in the folder that must be equal, byte for byte, and
  // pairs that must differ.
  std::vector<std::pair<std::string, std::string>> sameFiles{};
  std::vector<std::pair<std::string, std::string>> differentFiles{};
  std::vector<std::string> logLines{};  // lines the text log (UTF-8) must hold, {folder} replaced
  std::vector<std::string> logLacks{};  // texts no line of the log may show
  std::string screenshot{};             // compared with tests/sessions/expected/ at the end
  // Pairs of screenshots the script took in {scratch} that must be equal, pixel for pixel.
  std::vector<std::pair<std::string, std::string>> sameScreens{};
  // Screenshots the script took in {scratch}, each with its golden in tests/sessions/expected/.
  std::vector<std::pair<std::string, std::string>> goldenScreens{};
  std::vector<AlignedScreens> alignedScreens{};
  std::vector<LayerInk> layerInk{};
  bool unprivileged = false;          // run as an ordinary user, where the test runs as root
  long fileSizeLimit = 0;             // bytes any file written may reach; 0: no limit
};

void PrintTo(const Session& session, std::ostream* out);
// The session's name as a test's name: letters and digits, the rest '_'.
std::string TestNameOf(const Session& session);

// Runs the session in a fresh folder and checks everything the row expects.
void ExpectSession(const Session& session);

// The bytes of a file; empty when it cannot be read.
std::string FileBytes(const std::string& path);

}  // namespace pondra::testing
