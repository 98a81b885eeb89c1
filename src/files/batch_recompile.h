#pragma once
// Rewriting many pictures from the command line, for users who regenerate them from a
// Makefile: pondra --recompile [--options FILE] [--mode emtex|latex|pict2e] PATTERN...

#include <iosfwd>
#include <string>
#include <vector>

namespace pondra {

// The arguments after --recompile. Each file is loaded as Recompile loads it (only
// \unitlength, \special and \linethickness from its header) and written with the
// current settings, in the output mode --mode names if it is given; an existing backup
// file is kept. Returns 0 when every file was
// rewritten, 1 when any failed or a pattern matched nothing, 2 for a usage error.
int RunBatchRecompile(const std::vector<std::string>& arguments, const std::string& programPath, std::ostream& out,
                      std::ostream& errors);

// The usage lines of the batch command.
const char* BatchRecompileUsage();

}  // namespace pondra
