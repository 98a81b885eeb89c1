/*
 * Lists a folder and lets the user walk it in a paged menu to pick a file. ReadListing reads the
 * whole folder once, keeping its folders and then the entries with the archive attribute whose
 * names match the pattern's name part. MatchingFiles searches with the pattern itself and prefixes
 * the pattern's folder to each name. ChooseFromListing rereads the listing only when a folder is
 * chosen, pages through it ten names at a time between two arrow rows, and shortens each name to
 * the menu's width.
 */
#include "files/file_listing.h"

#include <algorithm>

#include "editor/editor.h"
#include "screen/menus.h"
#include "screen/screen_layout.h"

namespace pondra {
namespace {

constexpr int kPageNames = 10;
// The rows that page, in the font's arrow characters.
const std::string kUpRow(12, '\x18');
const std::string kDownRow(12, '\x19');

// The folder above one that ends with '/', keeping its final '/'; the root stays.
std::string ParentFolder(const std::string& folder) {
  // Fewer than two characters ("/" or "") stays as it is. The search starts before the final '/':
  // "a/b/" finds the slash at 1 and gives "a/", while "b/" has no earlier slash and is returned
  // unchanged.
  if (folder.size() < 2) return folder;
  const std::size_t slash = folder.rfind('/', folder.size() - 2);
  return slash == std::string::npos ? folder : folder.substr(0, slash + 1);
}

// The regular files that match, hidden ones not: a pipe or a device chosen or
// recompiled would hold the program in the load.
std::vector<DirectoryEntry> RegularFiles(const std::string& pattern) {
  std::vector<DirectoryEntry> files;
  DirectorySearch search;
  // Only entries carrying the archive attribute are kept.
  for (auto entry = search.First(pattern, kReadOnlyAttribute | kArchiveAttribute); entry; entry = search.Next()) {
    if ((entry->attributes & kArchiveAttribute) != 0) files.push_back(*entry);
  }
  return files;
}

// Whole characters a menu row shows after its one-pixel indent.
std::size_t MenuRowWidth(Editor& editor) {
  Raster& screen = editor.platform.Graphics();
  SelectMenuViewport(screen, editor.layout);
  const Viewport& menu = screen.GetViewport();
  // Selecting the menu viewport is a side effect of this call. Its width over the character cell,
  // clamped to 1..kMenuLabelLength: 100 pixels with an 8-pixel cell gives 12.
  const int characters = (menu.x2 - menu.x1) / Raster::kCharSize;
  return static_cast<std::size_t>(std::clamp(characters, 1, static_cast<int>(kMenuLabelLength)));
}

}  // namespace

std::vector<DirectoryEntry> ReadListing(const std::string& pattern) {
  const PathParts parts = SplitPath(pattern);
  const std::string names = parts.base + parts.suffix;
  // One reading of the folder: its folders, then the regular files that match.
  std::vector<DirectoryEntry> listing;
  std::vector<DirectoryEntry> files;
  DirectorySearch search;
  const unsigned wanted = kDirectoryAttribute | kReadOnlyAttribute | kArchiveAttribute;
  // The search reads every entry ("*.*") so that folders are found whatever the name pattern;
  // files are then matched by MatchesWildcard against the name part alone.
  for (auto entry = search.First(parts.directory + "*.*", wanted); entry; entry = search.Next()) {
    if ((entry->attributes & kDirectoryAttribute) != 0) {
      listing.push_back(*entry);
    } else if ((entry->attributes & kArchiveAttribute) != 0 && MatchesWildcard(names, entry->name)) {
      files.push_back(*entry);
    }
  }
  listing.insert(listing.end(), files.begin(), files.end());
  return listing;
}

std::vector<std::string> MatchingFiles(const std::string& pattern) {
  const std::string folder = SplitPath(pattern).directory;
  std::vector<std::string> files;
  for (const DirectoryEntry& entry : RegularFiles(pattern)) files.push_back(folder + entry.name);
  return files;
}

std::string ShortenedName(std::string_view name, std::size_t width) {
  if (name.size() <= width) return std::string(name);
  // Below width 3 the name is simply cut. Otherwise the tail is at most 5 and the head takes the
  // rest less the '~': at width 12 the tail is min(5, 11/2) = 5 and the head 6, and at width 5 it
  // is "ab~xy".
  if (width < 3) return std::string(name.substr(0, width));
  const std::size_t tail = std::min<std::size_t>(5, (width - 1) / 2);
  const std::size_t head = width - 1 - tail;
  return std::string(name.substr(0, head)) + '~' + std::string(name.substr(name.size() - tail));
}

std::string ChooseFromListing(Editor& editor, const std::string& pattern) {
  if (!HasWildcard(pattern)) return pattern;
  const PathParts parts = SplitPath(pattern);
  const std::string names = parts.base + parts.suffix;
  const std::size_t rowWidth = MenuRowWidth(editor);
  std::string folder = parts.directory;
  // The selection carries over pages and folders, clamped to the rows of the next menu.
  int selection = 1;
  for (;;) {
    const std::string listed = folder + names;
    const std::vector<DirectoryEntry> listing = ReadListing(listed);
    const int count = static_cast<int>(listing.size());
    int top = 1;  // the first name of the page, counted from 1
    // Paging reuses the same listing; only choosing a folder leaves this loop and rereads.
    for (bool folderChanged = false; !folderChanged;) {
      const int shown = std::clamp(count - top + 1, 0, kPageNames);
      const int rows = shown + 2;
      std::vector<std::string> names;
      for (int i = 0; i < shown; ++i) {
        names.push_back(ShortenedName(listing[static_cast<std::size_t>(top - 1 + i)].name, rowWidth));
      }
      std::vector<std::string_view> labels{kUpRow};
      labels.insert(labels.end(), names.begin(), names.end());
      labels.push_back(kDownRow);
      selection = ShowMenu(editor, listed, labels, std::min(selection, rows));
      if (selection == 0) return {};
      if (selection == rows) {
        // Past the end it stops at the last full page: with 23 entries, top 21 + 10 = 31 ≥ 23
        // gives max(14, 1) = 14, so entries 14 to 23 are shown.
        top += kPageNames;
        if (top >= count) top = std::max(count - kPageNames + 1, 1);
      } else if (selection == 1) {
        // Within the first eleven names, paging up returns to the top.
        top = top <= kPageNames + 1 ? 1 : top - kPageNames;
      } else {
        // Row 2 holds the page's first name, hence top - 1 + selection - 2.
        const DirectoryEntry& entry = listing[static_cast<std::size_t>(top - 1 + selection - 2)];
        if ((entry.attributes & kDirectoryAttribute) == 0) return folder + entry.name;
        // Choosing "." keeps the same listing and page.
        if (entry.name == ".") continue;
        folder = entry.name == ".." ? ParentFolder(folder) : folder + entry.name + "/";
        folderChanged = true;
      }
    }
  }
}

}  // namespace pondra
