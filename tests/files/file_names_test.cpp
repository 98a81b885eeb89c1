/*
 * Checks the file name proposed from a directory, a default suffix, the last name used and a
 * wildcard flag. It also checks how a long name is cut to fit a width.
 */
#include "files/file_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/file_listing.h"

namespace pondra {
namespace {

TEST(FileNamesTest, ProposalsFromTheLastNameAndTheSettings) {
  // An empty directory stands for the current path, so the expected names are built from it.
  const std::string here = std::filesystem::current_path().string();
  struct Case {
    const char* directory;
    const char* suffix;
    const char* lastName;
    bool wildcard;
    std::string name;
    const char* suffixProposed;
  };
  // A last name that has a directory wins over the directory setting, and its suffix replaces the
  // default one. With the wildcard, its stem becomes "*". With no suffix set, ".*" is proposed,
  // and "sub/.." is resolved away.
  const Case cases[] = {
      {"", ".pic", "", true, here + "/*.pic", ".pic"},
      {"/pics", ".pic", "", false, "/pics/*.pic", ".pic"},  // the folder gets its final '/'
      {"/pics/", ".pic", "/work/a.tex", true, "/work/*.tex", ".tex"},
      {"/pics", ".pic", "/work/a.tex", false, "/work/a.tex", ".tex"},
      {"/pics", ".pic", "drawing", false, "/pics/drawing.pic", ".pic"},  // a name from the command line
      {"", "", "/work/a", false, "/work/a.*", ".*"},
      {"", ".pic", "sub/../x.pic", false, here + "/x.pic", ".pic"},
      {"/p", ".pic", "/work/.hidden", false, "/work/.hidden.pic", ".pic"},  // a leading dot starts no suffix
  };
  for (const Case& c : cases) {
    const FileNameProposal proposal = ProposeFileName(c.directory, c.suffix, c.lastName, c.wildcard);
    EXPECT_EQ(proposal.name, c.name) << c.lastName;
    EXPECT_EQ(proposal.suffix, c.suffixProposed) << c.lastName;
  }
}

TEST(FileNamesTest, LongNamesAreShortenedInTheMiddle) {
  struct Case {
    const char* name;
    std::size_t width;
    const char* shown;
  };
  // Traced: at width 17 the 33-character name keeps 11 leading characters, a "~" and 5 trailing
  // characters. At width 7 it keeps 3, the "~" and 3. At width 2 only the first 2 characters
  // remain, with no "~".
  const Case cases[] = {
      {"short.pic", 17, "short.pic"},
      {"exactly-17-chars.", 17, "exactly-17-chars."},
      {"a-very-long-name-of-a-picture.pic", 17, "a-very-long~e.pic"},
      {"a-very-long-name-of-a-picture.pic", 7, "a-v~pic"},
      {"abcdef", 2, "ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortenedName(c.name, c.width), c.shown) << c.name << " in " << c.width;
}

}  // namespace
}  // namespace pondra
