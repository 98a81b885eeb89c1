#include "latex/keywords.h"

#include <gtest/gtest.h>

namespace pondra {
namespace {

// Each name is found in its own range only: inside the picture a settings comment is a
// line the reader keeps, and before it an object's command is one it does not know.
TEST(KeywordsTest, ANameIsFoundInItsOwnRangeOnly) {
  struct Case {
    const char* token;
    KeywordIndex objects;
    KeywordIndex options;
  };
  const Case cases[] = {
      {"\\makebox", kMakebox, kUnknownObject},
      {"%\\end", kEndComment, kUnknownObject},
      {"\\put", kPut, kUnknownObject},
      {"\\unitlength", kUnknownObject, kUnitlength},
      {"\\linethickness", kUnknownObject, kLinethickness},
      {"%\\zoom", kUnknownObject, kZoom},
      {"\\Line", kUnknownObject, kUnknownObject},  // pict2e's, outside the table
      {"\\LINE", kUnknownObject, kUnknownObject},  // names are matched with their case
      {"", kUnknownObject, kUnknownOption},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LookupKeyword(c.token, KeywordRange::Objects), c.objects) << c.token;
    EXPECT_EQ(LookupKeyword(c.token, KeywordRange::Options), c.options) << c.token;
  }
}

}  // namespace
}  // namespace pondra
