// The typeset layer's state as the background job moves it: a page for a picture that has
// changed since it was asked for is taken, dimmed, and the next one is asked for; the
// page of the picture as it stands is bright; a TeX error keeps the last good page.

#include "preview/typeset_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/start_up.h"
#include "support/editor_fixture.h"
#include "support/picture_samples.h"

namespace pondra {
namespace {

// Moves the job on until it ends, as the editor's waits for input do.
void AwaitPage(Editor& editor) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (TypesetLayerBusy(editor) && std::chrono::steady_clock::now() < deadline) {
    AdvanceTypesetLayer(editor);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_FALSE(TypesetLayerBusy(editor));
}

bool Bright(const Image& shown) { return std::ranges::count(shown.pixels, 7) > 0; }

void AddLabel(Editor& editor, const std::string& text) {
  const StepScope step(editor, "Text");
  AddObject(editor, testing::TextObject(20, 20, text, "cc"));
}

// Ink from faint to full, bright and dimmed: greys of the 16-colour palette, quieter
// dimmed; a pattern in the palettes without greys, sparser dimmed; paper is background.
TEST(TypesetLayerTest, TheLayersColoursInEachPalette) {
  struct Case {
    std::uint8_t grey;
    int maxColour;
    bool dimmed;
    int colours[4];  // at (0,0), (1,0), (0,1), (1,1)
  };
  const Case cases[] = {
      {255, 15, false, {0, 0, 0, 0}},  {200, 15, false, {0, 0, 0, 0}}, {150, 15, false, {8, 8, 8, 8}},
      {0, 15, false, {7, 7, 7, 7}},    {150, 15, true, {8, 8, 8, 8}},  {200, 15, true, {0, 0, 0, 0}},
      {0, 15, true, {8, 8, 8, 8}},     {0, 1, false, {1, 0, 0, 1}},    {0, 1, true, {1, 0, 0, 0}},
      {200, 1, false, {0, 0, 0, 0}},   {0, 3, false, {3, 0, 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.grey) + " of " + std::to_string(c.maxColour) + (c.dimmed ? ", dimmed" : ""));
    EXPECT_EQ(LayerColour(c.grey, c.maxColour, c.dimmed, 0, 0), c.colours[0]);
    EXPECT_EQ(LayerColour(c.grey, c.maxColour, c.dimmed, 1, 0), c.colours[1]);
    EXPECT_EQ(LayerColour(c.grey, c.maxColour, c.dimmed, 0, 1), c.colours[2]);
    EXPECT_EQ(LayerColour(c.grey, c.maxColour, c.dimmed, 1, 1), c.colours[3]);
  }
}

TEST(TypesetLayerTest, APageOfAnOlderRevisionIsDimmedUntilTheNextComes) {
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  StartUp(editor);
  editor.layer.on = true;
  AddLabel(editor, "first");

  // The page of revision n is asked for; the picture reaches n + 1 while it is made.
  RefreshTypesetLayer(editor);
  ASSERT_TRUE(TypesetLayerBusy(editor));
  EXPECT_EQ(editor.layer.note, "Typesetting...");
  const std::uint64_t asked = editor.history.revision;
  AddLabel(editor, "second");
  AwaitPage(editor);
  EXPECT_EQ(editor.layer.pageKey.revision, asked);
  EXPECT_TRUE(editor.layer.dimmed);
  EXPECT_EQ(editor.layer.note, "");

  // The menu shows it dimmed, and asks for the page of n + 1.
  EXPECT_TRUE(RefreshTypesetLayer(editor));
  EXPECT_FALSE(editor.layer.shown.pixels.empty());
  EXPECT_FALSE(Bright(editor.layer.shown));
  EXPECT_TRUE(TypesetLayerBusy(editor));
  AwaitPage(editor);
  EXPECT_TRUE(RefreshTypesetLayer(editor));
  EXPECT_EQ(editor.layer.pageKey.revision, editor.history.revision);
  EXPECT_FALSE(editor.layer.dimmed);
  EXPECT_TRUE(Bright(editor.layer.shown));

  // Nothing changed: nothing is asked for, nothing drawn.
  EXPECT_FALSE(RefreshTypesetLayer(editor));
  EXPECT_FALSE(TypesetLayerBusy(editor));
}

TEST(TypesetLayerTest, ATexErrorIsToldAndTheLastGoodPageStaysDimmed) {
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  StartUp(editor);
  editor.layer.on = true;
  AddLabel(editor, "good");
  RefreshTypesetLayer(editor);
  AwaitPage(editor);
  RefreshTypesetLayer(editor);
  const std::uint64_t good = editor.layer.pageKey.revision;

  {
    const StepScope step(editor, "Put");
    AddObject(editor, testing::PutObject(40, 40, "\\nosuchmacro"));
  }
  RefreshTypesetLayer(editor);
  AwaitPage(editor);
  EXPECT_TRUE(editor.layer.note.starts_with("Undefined control sequence \\nosuchmacro, picture line "))
      << editor.layer.note;
  RefreshTypesetLayer(editor);
  EXPECT_EQ(editor.layer.pageKey.revision, good);
  EXPECT_TRUE(editor.layer.dimmed);
  EXPECT_FALSE(editor.layer.shown.pixels.empty());
  EXPECT_FALSE(Bright(editor.layer.shown));
}

}  // namespace
}  // namespace pondra
