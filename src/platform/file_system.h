#pragma once
// Files on a POSIX system, in the terms the editor uses: status results instead of
// failure stops, attribute bytes, find-first/next over a wildcard pattern, and
// directory/base/suffix splitting. Paths use '/' and are never cut to a fixed length.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace pondra {

// Attribute bits of a directory entry.
inline constexpr unsigned kReadOnlyAttribute = 0x01;  // the user cannot write it, or nobody may
inline constexpr unsigned kHiddenAttribute = 0x02;    // its name starts with a dot
inline constexpr unsigned kSystemAttribute = 0x04;    // never set here
inline constexpr unsigned kDirectoryAttribute = 0x10;
inline constexpr unsigned kArchiveAttribute = 0x20;   // every regular file
inline constexpr unsigned kAnyFileAttributes = 0x3F;

struct DirectoryEntry {
  std::string name;  // the name alone, without the directory
  unsigned attributes = 0;
  std::uint64_t size = 0;
};

// The attributes of an existing file or directory; nothing when it cannot be read.
std::optional<unsigned> ReadAttributes(const std::string& path);

// Find-first/next. The pattern's last component may hold '*' and '?' (case as the
// host; "*.*" matches every name, with or without a dot); the rest names the directory
// (the current one when there is none). An entry is found when each of its hidden,
// system and directory attributes is in the mask; plain files are always found. The
// entries come sorted byte-wise by name, "." and ".." included where the directory has
// them, so listings and batch runs are reproducible.
class DirectorySearch {
 public:
  std::optional<DirectoryEntry> First(const std::string& pattern, unsigned attributeMask);
  std::optional<DirectoryEntry> Next();

 private:
  std::vector<DirectoryEntry> entries_;
  std::size_t next_ = 0;
};

// Whether name matches a pattern of '*' (any run of characters) and '?' (one
// character); "*.*" also matches names without a dot.
bool MatchesWildcard(std::string_view pattern, std::string_view name);
// Whether a name holds '*' or '?', which makes it a pattern.
bool HasWildcard(std::string_view name);

// The longest path the system takes (PATH_MAX less its terminating zero): names are
// edited up to it, never cut shorter, for a cut name would read or write another file.
inline constexpr std::size_t kLongestPath = 4095;

struct PathParts {
  std::string directory;  // up to and including the last '/', or empty
  std::string base;       // the name without its suffix
  std::string suffix;     // from the last '.' of the name on, or empty
};
PathParts SplitPath(std::string_view path);

// The absolute path of a name against the current directory, with "." and ".."
// components resolved textually (the file need not exist). A trailing '/' is kept.
std::string ExpandPath(std::string_view name);

// The full path of the running program; empty when the system does not tell it.
std::string ProgramPath();

// Whether the file exists and the user cannot write it, or nobody may.
bool IsReadOnly(const std::string& path);
// Whether the path names a regular file that opens for reading.
bool CanOpenForReading(const std::string& path);
// Whether a file can be written under the name: it is there and not read-only, or it is
// not there and its folder takes new files.
bool CanWriteFile(const std::string& path);
// Makes the folder and every missing folder above it.
Result CreateFolders(const std::string& folder);
// The same, and the folder itself made the user's alone (0700), whatever it was.
Result CreatePrivateFolders(const std::string& folder);

Result DeleteFile(const std::string& path);
// Gives a file another name in the same file system, replacing nothing that is there.
Result MoveFile(const std::string& from, const std::string& to);
// When a file was last written, in seconds since 1970; nothing when it is not there.
std::optional<std::int64_t> ModifiedAt(const std::string& path);
// A name that no other run of the program on this machine has at the same time.
std::string RunName();
// A second name for an existing file (a hard link), so that a copy survives when the
// first name is replaced; the file behind a symbolic link is linked.
Result LinkFile(const std::string& existing, const std::string& name);

// A regular file read a block at a time, so that a file of any size is never held whole.
class BlockReader {
 public:
  BlockReader() = default;
  BlockReader(BlockReader&& other) noexcept;
  BlockReader& operator=(BlockReader&& other) noexcept;
  ~BlockReader();

  // A pipe, a device or a folder is refused.
  Result Open(const std::string& path);
  // The next block of the file into block; false at the end of the file or after a
  // failed read, which status() then tells.
  bool ReadBlock(std::string& block);
  const Result& status() const { return status_; }

 private:
  int descriptor_ = -1;
  std::string path_;
  Result status_;
};

// A text file read line by line; LF, CR LF and CR all end a line.
class TextFileReader {
 public:
  Result Open(const std::string& path);
  // The next line without its end; nothing at the end of the file.
  std::optional<std::string> ReadLine();
  bool AtEnd() const;

 private:
  std::string content_;
  std::size_t position_ = 0;
  bool open_ = false;
};

// A text file written whole or not at all: the text goes to a temporary file beside the
// target, which replaces the target only when Commit succeeds. Lines end with CR LF. A
// read-only target is never replaced: Create fails.
class TextFileWriter {
 public:
  TextFileWriter() = default;
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;
  ~TextFileWriter();  // abandons an uncommitted file, leaving the target as it was

  // With userOnly the file is the user's alone (0600) whatever the umask or the file it
  // replaces; otherwise it keeps the permissions of the file it replaces.
  Result Create(const std::string& path, bool userOnly = false);
  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});
  // Writes everything out and puts the file in place.
  Result Commit();

 private:
  std::string path_;
  std::string temporary_;
  int descriptor_ = -1;
  std::string buffer_;
  Result status_;  // the first failure; nothing is written after it
};

// A binary file of one record. Reading returns the file's bytes (the caller checks the
// size); writing replaces the file whole or not at all, and never a read-only one.
// Only regular files are read, here and by TextFileReader.
Result ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& bytes);
Result WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace pondra
