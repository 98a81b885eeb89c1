/*
 * Packs the settings into the fixed options record and back, reads and writes that record as a
 * file, and picks the file to load at start-up. EncodeSettings and DecodeSettings walk the same
 * field offsets in the same order through RecordWriter and RecordReader, so the two must change
 * together. ReadOptionsFile and WriteOptionsFile wrap them in binary file calls.
 * LoadOptionsAtStart tries the paths built from OptionsPlacesOf in turn and keeps the first one
 * that reads.
 */
#include "options/options_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "model/bounded_string.h"
#include "options/extended_real.h"
#include "platform/file_system.h"

namespace pondra {
namespace {

// Field offsets of the record.
constexpr std::size_t kBgiDirectory = 0;
// Each directory and suffix field is a length byte followed by its characters, so each field
// starts 81 bytes after the one before it.
constexpr std::size_t kPictureDirectory = 81;
constexpr std::size_t kPictureSuffix = 162;
constexpr std::size_t kMacroDirectory = 243;
constexpr std::size_t kMacroSuffix = 324;
constexpr std::size_t kAnyLines = 405;
constexpr std::size_t kEmTexCompatible = 406;
constexpr std::uint8_t kPict2eByte = 2;
constexpr std::size_t kUseBezierSty = 407;
constexpr std::size_t kQuality = 408;
constexpr std::size_t kReduce = 418;
constexpr std::size_t kGradeDifference = 419;
constexpr std::size_t kSnapOn = 429;
constexpr std::size_t kSnapAspect = 430;
constexpr std::size_t kZoomFactor = 432;
constexpr std::size_t kUnitLength = 442;
constexpr std::size_t kLineThickness = 463;
// The last field ends exactly at the record's end, so adding or widening a field fails to compile
// until the offsets and kOptionsRecordSize agree.
static_assert(kLineThickness + 1 + kDimensionLength == kOptionsRecordSize);

// Holds a reference to the record, so the record must outlive the writer; bytes it does not write
// keep their earlier value.
class RecordWriter {
 public:
  explicit RecordWriter(OptionsRecord& record) : record_(record) {}

  void String(std::size_t offset, std::size_t capacity, const std::string& text) {
    // Text longer than the capacity is cut first, so the length byte never exceeds the field. For
    // example, "cm" at kUnitLength sets that byte to 2, followed by 'c' and 'm', and the rest of
    // the field keeps its earlier bytes.
    const std::string cut = Bounded(text, capacity);
    record_[offset] = static_cast<std::uint8_t>(cut.size());
    for (std::size_t i = 0; i < cut.size(); ++i) record_[offset + 1 + i] = static_cast<std::uint8_t>(cut[i]);
  }
  void Boolean(std::size_t offset, bool value) { record_[offset] = value ? 1 : 0; }
  void Byte(std::size_t offset, std::uint8_t value) { record_[offset] = value; }
  void Real(std::size_t offset, Extended value) {
    const ExtendedBytes bytes = EncodeExtended(value);
    for (std::size_t i = 0; i < bytes.size(); ++i) record_[offset + i] = bytes[i];
  }
  void Int16(std::size_t offset, std::int16_t value) {
    // Written low byte first: -2 becomes bits 0xFFFE, stored as 0xFE then 0xFF.
    const auto bits = static_cast<std::uint16_t>(value);
    record_[offset] = static_cast<std::uint8_t>(bits & 0xFF);
    record_[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
  }

 private:
  OptionsRecord& record_;
};

class RecordReader {
 public:
  explicit RecordReader(const OptionsRecord& record) : record_(record) {}

  std::string String(std::size_t offset, std::size_t capacity) const {
    // A damaged length byte, say 200 in a field of capacity 20, is clamped to 20, so the copy
    // stays inside the field.
    const std::size_t length = std::min<std::size_t>(record_[offset], capacity);
    return std::string(reinterpret_cast<const char*>(record_.data() + offset + 1), length);
  }
  bool Boolean(std::size_t offset) const { return record_[offset] != 0; }
  std::uint8_t Byte(std::size_t offset) const { return record_[offset]; }
  Extended Real(std::size_t offset) const {
    ExtendedBytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = record_[offset + i];
    return DecodeExtended(bytes);
  }
  std::int16_t Int16(std::size_t offset) const {
    // Joins the two bytes low first and reinterprets them as signed, which undoes the writer's
    // Int16: 0xFE, 0xFF gives -2.
    const auto bits = static_cast<std::uint16_t>(record_[offset] | (record_[offset + 1] << 8));
    return static_cast<std::int16_t>(bits);
  }

 private:
  const OptionsRecord& record_;
};

// One byte for the output mode: 0 plain LaTeX, 1 emTeX, 2 pict2e, which a reader that
// knows only the first two takes for emTeX, as it takes any other byte but 0.
std::uint8_t ModeByte(OutputMode mode) {
  switch (mode) {
    case OutputMode::Latex:
      return 0;
    case OutputMode::EmTex:
      return 1;
    case OutputMode::Pict2e:
      return kPict2eByte;
  }
  // Reached only for a value outside the three enumerators, which is then written as emTeX.
  return 1;
}

OutputMode ModeOfByte(std::uint8_t byte) {
  if (byte == 0) return OutputMode::Latex;
  return byte == kPict2eByte ? OutputMode::Pict2e : OutputMode::EmTex;
}

}  // namespace

OptionsRecord EncodeSettings(const Settings& settings) {
  // The value-initialised array supplies the zeros that String leaves in the unused tail of each
  // field.
  OptionsRecord record{};
  RecordWriter out(record);
  out.String(kBgiDirectory, kDirectoryLength, settings.BgiDirectory);
  out.String(kPictureDirectory, kDirectoryLength, settings.PictureDirectory);
  out.String(kPictureSuffix, kDirectoryLength, settings.PictureSuffix);
  out.String(kMacroDirectory, kDirectoryLength, settings.MacroDirectory);
  out.String(kMacroSuffix, kDirectoryLength, settings.MacroSuffix);
  out.Boolean(kAnyLines, settings.AnyLines);
  // Mode, curves, quality, reduction and the two lengths come from NewPicture, the document a new
  // picture starts from.
  const Document& document = settings.NewPicture;
  out.Byte(kEmTexCompatible, ModeByte(document.Mode));
  out.Boolean(kUseBezierSty, document.UseBezierSty);
  out.Real(kQuality, document.Quality);
  out.Boolean(kReduce, document.Reduce);
  out.Real(kGradeDifference, document.GradeDifference);
  out.Boolean(kSnapOn, settings.SnapOn);
  out.Int16(kSnapAspect, settings.SnapAspect);
  out.Real(kZoomFactor, settings.ZoomFactor);
  out.String(kUnitLength, kDimensionLength, document.UnitLength);
  out.String(kLineThickness, kDimensionLength, document.LineThickness);
  return record;
}

Settings DecodeSettings(const OptionsRecord& record) {
  const RecordReader in(record);
  Settings settings;
  settings.BgiDirectory = in.String(kBgiDirectory, kDirectoryLength);
  settings.PictureDirectory = in.String(kPictureDirectory, kDirectoryLength);
  settings.PictureSuffix = in.String(kPictureSuffix, kDirectoryLength);
  settings.MacroDirectory = in.String(kMacroDirectory, kDirectoryLength);
  settings.MacroSuffix = in.String(kMacroSuffix, kDirectoryLength);
  settings.AnyLines = in.Boolean(kAnyLines);
  Document& document = settings.NewPicture;
  document.Mode = ModeOfByte(in.Byte(kEmTexCompatible));
  document.UseBezierSty = in.Boolean(kUseBezierSty);
  document.Quality = in.Real(kQuality);
  document.Reduce = in.Boolean(kReduce);
  document.GradeDifference = in.Real(kGradeDifference);
  settings.SnapOn = in.Boolean(kSnapOn);
  settings.SnapAspect = in.Int16(kSnapAspect);
  settings.ZoomFactor = in.Real(kZoomFactor);
  document.UnitLength = in.String(kUnitLength, kDimensionLength);
  document.LineThickness = in.String(kLineThickness, kDimensionLength);
  return settings;
}

Result ReadOptionsFile(const std::string& path, Settings& settings) {
  std::vector<std::uint8_t> bytes;
  // A file that does not open returns its own failure, and settings is assigned only after a whole
  // record has been decoded.
  if (Result read = ReadBinaryFile(path, bytes); !read) return read;
  if (bytes.size() < kOptionsRecordSize) {
    return Failure{EINVAL, "cannot read " + path + ": it holds less than one settings record", "too short"};
  }
  OptionsRecord record{};
  std::copy_n(bytes.begin(), kOptionsRecordSize, record.begin());
  settings = DecodeSettings(record);
  return {};
}

Result WriteOptionsFile(const std::string& path, const Settings& settings) {
  const OptionsRecord record = EncodeSettings(settings);
  return WriteBinaryFile(path, std::vector<std::uint8_t>(record.begin(), record.end()));
}

OptionsPlaces OptionsPlacesOf(const std::string& programPath) {
  OptionsPlaces places;
  // The directory from SplitPath is joined directly to the file name in LoadOptionsAtStart.
  places.programDirectory = SplitPath(programPath).directory;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // A relative XDG path is to be ignored, as if it were unset.
  if (config != nullptr && config[0] == '/') {
    places.userFile = std::string(config) + "/pondra/" + std::string(kOptionsFileName);
  } else if (home != nullptr && home[0] != '\0') {
    // When neither variable is usable, userFile stays empty, and LoadOptionsAtStart skips it.
    places.userFile = std::string(home) + "/.config/pondra/" + std::string(kOptionsFileName);
  }
  return places;
}

OptionsSearch LoadOptionsAtStart(const OptionsPlaces& places, Settings& settings,
                                 const std::function<bool(const std::string&)>& mayWrite) {
  const std::string beside = places.programDirectory + std::string(kOptionsFileName);
  // The current directory's name goes through ExpandPath, and an empty name is skipped rather than
  // read. The first successful read has already filled settings and ends the search.
  for (const std::string& name : {ExpandPath(kOptionsFileName), places.userFile, beside}) {
    if (!name.empty() && ReadOptionsFile(name, settings)) return OptionsSearch{name, true};
  }
  // A failed read leaves settings as they were, so they are reset to the defaults here, once no
  // file was found.
  settings = Settings{};
  // mayWrite is asked only when a user file exists. Without one, Save Options points beside the
  // program whatever mayWrite would answer.
  const bool besideWritable = places.userFile.empty() || mayWrite(beside);
  return OptionsSearch{besideWritable ? beside : places.userFile, false};
}

}  // namespace pondra
