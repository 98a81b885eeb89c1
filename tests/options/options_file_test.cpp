/*
 * Tests the options file: a fixed-size record holding every setting at fixed byte offsets, how it
 * is read and written, and the start-up search that picks which file to load and where Save
 * Options would write. The fixture makes a scratch folder the current directory, so relative names
 * such as saved.opt land there. Settings are compared field by field, and reals by their encoded
 * bytes, so a round trip has to keep every bit.
 */
#include "options/options_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "options/extended_real.h"

namespace pondra {
namespace {

namespace fs = std::filesystem;

// Every setting away from its default, reals that need all 64 significant bits.
Settings Unusual() {
  Settings settings;
  settings.BgiDirectory = "/opt/drivers/";
  settings.PictureDirectory = std::string(80, 'p');
  settings.PictureSuffix = ".tex";
  settings.MacroDirectory = "macros/";
  settings.MacroSuffix = ".mc";
  settings.AnyLines = false;
  settings.NewPicture.Mode = OutputMode::Latex;
  settings.NewPicture.UseBezierSty = true;
  // Each value is chosen to expose a lost bit or a cut. 1/3 needs every significand bit,
  // nextafter(0.005, 1) differs from 0.005 only in its last bit, and LDBL_TRUE_MIN is the smallest
  // subnormal. The directory and thickness strings fill their fields at 80 and 20 characters.
  settings.NewPicture.Quality = 1.0L / 3.0L;
  settings.NewPicture.Reduce = false;
  settings.NewPicture.GradeDifference = std::nextafter(0.005L, 1.0L);
  settings.SnapOn = true;
  // A negative aspect checks that the two-byte field is read back as signed.
  settings.SnapAspect = -7;
  settings.ZoomFactor = LDBL_TRUE_MIN;
  settings.NewPicture.UnitLength = "0.1in";
  settings.NewPicture.LineThickness = std::string(20, 't');
  return settings;
}

void ExpectSame(const Settings& a, const Settings& b) {
  EXPECT_EQ(a.BgiDirectory, b.BgiDirectory);
  EXPECT_EQ(a.PictureDirectory, b.PictureDirectory);
  EXPECT_EQ(a.PictureSuffix, b.PictureSuffix);
  EXPECT_EQ(a.MacroDirectory, b.MacroDirectory);
  EXPECT_EQ(a.MacroSuffix, b.MacroSuffix);
  EXPECT_EQ(a.AnyLines, b.AnyLines);
  EXPECT_EQ(a.NewPicture.Mode, b.NewPicture.Mode);
  EXPECT_EQ(a.NewPicture.UseBezierSty, b.NewPicture.UseBezierSty);
  // Reals compare by their encoded bytes, so -0 and 0 differ and two NaNs of one sign match, where
  // == would say the opposite in both cases.
  EXPECT_EQ(EncodeExtended(a.NewPicture.Quality), EncodeExtended(b.NewPicture.Quality));
  EXPECT_EQ(a.NewPicture.Reduce, b.NewPicture.Reduce);
  EXPECT_EQ(EncodeExtended(a.NewPicture.GradeDifference), EncodeExtended(b.NewPicture.GradeDifference));
  EXPECT_EQ(a.SnapOn, b.SnapOn);
  EXPECT_EQ(a.SnapAspect, b.SnapAspect);
  EXPECT_EQ(EncodeExtended(a.ZoomFactor), EncodeExtended(b.ZoomFactor));
  EXPECT_EQ(a.NewPicture.UnitLength, b.NewPicture.UnitLength);
  EXPECT_EQ(a.NewPicture.LineThickness, b.NewPicture.LineThickness);
}

// A scratch directory that is also the current directory while the test runs.
class OptionsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps the scratch folders of runs in parallel apart. work becomes the current
    // folder, and bin stands for the program's folder.
    root = fs::temp_directory_path() / ("pondra-options-" + std::to_string(getpid()));
    fs::create_directories(root / "work");
    fs::create_directories(root / "bin");
    previous = fs::current_path();
    fs::current_path(root / "work");
  }
  void TearDown() override {
    // The old current directory is restored first, so the tree is not removed from under the
    // running process.
    fs::current_path(previous);
    fs::remove_all(root);
  }
  static void WriteBytes(const fs::path& path, std::size_t size, std::uint8_t fill = 0) {
    std::ofstream(path, std::ios::binary) << std::string(size, static_cast<char>(fill));
  }
  std::string Program() const { return (root / "bin" / "pondra").string(); }

  fs::path root;
  fs::path previous;
};

TEST_F(OptionsFileTest, TheRecordLayoutIsByteExact) {
  Settings settings;
  settings.BgiDirectory = "C";
  settings.SnapAspect = 0x1234;
  settings.NewPicture.UnitLength = "2pt";
  const OptionsRecord record = EncodeSettings(settings);
  // Strings are a length byte followed by their characters, 80 of them for the five directory and
  // suffix fields, so each field takes 81 bytes. The third field therefore starts at 2 · 81 = 162,
  // and AnyLines follows the fifth at 5 · 81 = 405.
  EXPECT_EQ(record[0], 1);
  EXPECT_EQ(record[1], 'C');
  EXPECT_EQ(record[2], 0);  // the rest of a field is zero
  EXPECT_EQ(record[162], 4);  // ".pic"
  EXPECT_EQ(record[163], '.');
  EXPECT_EQ(record[405], 1);  // AnyLines
  EXPECT_EQ(record[407], 0);  // UseBezierSty
  // Each real takes ten bytes, with the exponent's high byte last, so Quality spans 408 to 417 and
  // ZoomFactor 432 to 441. SnapAspect is two bytes, low byte first.
  EXPECT_EQ(record[417], 0x40);  // Quality 2.0: exponent 0x4000, high byte
  EXPECT_EQ(record[430], 0x34);
  EXPECT_EQ(record[431], 0x12);
  EXPECT_EQ(record[441], 0x3F);  // ZoomFactor 1.0: exponent 0x3FFF
  EXPECT_EQ(record[442], 3);
  EXPECT_EQ(record[443], '2');
  // UnitLength's length byte at 442 plus its 20 characters put LineThickness's length byte at 442
  // + 21 = 463. That field ends at 483, the record's last byte.
  EXPECT_EQ(record[463], 5);  // "0.4pt"
}

TEST_F(OptionsFileTest, SaveThenLoadReproducesEverySettingBitExactly) {
  const Settings unusual = Unusual();
  ASSERT_TRUE(WriteOptionsFile("saved.opt", unusual));
  // The file holds exactly one record, with nothing before or after it.
  EXPECT_EQ(fs::file_size("saved.opt"), kOptionsRecordSize);
  Settings loaded;
  ASSERT_TRUE(ReadOptionsFile("saved.opt", loaded));
  ExpectSame(loaded, unusual);
}

// The output mode shares one byte with older records: 0 and 1 keep their meaning, every
// other old value stays emTeX, and pict2e is 2.
TEST_F(OptionsFileTest, TheOutputModeByte) {
  struct Case {
    std::uint8_t byte;
    OutputMode mode;
  };
  for (const Case c : {Case{0, OutputMode::Latex}, Case{1, OutputMode::EmTex}, Case{2, OutputMode::Pict2e},
                       Case{3, OutputMode::EmTex}, Case{0xFF, OutputMode::EmTex}}) {
    OptionsRecord record = EncodeSettings(Unusual());
    // Byte 406, right after AnyLines, holds the mode.
    record[406] = c.byte;
    const Settings decoded = DecodeSettings(record);
    EXPECT_EQ(decoded.NewPicture.Mode, c.mode) << int{c.byte};
    if (c.byte <= 2) {
      // Only 0, 1 and 2 are written back as they were read. 3 and 0xFF decode to emTeX, so they
      // are written back as 1.
      EXPECT_EQ(EncodeSettings(decoded)[406], c.byte);
    }
    // Nothing else in the record moves with the mode.
    OptionsRecord reencoded = EncodeSettings(decoded);
    // The original mode byte is put back before the whole record is compared, so any other
    // difference fails the test.
    reencoded[406] = c.byte;
    EXPECT_EQ(reencoded, record) << int{c.byte};
  }
}

TEST_F(OptionsFileTest, OnlyAWholeRecordIsRead) {
  const OptionsRecord record = EncodeSettings(Unusual());
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{483}, std::size_t{484},
                                 std::size_t{485}, std::size_t{4096}}) {
    std::string bytes(record.begin(), record.end());
    // Padding with 0x55 makes every byte past a record non-zero, which shows that a longer file
    // still yields its first record unchanged.
    bytes.resize(size, '\x55');
    std::ofstream("sized.opt", std::ios::binary | std::ios::trunc) << bytes;
    Settings settings;
    const bool read = ReadOptionsFile("sized.opt", settings).ok();
    EXPECT_EQ(read, size >= kOptionsRecordSize) << size;
    if (read) {
      ExpectSame(settings, Unusual());
    } else {
      ExpectSame(settings, Settings{});  // untouched
    }
  }
  Settings settings;
  EXPECT_FALSE(ReadOptionsFile("missing.opt", settings));
  // A folder must fail just as a missing file does.
  EXPECT_FALSE(ReadOptionsFile(".", settings));  // a directory
}

TEST_F(OptionsFileTest, OversizedLengthBytesAreCutToTheirFields) {
  OptionsRecord record{};
  record.fill(0xFF);
  // With 0xFF in every byte, each length byte says 255, far beyond its field.
  const Settings settings = DecodeSettings(record);
  EXPECT_EQ(settings.BgiDirectory.size(), 80u);
  EXPECT_EQ(settings.MacroSuffix.size(), 80u);
  EXPECT_EQ(settings.NewPicture.UnitLength.size(), 20u);
  EXPECT_EQ(settings.NewPicture.LineThickness.size(), 20u);
  EXPECT_TRUE(settings.AnyLines);  // any non-zero byte is true
  // 0xFF 0xFF is -1 as a signed two-byte number.
  EXPECT_EQ(settings.SnapAspect, -1);
  // Its ten bytes form the all-ones pattern, which the extended-real tests decode as NaN.
  EXPECT_TRUE(std::isnan(settings.ZoomFactor));  // read as it is; the view copes
}

// The current folder, then the user's file, then the one beside the program; each is
// passed over when it holds no whole record.
TEST_F(OptionsFileTest, StartUpSearchOrder) {
  const std::string hereName = (root / "work" / "pondra.opt").string();
  const std::string userName = (root / "config" / "pondra" / "pondra.opt").string();
  const std::string besideName = (root / "bin" / "pondra.opt").string();
  // The program directory keeps its trailing slash, so the file beside the program is that string
  // followed by pondra.opt.
  const OptionsPlaces places{.userFile = userName, .programDirectory = (root / "bin").string() + "/"};
  // Every folder counts as writable here, so when no file is found the proposed name stays beside
  // the program.
  const auto writable = [](const std::string&) { return true; };
  fs::create_directories(root / "config" / "pondra");
  const auto write = [](const std::string& name, const std::string& unit) {
    Settings settings = Unusual();
    settings.NewPicture.UnitLength = unit;
    ASSERT_TRUE(WriteOptionsFile(name, settings));
  };

  // None: the defaults, and Save Options would write beside the program.
  Settings settings = Unusual();
  // The settings start unusual, so the reset to defaults can be seen.
  OptionsSearch search = LoadOptionsAtStart(places, settings, writable);
  EXPECT_FALSE(search.found);
  ExpectSame(settings, Settings{});
  EXPECT_EQ(search.optionsFileName, besideName);

  write(besideName, "beside");
  search = LoadOptionsAtStart(places, settings, writable);
  EXPECT_TRUE(search.found);
  EXPECT_EQ(settings.NewPicture.UnitLength, "beside");
  EXPECT_EQ(search.optionsFileName, besideName);

  write(userName, "user");
  search = LoadOptionsAtStart(places, settings, writable);
  EXPECT_EQ(settings.NewPicture.UnitLength, "user");
  EXPECT_EQ(search.optionsFileName, userName);

  write(hereName, "here");
  search = LoadOptionsAtStart(places, settings, writable);
  EXPECT_EQ(settings.NewPicture.UnitLength, "here");
  EXPECT_EQ(search.optionsFileName, hereName);

  // A 483-byte file, one byte short of a record, no longer counts, and the search falls through to
  // the next place.
  WriteBytes(hereName, 483);
  search = LoadOptionsAtStart(places, settings, writable);
  EXPECT_EQ(settings.NewPicture.UnitLength, "user");
  WriteBytes(userName, 483);
  search = LoadOptionsAtStart(places, settings, writable);
  EXPECT_EQ(settings.NewPicture.UnitLength, "beside");

  // Short files everywhere: the defaults replace what was read before.
  WriteBytes(besideName, 483);
  search = LoadOptionsAtStart(places, settings, writable);
  EXPECT_FALSE(search.found);
  ExpectSame(settings, Settings{});
}

// An installed program's folder is not the user's to write: Save Options then proposes
// the user's own file.
TEST_F(OptionsFileTest, NoneFoundInAFolderTheUserCannotWriteProposesTheUsersFile) {
  const OptionsPlaces places{.userFile = "/home/ann/.config/pondra/pondra.opt", .programDirectory = "/usr/bin/"};
  Settings settings;
  std::vector<std::string> asked;
  // The check records each name it is asked about, so the test can see which folder's writability
  // was consulted.
  const OptionsSearch search = LoadOptionsAtStart(places, settings, [&](const std::string& name) {
    asked.push_back(name);
    return false;
  });
  EXPECT_EQ(search.optionsFileName, "/home/ann/.config/pondra/pondra.opt");
  EXPECT_EQ(asked, std::vector<std::string>{"/usr/bin/pondra.opt"});
}

// XDG's rule: an unset, empty or relative XDG_CONFIG_HOME means ~/.config.
TEST(OptionsPlacesTest, TheUsersFileFollowsXdgConfigHome) {
  struct Case {
    const char* config;  // nullptr: unset
    const char* home;
    std::string userFile;
  };
  // With neither variable set there is no user's file, and the name is empty.
  const Case cases[] = {
      {"/tmp/cfg", "/home/ann", "/tmp/cfg/pondra/pondra.opt"},
      {nullptr, "/home/ann", "/home/ann/.config/pondra/pondra.opt"},
      {"", "/home/ann", "/home/ann/.config/pondra/pondra.opt"},
      {"relative/cfg", "/home/ann", "/home/ann/.config/pondra/pondra.opt"},
      {nullptr, nullptr, ""},
  };
  // The cases change the environment for the whole process, so it is saved here and put back
  // afterwards.
  const std::string savedConfig = std::getenv("XDG_CONFIG_HOME") != nullptr ? std::getenv("XDG_CONFIG_HOME") : "";
  const std::string savedHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  for (const Case& c : cases) {
    if (c.config != nullptr) setenv("XDG_CONFIG_HOME", c.config, 1); else unsetenv("XDG_CONFIG_HOME");
    if (c.home != nullptr) setenv("HOME", c.home, 1); else unsetenv("HOME");
    // The program directory is the program's path up to and including its last slash.
    const OptionsPlaces places = OptionsPlacesOf("/opt/pondra/bin/pondra");
    EXPECT_EQ(places.userFile, c.userFile) << (c.config != nullptr ? c.config : "(unset)");
    EXPECT_EQ(places.programDirectory, "/opt/pondra/bin/");
  }
  setenv("HOME", savedHome.c_str(), 1);
  if (savedConfig.empty()) unsetenv("XDG_CONFIG_HOME"); else setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}

}  // namespace
}  // namespace pondra
