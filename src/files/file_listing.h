#pragma once
// Choosing a file from a paged menu of the folders and the files that match a pattern,
// walking through folders on the way.

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace pondra {

struct Editor;

// The folders of the pattern's folder ("." and ".." included, hidden ones not), then the
// regular files that match it (hidden ones not), each group sorted byte-wise.
std::vector<DirectoryEntry> ReadListing(const std::string& pattern);

// The regular files a pattern names, sorted byte-wise, with the pattern's folder: the
// files Recompile rewrites. Hidden files are not found.
std::vector<std::string> MatchingFiles(const std::string& pattern);

// A name as a menu row of the given width in characters: a longer one keeps its start
// and its end, joined by '~', so that names differing only in their last letters or
// their suffix stay apart.
std::string ShortenedName(std::string_view name, std::size_t width);

// A pattern without '*' or '?' is returned at once. Otherwise the listing is shown ten
// names a page between a row of up-arrows and a row of down-arrows, which page; a
// folder chosen is listed in turn with the same name pattern, ".." lists the parent.
// Returns the folder and name of the file chosen, whole, or the empty string on Esc.
std::string ChooseFromListing(Editor& editor, const std::string& pattern);

}  // namespace pondra
