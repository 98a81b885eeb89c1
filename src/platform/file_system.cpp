#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

namespace pondra {
namespace {

std::string_view LastComponent(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// "." and ".." are how a directory names itself and its parent, not hidden files.
unsigned Attributes(const struct stat& status, const std::string& path, std::string_view name) {
  unsigned attributes = 0;
  if (S_ISDIR(status.st_mode)) attributes |= kDirectoryAttribute;
  if (S_ISREG(status.st_mode)) attributes |= kArchiveAttribute;
  if (!name.empty() && name.front() == '.' && name != "." && name != "..") {
    attributes |= kHiddenAttribute;
  }
  // Permission bits that let nobody write are this system's read-only attribute; they
  // hold for root too, who may otherwise write anything.
  if (access(path.c_str(), W_OK) != 0 || (status.st_mode & 0222) == 0) attributes |= kReadOnlyAttribute;
  return attributes;
}

bool WriteAll(int descriptor, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t count = write(descriptor, data, size);
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

// A file reached through a symbolic link is replaced where it lies, so that saving keeps
// the link (and whatever else points at the file).
std::string ReplacedFile(const std::string& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
  char* resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string target = resolved;
  std::free(resolved);
  return target;
}

// The replacement keeps the permissions of the file it replaces, so saving never makes a
// shared or private file more or less open; a new file gets what creat() would give it.
mode_t ReplacementMode(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) == 0) return status.st_mode & 07777;
  // umask can only be read by setting it; the editor runs file work on one thread.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// A read-only file is never replaced, although writing beside it and renaming over it
// would succeed: the attribute is the owner's word that the file stays as it is. The
// refusal is the editor's own; the error number says what kind it is.
Result RefuseReadOnly(const std::string& path) {
  if (IsReadOnly(path)) return Failure{EROFS, "cannot write " + path + ": the file is read-only"};
  return {};
}

Result CreateTemporary(const std::string& path, std::string& temporary, int& descriptor, bool userOnly = false) {
  descriptor = -1;
  if (Result refused = RefuseReadOnly(path); !refused) return refused;
  std::string name = path + ".XXXXXX";
  descriptor = mkostemp(name.data(), O_CLOEXEC);
  if (descriptor < 0) return SystemFailure("create", path, errno);
  if (fchmod(descriptor, userOnly ? 0600 : ReplacementMode(path)) != 0) {
    const int error = errno;
    close(descriptor);
    unlink(name.c_str());
    descriptor = -1;
    return SystemFailure("create", path, error);
  }
  temporary = std::move(name);
  return {};
}

// Closes the temporary file whatever happens; it either becomes the target or is gone.
Result FinishTemporary(int descriptor, const std::string& temporary, const std::string& path) {
  int error = 0;
  if (fsync(descriptor) != 0) error = errno;
  if (close(descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) {
    error = errno;
    unlink(temporary.c_str());
    return SystemFailure("replace", path, error);
  }
  if (error != 0) {
    unlink(temporary.c_str());
    return SystemFailure("write", path, error);
  }
  return {};
}

}  // namespace

std::optional<unsigned> ReadAttributes(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return Attributes(status, path, LastComponent(path));
}

std::optional<DirectoryEntry> DirectorySearch::First(const std::string& pattern, unsigned attributeMask) {
  entries_.clear();
  next_ = 0;
  const std::size_t slash = pattern.rfind('/');
  const std::string directory = slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1);
  const std::string_view namePattern = std::string_view(pattern).substr(directory.size());
  DIR* listing = opendir(directory.empty() ? "." : directory.c_str());
  if (listing == nullptr) return std::nullopt;
  const unsigned filtered = kHiddenAttribute | kSystemAttribute | kDirectoryAttribute;
  while (const dirent* item = readdir(listing)) {
    const std::string name = item->d_name;
    if (directory == "/" && name == "..") continue;
    if (!MatchesWildcard(namePattern, name)) continue;
    const std::string path = directory + name;
    struct stat status;
    if (stat(path.c_str(), &status) != 0) continue;
    const unsigned attributes = Attributes(status, path, name);
    if ((attributes & filtered & ~attributeMask) != 0) continue;
    const std::uint64_t size = S_ISREG(status.st_mode) ? static_cast<std::uint64_t>(status.st_size) : 0;
    entries_.push_back(DirectoryEntry{name, attributes, size});
  }
  closedir(listing);
  std::sort(entries_.begin(), entries_.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return Next();
}

std::optional<DirectoryEntry> DirectorySearch::Next() {
  if (next_ >= entries_.size()) return std::nullopt;
  return entries_[next_++];
}

bool HasWildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") return true;
  // Only the latest '*' ever needs to be retried: anything an earlier one could absorb,
  // the later one can absorb too, so the work stays within pattern length times name
  // length instead of growing exponentially with the stars.
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t star = std::string_view::npos;
  std::size_t resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

PathParts SplitPath(std::string_view path) {
  PathParts parts;
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  parts.directory = path.substr(0, nameStart);
  const std::string_view name = path.substr(nameStart);
  const std::size_t dot = name.rfind('.');
  // A leading dot marks a hidden name rather than starting a suffix.
  if (dot == std::string_view::npos || dot == 0 || name == "..") {
    parts.base = name;
  } else {
    parts.base = name.substr(0, dot);
    parts.suffix = name.substr(dot);
  }
  return parts;
}

std::string ExpandPath(std::string_view name) {
  std::string combined;
  if (name.empty() || name.front() != '/') {
    std::vector<char> buffer(256);
    const char* current = nullptr;
    while ((current = getcwd(buffer.data(), buffer.size())) == nullptr && errno == ERANGE) {
      buffer.resize(buffer.size() * 2);
    }
    // A current directory that has been removed has no name; the root is the only
    // absolute place left to resolve against.
    if (current != nullptr) combined = current;
    combined += '/';
  }
  combined += name;

  std::vector<std::string_view> components;
  std::string_view rest = combined;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view component = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (component.empty() || component == ".") continue;
    if (component == "..") {
      if (!components.empty()) components.pop_back();
      continue;
    }
    components.push_back(component);
  }

  std::string expanded;
  for (const std::string_view component : components) {
    expanded += '/';
    expanded += component;
  }
  if (expanded.empty() || (!name.empty() && name.back() == '/')) expanded += '/';
  return expanded;
}

std::string ProgramPath() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    // readlink truncates silently; a full buffer may mean the name was cut.
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
}

bool IsReadOnly(const std::string& path) {
  const std::optional<unsigned> attributes = ReadAttributes(path);
  return attributes && (*attributes & kReadOnlyAttribute) != 0;
}

bool CanOpenForReading(const std::string& path) { return BlockReader().Open(path).ok(); }

bool CanWriteFile(const std::string& path) {
  if (access(path.c_str(), F_OK) == 0) return !IsReadOnly(path);
  const std::string folder = SplitPath(path).directory;
  return access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
}

Result CreateFolders(const std::string& folder) {
  std::string made;
  std::size_t start = 0;
  while (start <= folder.size()) {
    const std::size_t slash = folder.find('/', start);
    made = folder.substr(0, slash == std::string::npos ? folder.size() : slash);
    start = slash == std::string::npos ? folder.size() + 1 : slash + 1;
    if (made.empty() || access(made.c_str(), F_OK) == 0) continue;
    if (mkdir(made.c_str(), 0777) != 0 && errno != EEXIST) return SystemFailure("create the folder", made, errno);
  }
  return {};
}

Result CreatePrivateFolders(const std::string& folder) {
  if (Result made = CreateFolders(folder); !made) return made;
  if (chmod(folder.c_str(), 0700) != 0) return SystemFailure("make private", folder, errno);
  return {};
}

Result DeleteFile(const std::string& path) {
  if (unlink(path.c_str()) != 0) return SystemFailure("delete", path, errno);
  return {};
}

Result MoveFile(const std::string& from, const std::string& to) {
  // A link and then the old name removed: a file there already stays, and the file
  // keeps at least one name all along.
  if (link(from.c_str(), to.c_str()) != 0) return SystemFailure("move", from + " to " + to, errno);
  if (unlink(from.c_str()) != 0) return SystemFailure("move", from + " to " + to, errno);
  return {};
}

std::optional<std::int64_t> ModifiedAt(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return static_cast<std::int64_t>(status.st_mtime);
}

std::string RunName() {
  return std::to_string(getpid()) + "-" + std::to_string(static_cast<long long>(time(nullptr)));
}

Result LinkFile(const std::string& existing, const std::string& name) {
  // A link is followed to its file, so the new name holds the contents, not the link.
  if (linkat(AT_FDCWD, existing.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
    return SystemFailure("link", existing + " to " + name, errno);
  }
  return {};
}

BlockReader::BlockReader(BlockReader&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      path_(std::move(other.path_)),
      status_(std::move(other.status_)) {}

BlockReader& BlockReader::operator=(BlockReader&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    path_ = std::move(other.path_);
    status_ = std::move(other.status_);
  }
  return *this;
}

BlockReader::~BlockReader() {
  if (descriptor_ >= 0) close(descriptor_);
}

Result BlockReader::Open(const std::string& path) {
  if (descriptor_ >= 0) close(descriptor_);
  path_ = path;
  status_ = Result();
  // Opened without waiting, and only a regular file is read: a pipe or a device would
  // otherwise hold the program forever in open() or read().
  descriptor_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor_ < 0) return SystemFailure("open", path, errno);
  struct stat status;
  const bool statted = fstat(descriptor_, &status) == 0;
  if (!statted || !S_ISREG(status.st_mode)) {
    close(descriptor_);
    descriptor_ = -1;
    const std::string message = "cannot read " + path + ": not a regular file";
    if (statted && S_ISDIR(status.st_mode)) return Failure{EISDIR, message};
    return Failure{EINVAL, message, "not a file"};
  }
  return {};
}

bool BlockReader::ReadBlock(std::string& block) {
  block.clear();
  if (descriptor_ < 0) return false;
  constexpr std::size_t kBlock = 1 << 16;
  block.resize(kBlock);
  for (;;) {
    const ssize_t count = read(descriptor_, block.data(), kBlock);
    if (count > 0) {
      block.resize(static_cast<std::size_t>(count));
      return true;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) status_ = SystemFailure("read", path_, errno);
    block.clear();
    close(descriptor_);
    descriptor_ = -1;
    return false;
  }
}

namespace {

// The whole content of a regular file, as it stands (a pipe or a device is refused,
// never waited on).
Result ReadTextFile(const std::string& path, std::string& content) {
  content.clear();
  BlockReader reader;
  if (Result opened = reader.Open(path); !opened) return opened;
  std::string block;
  while (reader.ReadBlock(block)) content += block;
  if (!reader.status()) content.clear();
  return reader.status();
}

}  // namespace

Result TextFileReader::Open(const std::string& path) {
  position_ = 0;
  Result read = ReadTextFile(path, content_);
  open_ = read.ok();
  return read;
}

std::optional<std::string> TextFileReader::ReadLine() {
  if (AtEnd()) return std::nullopt;
  const std::size_t end = content_.find_first_of("\r\n", position_);
  if (end == std::string::npos) {
    std::string line = content_.substr(position_);
    position_ = content_.size();
    return line;
  }
  std::string line = content_.substr(position_, end - position_);
  position_ = end + 1;
  if (content_[end] == '\r' && position_ < content_.size() && content_[position_] == '\n') ++position_;
  return line;
}

bool TextFileReader::AtEnd() const { return !open_ || position_ >= content_.size(); }

TextFileWriter::~TextFileWriter() {
  if (descriptor_ >= 0) {
    close(descriptor_);
    unlink(temporary_.c_str());
  }
}

Result TextFileWriter::Create(const std::string& path, bool userOnly) {
  if (descriptor_ >= 0) {
    close(descriptor_);
    unlink(temporary_.c_str());
    descriptor_ = -1;
  }
  path_ = ReplacedFile(path);
  temporary_.clear();
  buffer_.clear();
  status_ = CreateTemporary(path_, temporary_, descriptor_, userOnly);
  return status_;
}

void TextFileWriter::Write(std::string_view text) {
  if (!status_ || descriptor_ < 0) return;
  constexpr std::size_t kBlock = 65536;
  // A block of its own goes straight to the file, without a copy into the buffer.
  const bool direct = buffer_.empty() && text.size() >= kBlock;
  if (!direct) {
    buffer_ += text;
    if (buffer_.size() < kBlock) return;
  }
  const std::string_view block = direct ? text : std::string_view(buffer_);
  if (!WriteAll(descriptor_, block.data(), block.size())) {
    const int error = errno;
    close(descriptor_);
    unlink(temporary_.c_str());
    descriptor_ = -1;
    status_ = SystemFailure("write", path_, error);
    buffer_.clear();
    return;
  }
  buffer_.clear();
}

void TextFileWriter::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

Result TextFileWriter::Commit() {
  // The first failure, rather than a later symptom of it.
  if (!status_) return status_;
  if (descriptor_ < 0) return Failure{EBADF, "cannot write " + path_ + ": no file is being written"};
  const int descriptor = descriptor_;
  descriptor_ = -1;
  if (!WriteAll(descriptor, buffer_.data(), buffer_.size())) {
    status_ = SystemFailure("write", path_, errno);
    close(descriptor);
    unlink(temporary_.c_str());
  } else {
    status_ = FinishTemporary(descriptor, temporary_, path_);
  }
  temporary_.clear();
  buffer_.clear();
  return status_;
}

Result ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::string content;
  Result read = ReadTextFile(path, content);
  bytes.assign(content.begin(), content.end());
  return read;
}

Result WriteBinaryFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const std::string path = ReplacedFile(name);
  std::string temporary;
  int descriptor = -1;
  if (Result created = CreateTemporary(path, temporary, descriptor); !created) return created;
  if (!WriteAll(descriptor, reinterpret_cast<const char*>(bytes.data()), bytes.size())) {
    const int error = errno;
    close(descriptor);
    unlink(temporary.c_str());
    return SystemFailure("write", path, error);
  }
  return FinishTemporary(descriptor, temporary, path);
}

}  // namespace pondra
