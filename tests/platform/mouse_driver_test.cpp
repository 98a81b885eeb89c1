#include "platform/mouse_driver.h"

#include <gtest/gtest.h>

namespace pondra {
namespace {

TEST(MouseDriverTest, ResetPutsThePointerOnCellOneOne) {
  MouseDriver mouse;
  mouse.SetPosition(400, 300);
  mouse.Reset();
  EXPECT_EQ(mouse.Position().x, 8);
  EXPECT_EQ(mouse.Position().y, 8);
}

TEST(MouseDriverTest, SpeedIsMickeysPerPointerCell) {
  struct Case {
    int speedX, speedY;
    int mickeysX, mickeysY;
    int unitsX, unitsY;  // the motion in mouse units
  };
  const Case cases[] = {
      {2, 3, 2, 3, 8, 8},       // one cell each way
      {2, 3, 20, -30, 80, -80},  // ten cells, upwards too
      {12, 12, 12, 6, 8, 4},     // a menu row, half a row
      {8, 16, 1, 1, 1, 0},       // below a unit vertically: kept for later
      {0, -5, 1, 1, 8, 8},       // nonsense speeds act as the fastest
  };
  for (const Case& c : cases) {
    MouseDriver mouse;
    mouse.SetPosition(1000, 1000);
    mouse.SetSpeed(c.speedX, c.speedY);
    mouse.Motion(c.mickeysX, c.mickeysY);
    EXPECT_EQ(mouse.Position().x - 1000, c.unitsX) << c.speedX << "/" << c.mickeysX;
    EXPECT_EQ(mouse.Position().y - 1000, c.unitsY) << c.speedY << "/" << c.mickeysY;
  }
}

TEST(MouseDriverTest, SlowMotionAddsUpInsteadOfGettingLost) {
  MouseDriver mouse;
  mouse.SetPosition(100, 100);
  mouse.SetSpeed(3, 3);
  for (int i = 0; i < 3; ++i) mouse.Motion(1, -1);  // three mickeys: one cell, 8 units
  EXPECT_EQ(mouse.Position().x, 108);
  EXPECT_EQ(mouse.Position().y, 92);
}

TEST(MouseDriverTest, RangesHoldMotionButNotAPositionSet) {
  MouseDriver mouse;
  mouse.SetRanges(80, 40, 0, 0);  // given the wrong way round
  mouse.SetSpeed(1, 1);
  // A menu may put the pointer on its title row, outside the entries' range; it stays
  // there until the mouse moves.
  mouse.SetPosition(500, -3);
  EXPECT_EQ(mouse.Position().x, 500);
  EXPECT_EQ(mouse.Position().y, -3);
  mouse.Motion(0, 1);
  EXPECT_EQ(mouse.Position().x, 80);
  EXPECT_EQ(mouse.Position().y, 5);
  mouse.Motion(-100, 100);
  EXPECT_EQ(mouse.Position().x, 0);
  EXPECT_EQ(mouse.Position().y, 40);
  mouse.MoveTo(-7, 99);  // a hand cannot leave the ranges
  EXPECT_EQ(mouse.Position().x, 0);
  EXPECT_EQ(mouse.Position().y, 40);
  mouse.SetRanges(10, 10, 20, 20);  // the position moves inside the new ranges
  EXPECT_EQ(mouse.Position().x, 10);
  EXPECT_EQ(mouse.Position().y, 20);
}

TEST(MouseDriverTest, ReleasesAreCountedPerButtonWithTheLastPlace) {
  MouseDriver mouse;
  mouse.SetPosition(16, 24);
  mouse.Press(MouseButton::Left);
  mouse.Release(MouseButton::Left);
  mouse.SetPosition(40, 48);
  mouse.Press(MouseButton::Left);
  mouse.Release(MouseButton::Left);
  mouse.SetPosition(0, 0);
  EXPECT_EQ(mouse.TakeReleases(MouseButton::Right).count, 0);
  const MouseReleaseCount left = mouse.TakeReleases(MouseButton::Left);
  EXPECT_EQ(left.count, 2);
  EXPECT_EQ(left.lastRelease.x, 40);
  EXPECT_EQ(left.lastRelease.y, 48);
  EXPECT_EQ(mouse.TakeReleases(MouseButton::Left).count, 0);  // taken means cleared
  mouse.Release(MouseButton::Right);  // its press went to another window
  EXPECT_EQ(mouse.TakeReleases(MouseButton::Right).count, 0);
}

}  // namespace
}  // namespace pondra
