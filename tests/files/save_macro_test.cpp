// Save Macro writes the picked objects and the kept lines among them, nothing else: an
// object left unpicked neither appears nor widens the macro.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/picture_save.h"
#include "support/editor_fixture.h"
#include "support/picture_samples.h"

namespace pondra {
namespace {

TEST(SaveMacroTest, TheMacroLeavesOutWhatIsNotPickedButKeepsVerbatimLines) {
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  Picture picture;
  picture.objects = {testing::VerbatimObject("\\thicklines"), testing::TextObject(5, 5, "A"),
                     testing::TextObject(100, 100, "B"), testing::VerbatimObject("\\thinlines")};
  testing::PlacePicture(editor, std::move(picture), {1});
  const Settings settings = testing::FileSettings(false, false, false);
  const std::vector<std::string> lines =
      testing::LinesOf(PictureFileText(MacroOf(editor), settings, WriteRequest{.macro = true}));
  const auto begin = std::find(lines.begin(), lines.end(), "\\begin{picture}(0.00,0.00)");
  ASSERT_NE(begin, lines.end());
  EXPECT_EQ(std::vector<std::string>(begin + 1, lines.end()),
            (std::vector<std::string>{"\\thicklines", "\\put(0.00,0.00){\\makebox(0,0)[cc]{A}}", "\\thinlines",
                                      "\\end{picture}"}));
}

}  // namespace
}  // namespace pondra
