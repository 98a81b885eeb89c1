/*
 * Runs the command-line recompile. It reads --options, --mode and the patterns, loads the settings
 * once, then expands each pattern and rewrites every file it yields with those settings and the
 * same read request. Usage errors return before any file is touched. After that every file is
 * tried even when an earlier one failed, and the status only moves from all-rewritten to
 * some-failed.
 */
#include "files/batch_recompile.h"

#include <optional>
#include <ostream>

#include "files/file_listing.h"
#include "latex/picture_rewrite.h"
#include "options/options_file.h"
#include "options/output_mode.h"
#include "platform/file_system.h"

namespace pondra {
namespace {

constexpr int kAllRewritten = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageError = 2;

// A plain name is itself, so that a missing file is reported by name.
std::vector<std::string> Expand(const std::string& pattern) {
  const PathParts parts = SplitPath(pattern);
  // Only the name part is tested for wildcards, so a '*' or '?' in the folder part still leaves
  // the pattern a plain name.
  if (!HasWildcard(parts.base + parts.suffix)) return {pattern};
  return MatchingFiles(pattern);
}

// Rewrites one file from the batch's settings and says how it went. On failure the
// file is left as it was.
bool Rewrite(const std::string& path, const Settings& settings, const ReadRequest& request, std::ostream& out,
             std::ostream& errors) {
  const RewriteOutcome outcome = RewritePictureFile(path, settings, request, RewriteSteps{});
  // The stages are reported in order (opening, scanning, writing), and only the first that failed;
  // success rests on the written flag alone.
  if (!outcome.opened) {
    errors << "pondra: " << outcome.opened.message() << '\n';
  } else if (outcome.scanError) {
    errors << ScanErrorReport(*outcome.scanError, ExpandPath(path));
  } else if (!outcome.written) {
    errors << "pondra: " << outcome.write.message() << '\n';
  } else {
    out << path << '\n';
  }
  return outcome.written;
}

}  // namespace

const char* BatchRecompileUsage() {
  return "       pondra --recompile [--options FILE] [--mode emtex|latex|pict2e|keep]\n"
         "              PATTERN...\n";
}

int RunBatchRecompile(const std::vector<std::string>& arguments, const std::string& programPath, std::ostream& out,
                      std::ostream& errors) {
  std::string optionsFile;
  std::optional<OutputMode> mode;
  ReadRequest request{.recompile = true};
  std::vector<std::string> patterns;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // The value is checked for before it is taken, so --options or --mode as the last argument is
    // a usage error instead of a read past the end.
    const bool named = arguments[i] == "--options" || arguments[i] == "--mode";
    if (named && i + 1 >= arguments.size()) {
      errors << "pondra: " << arguments[i] << " needs a value\n";
      return kUsageError;
    }
    if (arguments[i] == "--options") {
      optionsFile = arguments[++i];
    } else if (arguments[i] == "--mode") {
      const std::string& name = arguments[++i];
      // keep: each file in the mode its header names or its commands call for.
      request.ownMode = name == "keep";
      mode = ParseOutputMode(name);
      if (!mode && !request.ownMode) {
        errors << "pondra: --mode takes emtex, latex, pict2e or keep, not " << name << '\n';
        return kUsageError;
      }
    } else {
      // Anything else, an unknown option beginning with '-' included, is taken as a pattern.
      patterns.push_back(arguments[i]);
    }
  }
  if (patterns.empty()) {
    errors << "pondra: --recompile needs at least one file name or pattern\nusage:\n" << BatchRecompileUsage();
    return kUsageError;
  }
  Settings settings;
  if (optionsFile.empty()) {
    LoadOptionsAtStart(OptionsPlacesOf(programPath), settings, CanWriteFile);
  } else if (const Result read = ReadOptionsFile(optionsFile, settings); !read) {
    errors << "pondra: " << read.message() << '\n';
    return kUsageError;
  }
  // The mode given replaces the new-picture mode the options file set.
  if (mode) settings.NewPicture.Mode = *mode;
  int result = kAllRewritten;
  for (const std::string& pattern : patterns) {
    const std::vector<std::string> files = Expand(pattern);
    // A pattern that matches nothing fails the run, but the later patterns are still rewritten.
    if (files.empty()) {
      errors << "pondra: no file matches " << pattern << '\n';
      result = kSomeFailed;
    }
    for (const std::string& file : files) {
      if (!Rewrite(file, settings, request, out, errors)) result = kSomeFailed;
    }
  }
  return result;
}

}  // namespace pondra
