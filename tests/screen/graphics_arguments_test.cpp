#include "screen/graphics_arguments.h"

#include <gtest/gtest.h>

namespace pondra {
namespace {

TEST(GraphicsArgumentsTest, TheLastDashGArgumentChoosesDriverAndMode) {
  struct Case {
    std::vector<std::string> arguments;
    int driver, mode;
  };
  const Case cases[] = {
      {{}, 0, 0},
      {{"picture.pic"}, 0, 0},
      {{"-g"}, 0, 0},
      {{"-gabc"}, 0, 0},
      {{"-g9"}, 9, 0},
      {{"-g9,1"}, 9, 1},
      {{"-g9,12"}, 9, 1},          // one character after the comma
      {{"-g9,"}, 9, 0},            // comma last
      {{"-g9,x"}, 9, 0},
      {{"-gab,3"}, 0, 0},          // no driver number: detect, mode unchanged
      {{"-g9,2", "-gab,3"}, 0, 2},
      {{"-g9,2", "-g3"}, 3, 0},    // a later argument wins
      {{"-g+3,1"}, 3, 1},
      {{"-g-4"}, -4, 0},
      {{"-g99999"}, 0, 0},         // not a 16-bit number
      {{"-G9"}, 0, 0},
      {{"x-g9"}, 0, 0},
      {{"-g10,2"}, 10, 2},
      {{"-g000000000000000000009,1"}, 9, 1},    // 25 characters: the mode is still read
      {{"-g0000000000000000000009,1"}, 9, 0},   // 26: the 25th character is the comma
  };
  for (const Case& c : cases) {
    const GraphicsRequest request = ReadGraphicsArguments(c.arguments);
    std::string shown;
    for (const std::string& argument : c.arguments) shown += argument + " ";
    EXPECT_EQ(request.driver, c.driver) << shown;
    EXPECT_EQ(request.mode, c.mode) << shown;
  }
}

}  // namespace
}  // namespace pondra
