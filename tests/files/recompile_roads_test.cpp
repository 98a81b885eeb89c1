// Recompile in the main menu and the batch command rewrite a picture alike: the same
// pictures, from the same settings, come out as the same bytes, whichever of the two
// wrote them.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "files/batch_recompile.h"
#include "support/session_runner.h"
#include "support/session_script.h"

namespace pondra {
namespace {

namespace fs = std::filesystem;

const fs::path kTests = PONDRA_TEST_DATA;

// Pictures of every kind and output mode, the editor's own and others'.
std::vector<fs::path> Pictures() {
  std::vector<fs::path> pictures;
  for (const char* folder : {"files/fixtures", "sessions/inputs/foreign", "sessions/inputs/real"}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(kTests / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension == ".pic" || extension == ".tex") pictures.push_back(entry.path());
    }
  }
  return pictures;
}

TEST(RecompileRoadsTest, TheMenuWritesWhatTheBatchCommandWrites) {
  const fs::path folder = fs::path(::testing::TempDir()) / "pondra_recompile_roads";
  fs::remove_all(folder);
  fs::create_directories(folder);
  testing::Session session{.name = "recompile in the menu",
                           .script = testing::kChooseRecompile + "key Enter\n" + testing::kQuit};
  int number = 0;
  for (const fs::path& picture : Pictures()) {
    // Each under a name of the picture suffix, which the menu's Recompile proposes.
    const std::string name = std::to_string(++number) + "_" + picture.stem().string() + ".pic";
    fs::copy_file(picture, folder / name);
    session.files.push_back({name, testing::FileBytes(picture.string())});
  }
  std::ostringstream out, errors;
  // No options file where the program lies: the defaults, as in the session.
  ASSERT_EQ(RunBatchRecompile({(folder / "*.pic").string()}, (folder / "pondra").string(), out, errors), 0)
      << errors.str();
  for (const testing::SessionFile& file : session.files) {
    const std::string batch = testing::FileBytes((folder / file.path).string());
    ASSERT_NE(batch, file.content) << file.path << " was not rewritten";
    session.expected.push_back({file.path, batch});
  }
  testing::ExpectSession(session);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace pondra
