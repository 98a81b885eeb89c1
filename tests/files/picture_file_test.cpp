// Writing and reading together: the checked-in picture files are what the writer writes
// and read back to the objects they were written from, and from the second save on a
// picture no longer changes, whatever its objects and settings.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "latex/picture_reader.h"
#include "latex/picture_writer.h"
#include "support/golden.h"
#include "support/picture_samples.h"

namespace pondra {
namespace {

using testing::AppendEveryKind;
using testing::ExpectSameFileSettings;
using testing::ExpectSameObjects;
using testing::FileSettings;

// The checked-in files; they are also compiled by LaTeX (tests/sessions/latex_compile.sh)
// and seed the reader's fuzzer.
struct Fixture {
  // File name of the fixture under the test data's files/fixtures folder, joined by FixturePath;
  // it also labels each case through SCOPED_TRACE.
  const char* name;
  // When set, the objects sit at (100, 200) and the file is written and read as a macro; the flag
  // travels in the request, not in the settings.
  bool macro;
  bool emTex;
  bool bezierSty;
  bool reduce;
  bool pict2e = false;
};
// Only the last entry names pict2e; the four-value entries take its default of false.
constexpr Fixture kFixtures[] = {
    {"plain.pic", false, false, false, true},
    {"bezier.pic", false, false, true, true},
    {"emtex.pic", false, true, false, false},
    {"macro.mac", true, false, false, false},
    {"pict2e.pic", false, false, false, true, true},
};

// The macro flag has no place in the settings; it goes separately to FileText, ReadRequest and
// FileRequest.
Settings SettingsOf(const Fixture& fixture) {
  return FileSettings(fixture.emTex, fixture.bezierSty, fixture.reduce, fixture.pict2e);
}

std::string FixturePath(const Fixture& fixture) {
  return std::string(PONDRA_TEST_DATA) + "/files/fixtures/" + fixture.name;
}

// A macro is written from every kind placed away from (0, 0), as Save Macro takes them
// from a picture where they are picked.
void AppendFixtureObjects(const Fixture& fixture, ObjectList& list) {
  if (fixture.macro) {
    AppendEveryKind(list, 100, 200);
  } else {
    AppendEveryKind(list);
  }
}

// Binary mode keeps the fixtures' line ends byte for byte; a missing file reads as an empty
// string, which fails the comparison in the first test and the emptiness check in the second.
std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

TEST(PictureFileTest, CheckedInFilesAreWhatTheWriterWrites) {
  // With the golden update on, each fixture is rewritten from the writer's text and not compared;
  // the continue skips the comparison.
  const bool update = testing::UpdatingGolden();
  for (const Fixture& fixture : kFixtures) {
    SCOPED_TRACE(fixture.name);
    ObjectList objects;
    AppendFixtureObjects(fixture, objects);
    const std::string text = testing::FileText(objects, SettingsOf(fixture), fixture.macro);
    if (update) {
      // An empty message means the write succeeded; ASSERT stops the test at the first failed
      // write rather than leaving later fixtures half updated.
      ASSERT_EQ(WritePictureFile(FixturePath(fixture), text).message(), "");
      continue;
    }
    EXPECT_EQ(ReadWhole(FixturePath(fixture)), text) << "PONDRA_UPDATE_GOLDEN=1 rewrites " << FixturePath(fixture);
  }
}

// The fixtures' coordinates read back exactly, so their objects come back exactly, and
// writing them again gives the file byte for byte.
TEST(PictureFileTest, CheckedInFilesReadBackToTheirObjectsAndBytes) {
  for (const Fixture& fixture : kFixtures) {
    SCOPED_TRACE(fixture.name);
    const std::string text = ReadWhole(FixturePath(fixture));
    ASSERT_FALSE(text.empty());
    Settings settings;
    Picture picture;
    // The settings and picture start default, so everything compared below comes from the file
    // itself.
    const auto error = ReadPictureText(text, ReadRequest{.macro = fixture.macro}, settings, picture, nullptr);
    ASSERT_FALSE(error.has_value()) << error->message << " in line " << error->lineNumber;

    // The expected settings are rebuilt from the fixture's flags and checked against both the read
    // settings and the picture's document settings.
    ExpectSameFileSettings(SettingsOf(fixture), settings, picture.document);
    ObjectList expected;
    AppendFixtureObjects(fixture, expected);
    // The macro's objects were built at (100, 200) for writing; the reader gives them back shifted
    // by minus the lower-left corner, (105, 205), so each moves by (-5, -5).
    if (fixture.macro) {
      // A macro holds the picked objects only, relative to their lower-left corner:
      // (105, 205), the texts' left edge and the curves' start.
      expected.clear();
      AppendEveryKind(expected, 100 - 105, 200 - 205);
    }
    // Tolerance 0: the fixtures' coordinates are exact in the file's number format.
    ExpectSameObjects(expected, picture.objects, 0);
    // Writing the read picture again with its read settings must reproduce the checked-in bytes.
    EXPECT_EQ(PictureFileText(picture, settings, testing::FileRequest(fixture.macro)), text);
  }
}

// Random pictures of every kind and variant, their coordinates with at most two decimals
// so that they survive the file's number format.
class RandomPicture {
 public:
  // A fixed seed gives the same sequence of pictures on every run, so a failure can be repeated.
  explicit RandomPicture(unsigned seed) : random_(seed) {}

  void Append(ObjectList& list, int count) {
    for (int i = 0; i < count; ++i) list.push_back(Next());
  }

 private:
  // An integer from low to high divided by 100, so the value has at most two decimals: 12345 gives
  // 123.45.
  Extended Hundredths(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_) / 100.0L; }
  // Coordinates run from -300.00 to 300.00.
  Extended Coordinate() { return Hundredths(-30000, 30000); }
  // A uniform choice among 0 to count - 1; count must be at least 1.
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  bool Coin() { return Pick(2) == 1; }
  template <typename T, std::size_t N>
  const T& OneOf(const T (&choices)[N]) {
    return choices[static_cast<std::size_t>(Pick(static_cast<int>(N)))];
  }
  // One of nine two-letter codes, horizontal first, such as "lt" or "cb".
  std::string Justification() {
    static const char* const across[] = {"l", "c", "r"};
    static const char* const upDown[] = {"t", "c", "b"};
    return std::string(OneOf(across)) + OneOf(upDown);
  }

  PictureObject Next() {
    static const char* const texts[] = {"A", "$x^2$", "{\\bf bold} text", "",
                                        "a text long enough to need a line of its own in the file"};
    static const char* const putTexts[] = {"\\thicklines", "\\shortstack{a\\\\b}", "", "{\\small x}"};
    static const char* const lines[] = {"\\thicklines", "% a remark {with a brace", "\\setlength{\\unitlength}{1mm}",
                                        "(10,10)"};
    static const char* const parts[] = {"", "l", "r", "t", "b", "lt", "rt", "lb", "rb"};
    // x and y are drawn before the switch, even for verbatim lines that ignore them, so every
    // object takes the same first two draws.
    const Extended x = Coordinate(), y = Coordinate();
    switch (Pick(16)) {
      case 0:
        return testing::TextObject(x, y, OneOf(texts), Justification());
      case 1:
      case 2:
      case 3: {
        // Index 0 stands for a box without text, given as nullptr; 1 to 5 pick texts[index - 1].
        const int text = Pick(static_cast<int>(std::size(texts)) + 1);
        auto object = testing::BoxObject(x, y, Hundredths(1, 10000), Hundredths(1, 10000),
                                         text == 0 ? nullptr : texts[text - 1], Justification());
        Box& box = object.As<Box>();
        // Dashed one time in three; only an undashed box may be filled, and only a dashed one gets
        // a dash length.
        box.dashed = Pick(3) == 1;
        box.filled = !box.dashed && Coin();
        if (box.dashed) box.dashLength = Hundredths(1, 500);
        return object;
      }
      case 4:
      case 5: {
        const bool vector = Coin();
        // A vector takes one of the first 13 entries of VectorSlopes and a line one of the first
        // 25 of LineSlopes; each sign is then flipped on its own coin.
        const SlopeEntry slope = vector ? VectorSlopes()[static_cast<std::size_t>(Pick(13))]
                                        : LineSlopes()[static_cast<std::size_t>(Pick(25))];
        const int sx = Coin() ? -slope.x : slope.x;
        const int sy = Coin() ? -slope.y : slope.y;
        return testing::SlopedObject(vector ? ObjectKind::Vector : ObjectKind::Line, x, y, sx, sy,
                                     Hundredths(0, 10000));
      }
      case 6:
      case 7:
        return testing::FreeObject(Coin() ? ObjectKind::Vector : ObjectKind::Line, x, y, Coordinate(), Coordinate());
      case 8:
        // The two circle ranges meet at 6.99 and 7.00 without overlap; only the larger range draws
        // an extra coin.
        return testing::CircleObject(x, y, Hundredths(1, 699));
      case 9:
        return testing::CircleObject(x, y, Hundredths(700, 6000), Coin());
      case 10:
        return testing::OvalObject(x, y, Hundredths(1, 10000), Hundredths(1, 10000), OneOf(parts));
      case 11:
        return testing::PutObject(x, y, OneOf(putTexts));
      case 12:
        return testing::VerbatimObject(OneOf(lines));
      default:
        // The point count runs from 1 to 300.
        return testing::CurveObject(Coin() ? ObjectKind::BezierVector : ObjectKind::Bezier, x, y, Coordinate(),
                                    Coordinate(), Coordinate(), Coordinate(), Pick(300) + 1);
    }
  }

  std::mt19937 random_;
};

// objects refers to picture.objects and is declared after it, so it binds to this Loaded's
// picture; Load fills a Loaded in place through a reference.
struct Loaded {
  Settings settings;
  Picture picture;
  const ObjectList& objects = picture.objects;
};

// Returns void so ASSERT_FALSE can be used; callers wrap it in ASSERT_NO_FATAL_FAILURE so a read
// error ends the case.
void Load(const std::string& text, bool macro, Loaded& loaded) {
  const auto error = ReadPictureText(text, ReadRequest{.macro = macro}, loaded.settings, loaded.picture, nullptr);
  ASSERT_FALSE(error.has_value()) << ScanErrorReport(*error, "saved text");
}

TEST(PictureFileTest, FromTheSecondSaveOnNothingChanges) {
  enum Mode { kPlain, kEmTex, kPict2e };
  // 2 × 3 × 2 × 2 gives 24 combinations of macro, mode, bezier.sty and reduce.
  for (const bool macro : {false, true}) {
    for (const Mode mode : {kPlain, kEmTex, kPict2e}) {
      for (const bool bezierSty : {false, true}) {
        for (const bool reduce : {false, true}) {
          SCOPED_TRACE(::testing::Message() << "macro " << macro << ", mode " << mode << ", bezier.sty " << bezierSty
                                            << ", reduce " << reduce);
          Settings settings;
          settings.NewPicture.Mode = mode == kEmTex    ? OutputMode::EmTex
                                     : mode == kPict2e ? OutputMode::Pict2e
                                                       : OutputMode::Latex;
          settings.NewPicture.UseBezierSty = bezierSty;
          settings.NewPicture.Reduce = reduce;
          ObjectList original;
          // The added term is distinct for each combination, from 0 to 23: a macro in pict2e mode
          // with bezier.sty and no reduce adds 12 + 8 + 2 + 0 = 22.
          RandomPicture(20240611u + 12 * macro + 4 * mode + 2 * bezierSty + reduce).Append(original, 60);

          const std::string first = testing::FileText(original, settings, macro);
          Loaded once;
          ASSERT_NO_FATAL_FAILURE(Load(first, macro, once));
          // A macro comes back shifted to its lower-left corner, so only a picture is compared
          // with what was generated; 1e-9 allows for the two-decimal round trip.
          if (!macro) ExpectSameObjects(original, once.objects, 1e-9L);
          // The default grade difference, 0.005, is finer than two decimals.
          EXPECT_EQ(once.picture.document.GradeDifference, settings.NewPicture.GradeDifference);
          // The second save starts from what was read, with the read settings, not from the
          // generated objects.
          const std::string second = PictureFileText(once.picture, once.settings, testing::FileRequest(macro));
          Loaded twice;
          ASSERT_NO_FATAL_FAILURE(Load(second, macro, twice));
          // From the second save on, objects must match exactly, with tolerance 0.
          ExpectSameObjects(once.objects, twice.objects, 0);
          // The settings expected after the second read are the first read's, with the picture's
          // own document settings in place of NewPicture.
          Settings read = once.settings;
          read.NewPicture = once.picture.document;
          ExpectSameFileSettings(read, twice.settings, twice.picture.document);
          const std::string third = PictureFileText(twice.picture, twice.settings, testing::FileRequest(macro));
          EXPECT_EQ(third, second);
        }
      }
    }
  }
}

// Texts as long as an object may hold: the \put argument around them is longer than a
// line of the scanner, and must still read back.
TEST(PictureFileTest, TheLongestTextsReadBack) {
  // A text of exactly kTextLength characters, the longest an object may hold.
  const std::string longest(kTextLength, 'w');
  ObjectList objects;
  objects.push_back(testing::TextObject(10, 20, longest, "lt"));
  objects.push_back(testing::BoxObject(5, 5, 40, 10, longest.c_str(), "cc"));
  // "\shortstack{" is 12 characters and "}" one more, so subtracting 13 makes the whole \put text
  // exactly kTextLength long.
  objects.push_back(testing::PutObject(30, 30, "\\shortstack{" + std::string(kTextLength - 13, 'p') + "}"));
  const std::string text = testing::FileText(objects, Settings{});
  Settings settings;
  Picture back;
  const auto error = ReadPictureText(text, ReadRequest{}, settings, back, nullptr);
  // An optional with no error converts to false.
  ASSERT_FALSE(error) << ScanErrorReport(*error, "long.pic");
  testing::ExpectSameObjects(objects, back.objects, 0);
}

}  // namespace
}  // namespace pondra
