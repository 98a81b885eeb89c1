// The desktop pointer as the platform takes it from a backend: the mouse on the cell
// under the pointer, left clicks off the cells dropped, and a click read where it fell.

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace pondra {
namespace {

class DesktopMachine : public Platform {
 public:
  DesktopMachine() : Platform(TextStreams{}, true) {
    SetDesktopPointer(true);
    // Two menu rows of 20 pixels from y = 100, between x = 0 and 100.
    SetPointerMap(PointerMap{.left = 0, .top = 100, .right = 100, .bottom = 139, .rowTops = {100, 120}, .firstRow = 1,
                             .rowHeight = 20});
    MouseSetRanges(0, 8, 64, 16);
  }
  using Platform::PointerAt;
  using Platform::PressButton;
  using Platform::ReleaseButton;

  void Click(MouseButton button) {
    PressButton(button);
    ReleaseButton(button);
  }

  std::uint32_t TimeOfDayHundredths() override { return 0; }
  void Delay(int /*milliseconds*/) override {}
  std::uint64_t Milliseconds() const override { return 0; }

 protected:
  void Pump(InputRead /*read*/) override {}
  bool OpenDisplay(const GraphicsMode& /*mode*/) override { return true; }
  void CloseDisplay() override {}
};

constexpr int kRow1 = 8;  // mouse units of the rows' cells
constexpr int kRow2 = 16;

TEST(DesktopPointerTest, AClickIsReadWhereItFell) {
  DesktopMachine machine;
  machine.PointerAt(50, 105);
  machine.Click(MouseButton::Left);
  machine.PointerAt(50, 125);  // the hand moves on before the click is read
  EXPECT_TRUE(machine.PointerMoved());
  EXPECT_EQ(machine.MouseGetPosition().y, kRow1);
  const MouseReleaseCount releases = machine.MouseReleases(MouseButton::Left);
  EXPECT_EQ(releases.count, 1);
  EXPECT_EQ(releases.lastRelease.y, kRow1);
  machine.PointerAt(50, 126);  // read, the click lets the mouse follow again
  EXPECT_EQ(machine.MouseGetPosition().y, kRow2);
}

TEST(DesktopPointerTest, ALeftClickOffTheCellsIsNone) {
  DesktopMachine machine;
  machine.PointerAt(50, 90);  // above the rows: the title
  machine.Click(MouseButton::Left);
  EXPECT_EQ(machine.MouseReleases(MouseButton::Left).count, 0);
  machine.Click(MouseButton::Right);  // the right button cancels wherever it is
  EXPECT_EQ(machine.MouseReleases(MouseButton::Right).count, 1);
  // Cells mapped anew take the resting pointer in: now it is on them.
  machine.SetPointerMap(PointerMap{.left = 0, .top = 0, .right = 99, .bottom = 99});
  machine.Click(MouseButton::Left);
  EXPECT_EQ(machine.MouseReleases(MouseButton::Left).count, 1);
}

}  // namespace
}  // namespace pondra
