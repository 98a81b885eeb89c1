/*
 * Tests for the file-system layer: wildcard matching, splitting and expanding paths, directory
 * searches filtered by attribute masks, line reading, and writers that replace a target whole or
 * leave it alone. Each test works in a TempDirectory of its own. It sets up files with raw
 * standard-library writes, acts through the layer, then reads bytes and listings back raw, so the
 * layer is checked against the disk itself. Tests that change the current directory or the umask
 * restore it before their checks. One test forks to run a check as an ordinary user.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace pondra;

namespace {

// A fresh directory under /tmp, removed with everything in it when the test ends.
class TempDirectory {
 public:
  // mkdtemp replaces the XXXXXX with a unique name and creates the directory. On failure path_
  // stays empty, and every test asserts on that before it uses the directory.
  TempDirectory() {
    char name[] = "/tmp/pondra_fs_XXXXXX";
    if (mkdtemp(name) != nullptr) path_ = name;
  }
  // An empty path means nothing was made, so nothing is removed. remove_all takes the whole tree,
  // including files whose modes were changed, because removal depends on the directory's
  // permissions.
  ~TempDirectory() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  const std::string& path() const { return path_; }
  // Joins with a plain slash and no normalizing, so a name with its own slashes, such as
  // "missing/out.tex", gives a nested path.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Binary mode keeps "\r\n" exactly as given. The temporary stream truncates any old content, and
// it is flushed and closed at the end of the statement.
void WriteRaw(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// A file that cannot be opened yields no characters, so it reads as an empty string.
std::string ReadRaw(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// directory_iterator gives no fixed order and leaves out "." and "..", so the sorted list can be
// compared directly. A one-name or empty listing shows that no temporary file was left behind.
std::vector<std::string> Listing(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(MatchesWildcard, Table) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // Matching is case-sensitive. "?" takes exactly one character and "*" takes any number, none
  // included. The last case has 56 letters and no "b", so a matcher that backtracks over every
  // split of the stars would take far too long.
  const Case cases[] = {
      {"*.*", "README", true},  // the catch-all needs no dot in the name
      {"*.*", "a.b.c", true},
      {"*.*x", "README", false},  // only the exact "*.*" is special
      {"*.tex", "pic.tex", true},
      {"*.tex", "pic.TEX", false},
      {"*.tex", "pic.tex.bak", false},
      {"?.tex", "a.tex", true},
      {"?.tex", "ab.tex", false},
      {"?.tex", ".tex", false},
      {"?", "", false},
      {"*", "", true},
      {"", "", true},
      {"", "a", false},
      {"**", "x", true},
      {"a*b*c", "axxbyyc", true},
      {"a*b*c", "axxbyyc!", false},
      {"*a", "aba", true},  // the star must retry after an early partial match
      {"a*a", "a", false},
      {"*?*?", "ab", true},
      // Exponential backtracking would never finish this one.
      {"*a*a*a*a*a*a*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
  }
}

TEST(SplitPath, Table) {
  struct Case {
    const char* path;
    const char* directory;
    const char* base;
    const char* suffix;
  };
  // The directory runs up to and including the last slash. The suffix starts at the last dot of
  // the base, but a leading dot alone does not start one. So ".profile" has none, ".profile.bak"
  // has ".bak", and "." and ".." have none. A trailing dot is a suffix of its own.
  const Case cases[] = {
      {"pictures/sub/figure.tex", "pictures/sub/", "figure", ".tex"},
      {"/a.b.c", "/", "a.b", ".c"},
      {"dir.d/Makefile", "dir.d/", "Makefile", ""},  // a dot in the directory is no suffix
      {".profile", "", ".profile", ""},
      {"home/.profile.bak", "home/", ".profile", ".bak"},
      {"..", "", "..", ""},
      {"a/.", "a/", ".", ""},
      {"name.", "", "name", "."},
      {"dir/", "dir/", "", ""},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    const PathParts parts = SplitPath(c.path);
    EXPECT_EQ(parts.directory, c.directory) << c.path;
    EXPECT_EQ(parts.base, c.base) << c.path;
    EXPECT_EQ(parts.suffix, c.suffix) << c.path;
  }
}

// Relative names are resolved against the current directory, and "." and ".." are folded as text,
// so "missing/dir/" need not exist. ".." never climbs above "/", doubled slashes collapse, and a
// trailing slash is kept.
TEST(ExpandPath, ResolvesDotsTextuallyAgainstTheCurrentDirectory) {
  TempDirectory temp;
  ASSERT_FALSE(temp.path().empty());
  const std::string before = std::filesystem::current_path().string();
  ASSERT_EQ(chdir(temp.path().c_str()), 0);
  // Read after chdir because getcwd gives the resolved directory. It can differ from the mkdtemp
  // name when /tmp is itself a link.
  const std::string here = std::filesystem::current_path().string();
  struct Case {
    const char* name;
    std::string expanded;
  };
  const Case cases[] = {
      {"a/b.tex", here + "/a/b.tex"},
      {"./a/./b/../c", here + "/a/c"},
      {"", here},
      {".", here},
      {"missing/dir/", here + "/missing/dir/"},
      {"../../../../../../../../../../x", "/x"},
      {"/a/../../b/", "/b/"},
      {"//a//b", "/a/b"},
      {"/..", "/"},
      {"/", "/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExpandPath(c.name), c.expanded) << '"' << c.name << '"';
  }
  // Restored even when cases fail, since EXPECT_EQ does not leave the test.
  ASSERT_EQ(chdir(before.c_str()), 0);
}

// The running test binary itself: an absolute path to a regular file.
TEST(ProgramPath, NamesThisRegularFile) {
  const std::string path = ProgramPath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
}

// Each test starts with b.txt (5 bytes), an empty a.txt, Zed, .hidden, and the directories sub and
// .cache.
class DirectorySearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(temp_.path().empty());
    WriteRaw(temp_ / "b.txt", "hello");
    WriteRaw(temp_ / "a.txt", "");
    WriteRaw(temp_ / "Zed", "");
    WriteRaw(temp_ / ".hidden", "");
    std::filesystem::create_directory(temp_ / "sub");
    std::filesystem::create_directory(temp_ / ".cache");
  }

  // Walks First then Next until nothing is left. One more Next must still give nothing.
  std::vector<std::string> Names(const std::string& pattern, unsigned mask) {
    std::vector<std::string> names;
    DirectorySearch search;
    for (auto entry = search.First(pattern, mask); entry; entry = search.Next()) names.push_back(entry->name);
    EXPECT_FALSE(search.Next()) << "a search stays exhausted";
    return names;
  }

  TempDirectory temp_;
};

TEST_F(DirectorySearchTest, FiltersByPatternAndMaskAndSortsByteWise) {
  struct Case {
    const char* pattern;
    unsigned mask;
    std::vector<std::string> names;
  };
  // Mask 0 gives only visible ordinary files. The directory bit adds directories, "." and ".."
  // among them, and the hidden bit adds names that begin with a dot. The sort is by bytes, so "."
  // and "Zed" come before lowercase names. "s*" with mask 0 is empty because sub is a directory.
  const Case cases[] = {
      {"*.*", 0, {"Zed", "a.txt", "b.txt"}},
      {"*.*", kDirectoryAttribute, {".", "..", "Zed", "a.txt", "b.txt", "sub"}},
      {"*.*", kHiddenAttribute, {".hidden", "Zed", "a.txt", "b.txt"}},
      {"*.*", kAnyFileAttributes, {".", "..", ".cache", ".hidden", "Zed", "a.txt", "b.txt", "sub"}},
      {"?.txt", 0, {"a.txt", "b.txt"}},
      {"s*", 0, {}},
      {"nothing*", kAnyFileAttributes, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Names(temp_ / c.pattern, c.mask), c.names) << c.pattern << " mask " << c.mask;
  }
}

TEST_F(DirectorySearchTest, ReportsAttributesAndSizes) {
  DirectorySearch search;
  std::vector<DirectoryEntry> entries;
  for (auto entry = search.First(temp_ / "*", kAnyFileAttributes); entry; entry = search.Next()) {
    entries.push_back(*entry);
  }
  // Eight: ".", "..", ".cache", ".hidden", "Zed", "a.txt", "b.txt" and "sub".
  ASSERT_EQ(entries.size(), 8u);
  // A name that is not listed records a failure and returns an empty entry, so the checks after it
  // fail instead of reading past the vector.
  const auto find = [&](const std::string& name) {
    for (const DirectoryEntry& entry : entries) {
      if (entry.name == name) return entry;
    }
    ADD_FAILURE() << name << " not listed";
    return DirectoryEntry{};
  };
  EXPECT_EQ(find(".").attributes, kDirectoryAttribute);
  EXPECT_EQ(find("..").attributes, kDirectoryAttribute);
  EXPECT_EQ(find(".cache").attributes, kDirectoryAttribute | kHiddenAttribute);
  // Ordinary files carry the archive bit, and a leading dot adds the hidden bit, for files and
  // directories alike.
  EXPECT_EQ(find(".hidden").attributes, kArchiveAttribute | kHiddenAttribute);
  EXPECT_EQ(find("b.txt").attributes, kArchiveAttribute);
  EXPECT_EQ(find("b.txt").size, 5u);
  EXPECT_EQ(ReadAttributes(temp_ / "b.txt"), kArchiveAttribute);
  // A trailing slash on a directory's path is accepted. A missing path gives nothing rather than
  // attributes.
  EXPECT_EQ(ReadAttributes(temp_ / ".cache/"), kDirectoryAttribute | kHiddenAttribute);
  EXPECT_EQ(ReadAttributes(temp_ / "missing"), std::nullopt);
}

// A pattern with no directory part searches the current directory. The directory is restored
// before the result is checked, so a failed check cannot leave the process in the temporary
// directory.
TEST_F(DirectorySearchTest, SearchesTheCurrentDirectoryWithoutADirectoryPart) {
  const std::string before = std::filesystem::current_path().string();
  ASSERT_EQ(chdir(temp_.path().c_str()), 0);
  const std::vector<std::string> names = Names("*.txt", 0);
  ASSERT_EQ(chdir(before.c_str()), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "b.txt"}));
}

// "/" lists "." but no "..". A search in a directory that does not exist simply finds nothing.
TEST_F(DirectorySearchTest, RootHasNoParentAndAMissingDirectoryHasNothing) {
  const std::vector<std::string> root = Names("/*", kDirectoryAttribute);
  ASSERT_FALSE(root.empty());
  EXPECT_EQ(root.front(), ".");
  EXPECT_EQ(std::count(root.begin(), root.end(), ".."), 0);
  EXPECT_TRUE(Names(temp_ / "missing/*.*", kAnyFileAttributes).empty());
}

TEST_F(DirectorySearchTest, MarksFilesNobodyMayWriteAsReadOnlyForRootToo) {
  struct Case {
    mode_t mode;
    unsigned attributes;
  };
  // Read-only only when no write bit is set at all. With 0200 the owner may write, so the file is
  // not read-only, even though nobody may read it.
  const Case cases[] = {
      {0444, kArchiveAttribute | kReadOnlyAttribute},
      {0000, kArchiveAttribute | kReadOnlyAttribute},
      {0644, kArchiveAttribute},
      {0200, kArchiveAttribute},  // the owner may write it
  };
  for (const Case& c : cases) {
    ASSERT_EQ(chmod((temp_ / "a.txt").c_str(), c.mode), 0);
    EXPECT_EQ(ReadAttributes(temp_ / "a.txt"), c.attributes) << std::oct << c.mode;
  }
}

// This check goes by whether the running user may write, so a file marked 0444 is read-only for an
// ordinary user.
TEST_F(DirectorySearchTest, MarksFilesTheUserCannotWriteAsReadOnly) {
  ASSERT_EQ(chmod((temp_ / "a.txt").c_str(), 0444), 0);  // nobody may write it, but root
  ASSERT_EQ(chmod((temp_ / "b.txt").c_str(), 0666), 0);  // everybody may
  // mkdtemp made the directory 0700. Opening it to 0755 lets the unprivileged child reach the
  // files it checks.
  ASSERT_EQ(chmod(temp_.path().c_str(), 0755), 0);
  const auto attributesRight = [this] {
    return ReadAttributes(temp_ / "a.txt") == (kArchiveAttribute | kReadOnlyAttribute) &&
           ReadAttributes(temp_ / "b.txt") == kArchiveAttribute;
  };
  // Run as an ordinary user, the check needs no second process.
  if (geteuid() != 0) {
    EXPECT_TRUE(attributesRight());
    return;
  }
  // Root may write anything: the check runs as an ordinary user, as the session runner's
  // sessions that need one do.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // Groups, then group, then user are dropped in that order, because after setuid the process may
  // no longer change its group. _exit skips destructors, so the child does not remove the
  // TempDirectory that the parent still uses. Its codes match the message below.
  if (child == 0) {
    constexpr gid_t kNobody = 65534;
    const bool dropped = setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
    _exit(dropped ? (attributesRight() ? 0 : 1) : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the attributes are wrong for an ordinary user; 2: could not become one";
}

// LF, CR and CRLF each end a line, and LF followed by CR counts as two ends. A last line without
// an end is still returned, a lone CRLF is one empty line, and an empty file has no lines.
TEST(TextFileReader, SplitsOnEveryLineEnd) {
  struct Case {
    const char* content;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb\n\rc", {"a", "", "b", "", "c"}},  // LF then CR is two line ends
      {"first\nlast", {"first", "last"}},
      {"\r\n", {""}},
      {"", {}},
  };
  TempDirectory temp;
  ASSERT_FALSE(temp.path().empty());
  for (const Case& c : cases) {
    WriteRaw(temp / "in.txt", c.content);
    TextFileReader reader;
    // An empty message means the open succeeded.
    ASSERT_EQ(reader.Open(temp / "in.txt").message(), "");
    std::vector<std::string> lines;
    while (auto line = reader.ReadLine()) lines.push_back(*line);
    EXPECT_EQ(lines, c.lines) << testing::PrintToString(std::string(c.content));
    EXPECT_TRUE(reader.AtEnd());
  }
}

// The failure keeps errno and the system's wording. After a failed open, ReadLine gives nothing.
TEST(TextFileReader, MissingFileGivesItsCauseAndNoLines) {
  TextFileReader reader;
  const Result opened = reader.Open("/nonexistent/pondra/in.txt");
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.failure().systemError, ENOENT);
  EXPECT_EQ(opened.message(), "cannot open /nonexistent/pondra/in.txt: No such file or directory");
  EXPECT_FALSE(reader.ReadLine());
}

// Write adds to the current line, and WriteLine with no text just ends it. Each end is written as
// CRLF. Commit puts the new content in the target's place with the old file's 0640 mode, and the
// listing shows that no temporary file remains.
TEST(TextFileWriter, ReplacesTargetWithCrLfLinesKeepingItsPermissions) {
  TempDirectory temp;
  ASSERT_FALSE(temp.path().empty());
  const std::string target = temp / "out.tex";
  // The old content is longer than the new, so any bytes left over from writing in place would
  // show.
  WriteRaw(target, std::string(200, 'x'));
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  {
    TextFileWriter writer;
    ASSERT_EQ(writer.Create(target).message(), "");
    writer.Write("n=");
    writer.WriteLine();
    writer.WriteLine("end");
    ASSERT_EQ(writer.Commit().message(), "");
  }
  EXPECT_EQ(ReadRaw(target), "n=\r\nend\r\n");
  EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(Listing(temp.path()), std::vector<std::string>{"out.tex"});
}

TEST(TextFileWriter, NewFileGetsUmaskPermissions) {
  TempDirectory temp;
  ASSERT_FALSE(temp.path().empty());
  // A new file gets 0666 less the umask: 0666 with 027 cleared is 0640. The old umask is restored
  // before any assertion can end the test.
  const mode_t previous = umask(027);
  TextFileWriter writer;
  const Result created = writer.Create(temp / "new.tex");
  writer.WriteLine("x");
  const Result committed = writer.Commit();
  umask(previous);
  ASSERT_EQ(created.message(), "");
  ASSERT_EQ(committed.message(), "");
  EXPECT_EQ(std::filesystem::status(temp / "new.tex").permissions(), std::filesystem::perms(0640));
}

// A non-empty directory in the target's place makes Commit fail. The message names the target, the
// directory's content survives, and no temporary file remains.
TEST(TextFileWriter, FailedCommitKeepsTargetAndLeavesNoTemporary) {
  TempDirectory temp;
  ASSERT_FALSE(temp.path().empty());
  // A non-empty directory in the target's place makes the final rename fail, even for root.
  const std::string target = temp / "out.tex";
  std::filesystem::create_directory(target);
  WriteRaw(target + "/keep", "kept");
  TextFileWriter writer;
  ASSERT_EQ(writer.Create(target).message(), "");
  writer.WriteLine("lost");
  const Result committed = writer.Commit();
  EXPECT_NE(committed.message().find(target), std::string::npos) << committed.message();
  EXPECT_EQ(ReadRaw(target + "/keep"), "kept");
  EXPECT_EQ(Listing(temp.path()), std::vector<std::string>{"out.tex"});
}

// The parent directory is missing, so Create fails with ENOENT. Write and WriteLine then do
// nothing, and Commit repeats Create's failure word for word.
TEST(TextFileWriter, FailedCreateMakesTheRestHarmlessAndCommitReportsIt) {
  TempDirectory temp;
  ASSERT_FALSE(temp.path().empty());
  const std::string target = temp / "missing/out.tex";
  TextFileWriter writer;
  const Result created = writer.Create(target);
  EXPECT_EQ(created.failure().systemError, ENOENT);
  writer.Write("a");
  writer.WriteLine("b");
  EXPECT_EQ(writer.Commit().message(), created.message());
  EXPECT_TRUE(Listing(temp.path()).empty());
}

// A writer destroyed without Commit leaves the old bytes in place and removes its temporary file,
// even after 100000 characters have reached the disk.
TEST(TextFileWriter, AbandonedWriterLeavesTargetUntouched) {
  TempDirectory temp;
  ASSERT_FALSE(temp.path().empty());
  const std::string target = temp / "out.tex";
  WriteRaw(target, "old\r\n");
  {
    TextFileWriter writer;
    ASSERT_EQ(writer.Create(target).message(), "");
    writer.WriteLine(std::string(100000, 'n'));  // enough to reach the disk before the end
  }
  EXPECT_EQ(ReadRaw(target), "old\r\n");
  EXPECT_EQ(Listing(temp.path()), std::vector<std::string>{"out.tex"});
}

TEST(TextFileWriter, ReplacesTheFileBehindALinkAndKeepsTheLink) {
  TempDirectory temp;
  ASSERT_FALSE(temp.path().empty());
  const std::string real = temp / "real.pic";
  const std::string link = temp / "link.pic";
  WriteRaw(real, "old\r\n");
  // The link's target is relative, so it resolves against the link's own directory. Both writers
  // replace real.pic and leave link.pic a symbolic link.
  ASSERT_EQ(symlink("real.pic", link.c_str()), 0);
  TextFileWriter writer;
  ASSERT_EQ(writer.Create(link).message(), "");
  writer.WriteLine("new");
  ASSERT_EQ(writer.Commit().message(), "");
  struct stat status;
  ASSERT_EQ(lstat(link.c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  EXPECT_EQ(ReadRaw(real), "new\r\n");
  ASSERT_EQ(WriteBinaryFile(link, {1, 2}).message(), "");
  ASSERT_EQ(lstat(link.c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
}

// A file that nobody may write is refused with EROFS and a message of its own. The text writer and
// the binary writer report the same failure, and the file and the listing stay unchanged.
TEST(FileWriters, NeverReplaceAReadOnlyFile) {
  TempDirectory temp;
  ASSERT_FALSE(temp.path().empty());
  const std::string target = temp / "kept.pic";
  WriteRaw(target, "old\r\n");
  ASSERT_EQ(chmod(target.c_str(), 0444), 0);
  TextFileWriter writer;
  const Result created = writer.Create(target);
  EXPECT_EQ(created.message(), "cannot write " + target + ": the file is read-only");
  EXPECT_EQ(created.failure().systemError, EROFS);
  writer.WriteLine("new");
  EXPECT_EQ(writer.Commit().message(), created.message());
  EXPECT_EQ(WriteBinaryFile(target, {1, 2}).message(), created.message());
  EXPECT_EQ(ReadRaw(target), "old\r\n");
  EXPECT_EQ(Listing(temp.path()), std::vector<std::string>{"kept.pic"});
}

TEST(FileReaders, ReadOnlyRegularFilesAndNeverWaitOnAPipe) {
  TempDirectory temp;
  ASSERT_FALSE(temp.path().empty());
  // With no writer on the fifo, opening it would block. The readers check the file type first and
  // report EINVAL for a pipe and EISDIR for a directory.
  ASSERT_EQ(mkfifo((temp / "pipe").c_str(), 0644), 0);  // no writer: opening it would block
  std::filesystem::create_directory(temp / "folder");
  for (const auto& [name, cause] : {std::pair{"pipe", EINVAL}, std::pair{"folder", EISDIR}}) {
    std::vector<std::uint8_t> bytes;
    const Result read = ReadBinaryFile(temp / name, bytes);
    EXPECT_EQ(read.message(), "cannot read " + (temp / name) + ": not a regular file") << name;
    EXPECT_EQ(read.failure().systemError, cause) << name;
    TextFileReader reader;
    EXPECT_EQ(reader.Open(temp / name).message(), read.message());
    EXPECT_FALSE(reader.ReadLine());
  }
}

// All 256 byte values and the empty file both round-trip. The buffer starts as {1, 2, 3}, so the
// read must replace its content rather than add to it.
TEST(BinaryFile, RoundTripsEveryByteValue) {
  TempDirectory temp;
  ASSERT_FALSE(temp.path().empty());
  std::vector<std::uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  for (const std::vector<std::uint8_t>& bytes : {all, std::vector<std::uint8_t>{}}) {
    ASSERT_EQ(WriteBinaryFile(temp / "record.bin", bytes).message(), "");
    std::vector<std::uint8_t> read{1, 2, 3};
    ASSERT_EQ(ReadBinaryFile(temp / "record.bin", read).message(), "");
    EXPECT_EQ(read, bytes);
  }
  EXPECT_EQ(Listing(temp.path()), std::vector<std::string>{"record.bin"});
  std::vector<std::uint8_t> read;
  const Result missing = ReadBinaryFile(temp / "missing.bin", read);
  EXPECT_NE(missing.message().find("missing.bin"), std::string::npos) << missing.message();
}

// A second delete of the same file reports ENOENT with the system's wording.
TEST(FileOperations, DeleteReportsAMissingFile) {
  TempDirectory temp;
  ASSERT_FALSE(temp.path().empty());
  WriteRaw(temp / "b", "content");
  EXPECT_EQ(DeleteFile(temp / "b").message(), "");
  EXPECT_TRUE(Listing(temp.path()).empty());
  const Result again = DeleteFile(temp / "b");
  EXPECT_EQ(again.message(), "cannot delete " + (temp / "b") + ": No such file or directory");
  EXPECT_EQ(again.failure().systemError, ENOENT);
}

TEST(FileOperations, LinkGivesASecondNameThatOutlivesAReplacement) {
  TempDirectory temp;
  ASSERT_FALSE(temp.path().empty());
  WriteRaw(temp / "real.pic", "old");
  ASSERT_EQ(symlink("real.pic", (temp / "link.pic").c_str()), 0);
  ASSERT_EQ(LinkFile(temp / "link.pic", temp / "copy.pbk").message(), "");
  EXPECT_FALSE(std::filesystem::is_symlink(temp / "copy.pbk"));
  ASSERT_EQ(WriteBinaryFile(temp / "link.pic", {'n', 'e', 'w'}).message(), "");
  EXPECT_EQ(ReadRaw(temp / "copy.pbk"), "old");
  EXPECT_EQ(ReadRaw(temp / "real.pic"), "new");
  EXPECT_NE(LinkFile(temp / "missing", temp / "other").message().find("missing"), std::string::npos);
}
