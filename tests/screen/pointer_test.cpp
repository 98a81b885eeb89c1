/*
 * Checks the pointer layer: toggling the crosshair twice puts every pixel back, even at the
 * corners of the drawing area; selecting the drawing area puts the pointer back on the crosshair
 * and restores its ranges; mouse moves in mickeys are divided by the set speed; and a start
 * without a mouse warns, pauses one second and still records the pointer.
 */
#include "screen/pointer.h"

#include <gtest/gtest.h>

#include "app/start_up.h"
#include "support/editor_fixture.h"

namespace pondra {
namespace {

TEST(PointerTest, TogglingTheCrosshairTwiceRestoresTheScreen) {
  testing::EditorStage stage;
  StartUp(*stage.editor);
  Editor& editor = *stage.editor;
  const std::vector<std::uint8_t> before = stage.platform->Graphics().Pixels();
  // Corners and edges of the drawing area, where the crosshair lines are cut short, as well as an
  // inner point.
  for (const ScreenPoint cross : {ScreenPoint{1, 476}, ScreenPoint{0, 0}, ScreenPoint{478, 477}, ScreenPoint{201, 13}}) {
    editor.pointer.crossX = cross.x;
    editor.pointer.crossY = cross.y;
    ToggleCrosshair(editor);
    EXPECT_NE(stage.platform->Graphics().Pixels(), before);
    ToggleCrosshair(editor);
    EXPECT_EQ(stage.platform->Graphics().Pixels(), before);
  }
}

TEST(PointerTest, SelectingTheDrawingAreaPutsThePointerOnTheCrosshair) {
  for (const bool mouse : {true, false}) {
    testing::EditorStage stage("at 40 40\nkey x\n", {}, mouse);
    StartUp(*stage.editor);
    Editor& editor = *stage.editor;
    // A menu moved the pointer elsewhere.
    MouseSetRanges(editor, 0, 0, 12, 12);
    MouseSetPosition(editor, 3, 7);
    MouseSetSpeed(editor, 12, 12);
    editor.pointer.crossX = 100;
    editor.pointer.crossY = 200;
    SelectDrawingArea(editor);
    EXPECT_EQ(editor.pointer.pointerX, 100);
    EXPECT_EQ(editor.pointer.pointerY, 200);
    // The ranges are those of the drawing area again, up to 478 across and 477 down.
    EXPECT_EQ(editor.pointer.rangeMaxX, 478);
    EXPECT_EQ(editor.pointer.rangeMaxY, 477);
    MouseGetPosition(editor);  // the mouse agrees, when there is one
    // With a mouse the script's position (40, 40) is read back; without one the pointer stays at
    // 100.
    EXPECT_EQ(editor.pointer.pointerX, mouse ? 40 : 100);
  }
}

TEST(PointerTest, TheMouseSpeaksInCellsOfEightUnits) {
  testing::EditorStage stage("move 4 6\nclick left\nclick right\nkey x\n");
  Editor& editor = *stage.editor;
  MouseReset(editor);
  EXPECT_TRUE(editor.pointer.mousePresent);
  EXPECT_EQ(editor.pointer.pointerX, 1);
  MouseSetRanges(editor, 0, 0, 478, 477);
  MouseSetPosition(editor, 10, 20);
  MouseSetSpeed(editor, 2, 3);
  MouseGetPosition(editor);  // 4 mickeys at 2 a cell, 6 at 3 a cell
  // x is 10 + 4 / 2 = 12 and y is 20 + 6 / 3 = 22.
  EXPECT_EQ(editor.pointer.pointerX, 12);
  EXPECT_EQ(editor.pointer.pointerY, 22);
  // Each click counts one release of its button, and reading releases does not move the pointer.
  EXPECT_EQ(MouseReleases(editor, MouseButton::Left), 1);
  EXPECT_EQ(MouseReleases(editor, MouseButton::Right), 1);
  EXPECT_EQ(editor.pointer.pointerX, 12);
}

TEST(PointerTest, WithoutAMouseTheStartWarnsAndPausesASecond) {
  testing::EditorStage stage("", {}, /*mouse=*/false);
  const std::uint64_t before = stage.platform->Milliseconds();
  MouseInit(*stage.editor);
  EXPECT_FALSE(stage.editor->pointer.mousePresent);
  EXPECT_EQ(stage.textOut.str(), "Warning: no mouse functions !\n");
  // The pause is measured on the platform's clock, exactly 1000 ms.
  EXPECT_EQ(stage.platform->Milliseconds() - before, 1000u);
  // The pointer is still recorded.
  MouseSetPosition(*stage.editor, 5, 6);
  EXPECT_EQ(stage.editor->pointer.pointerX, 5);
  // Without a mouse no button is ever released.
  EXPECT_EQ(MouseReleases(*stage.editor, MouseButton::Left), 0);
}

}  // namespace
}  // namespace pondra
