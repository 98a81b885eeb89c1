/*
 * Checks the tables of slopes that LaTeX's line and vector commands can draw, and the search that
 * picks the nearest of them for a direction. Each table entry is a reduced pair with its angle in
 * degrees. NearestLatexSlope takes a raw direction and returns a pair carrying that direction's
 * signs. Vertical, zero and not-a-number directions are its edge cases.
 */
#include "model/latex_slopes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace pondra {
namespace {

// Pi to long double precision, so that the angles compared at 1e-15 below carry no error from a
// double constant.
constexpr Extended kPi = 3.141592653589793238462643383279502884L;

// A direction at the given angle in degrees, scaled so that only the angle counts.
std::pair<Extended, Extended> Direction(Extended degrees, Extended length = 7) {
  // For 10° and length 7 this gives about (6.894, 1.216). Any length gives the same nearest slope.
  return {length * std::cos(degrees * kPi / 180), length * std::sin(degrees * kPi / 180)};
}

TEST(LatexSlopesTest, TablesHoldEveryReducedPairWithItsAngle) {
  const auto check = [](const auto& table, int largest) {
    for (const SlopeEntry& entry : table) {
      EXPECT_EQ(std::gcd(entry.x, entry.y), 1);
      EXPECT_LE(entry.x, largest);
      EXPECT_LE(entry.y, largest);
      // An entry with x = 0 is the vertical and has no arctangent. (1, 5), for instance, must hold
      // atan(5) ≈ 78.69°.
      const Extended angle = entry.x == 0 ? 90 : std::atan(static_cast<Extended>(entry.y) / entry.x) * 180 / kPi;
      EXPECT_NEAR(static_cast<double>(entry.angle), static_cast<double>(angle), 1e-15);
    }
  };
  check(LineSlopes(), 6);
  check(VectorSlopes(), 4);
  EXPECT_EQ(LineSlopes()[6].x, 1);  // the order of the search: (1, 5) before (2, 1)
  EXPECT_EQ(LineSlopes()[6].y, 5);
  EXPECT_EQ(VectorSlopes()[6].x, 2);
  EXPECT_EQ(VectorSlopes()[6].y, 1);
}

TEST(LatexSlopesTest, NearestSlopes) {
  struct Case {
    Extended dx, dy;
    bool isVector;
    LatexSlope expected;
  };
  // The directions are built from angles, so each case lies a known number of degrees from the
  // neighbouring table entries.
  const auto [tenX, tenY] = Direction(10);
  const auto [sevenX, sevenY] = Direction(7);
  const Case cases[] = {
      {tenX, tenY, false, {6, 1}},   {tenX, tenY, true, {4, 1}},      // 10°: 9.46° / 14.04°
      {sevenX, sevenY, false, {6, 1}}, {sevenX, sevenY, true, {1, 0}},  // 7°: 0° beats 14.04°
      {0, 5, false, {0, 1}},         {0, -5, true, {0, -1}},          // vertical, no search
      {0, 0, false, {0, 1}},         {-3, -3, false, {-1, -1}},        // left and down at 45°
      {-4, 0, true, {-1, 0}},        {2, -1, true, {2, -1}},
      {-1000, 1, false, {-1, 0}},    {1, 1000, true, {0, 1}},          // nearly axis-parallel
      {-0.0L, -1, false, {0, -1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NearestLatexSlope(c.dx, c.dy, c.isVector), c.expected)
        << static_cast<double>(c.dx) << "," << static_cast<double>(c.dy) << (c.isVector ? " vector" : " line");
  }
}

TEST(LatexSlopesTest, ADirectionThatIsNoNumberGivesTheFirstEntry) {
  EXPECT_EQ(NearestLatexSlope(std::nanl(""), 1, false), (LatexSlope{0, 1}));
  EXPECT_EQ(NearestLatexSlope(1, std::nanl(""), true), (LatexSlope{0, 1}));
}

}  // namespace
}  // namespace pondra
