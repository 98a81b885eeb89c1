// The folders of src/ as layers: the table in src/README.md gives each folder its layer,
// and every include must point to the file's own folder or to a lower layer. An include
// that points up or sideways is what ties the folders into a circle again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace pondra {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(PONDRA_TEST_DATA) / ".." / "src";

struct Layer {
  std::string folder;  // "screen/", "platform/sdl/", or a file such as "main.cpp"
  int number = 0;
};

// The rows "| N | `folder/` | ..." of the map, in its order.
std::vector<Layer> ReadLayers(const fs::path& map) {
  std::ifstream in(map);
  const std::regex row(R"(^\| *(\d+) *\| *`([^`]+)` *\|)");
  std::vector<Layer> layers;
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (std::regex_search(line, match, row)) layers.push_back({match[2].str(), std::stoi(match[1].str())});
  }
  return layers;
}

// The row a path under src/ belongs to: the longest folder that holds it.
std::optional<Layer> LayerOf(const std::vector<Layer>& layers, const std::string& path) {
  std::optional<Layer> found;
  for (const Layer& layer : layers) {
    const bool holds = layer.folder.back() == '/' ? path.rfind(layer.folder, 0) == 0 : path == layer.folder;
    if (holds && (!found || layer.folder.size() > found->folder.size())) found = layer;
  }
  return found;
}

struct Include {
  std::string file;  // relative to src/
  int line = 0;
  std::string target;
};

std::vector<Include> ProjectIncludes(const fs::path& root) {
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> includes;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    const std::string file = fs::relative(entry.path(), root).generic_string();
    std::ifstream in(entry.path());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch match;
      if (std::regex_search(line, match, include)) includes.push_back({file, number, match[1].str()});
    }
  }
  return includes;
}

// What is wrong with the includes under root, one line each.
std::vector<std::string> LayerViolations(const fs::path& root, const std::vector<Layer>& layers) {
  std::vector<std::string> violations;
  for (const Include& include : ProjectIncludes(root)) {
    const std::string where = "src/" + include.file + ":" + std::to_string(include.line) + ": ";
    const std::optional<Layer> from = LayerOf(layers, include.file);
    const std::optional<Layer> to = LayerOf(layers, include.target);
    if (!from) {
      violations.push_back(where + "the folder of this file has no row in src/README.md");
    } else if (!to) {
      violations.push_back(where + "\"" + include.target + "\" is in no folder that src/README.md names");
    } else if (from->folder != to->folder && to->number >= from->number) {
      violations.push_back(where + "\"" + include.target + "\": " + from->folder + " (layer " +
                           std::to_string(from->number) + ") may not include " + to->folder + " (layer " +
                           std::to_string(to->number) + ")");
    }
  }
  return violations;
}

TEST(SourceTreeTest, TheMapNamesEveryFolderOnce) {
  const std::vector<Layer> layers = ReadLayers(kSourceRoot / "README.md");
  ASSERT_GE(layers.size(), 9u) << "the layer table of src/README.md was not found";
  std::map<std::string, int> rows;
  for (const Layer& layer : layers) {
    EXPECT_EQ(++rows[layer.folder], 1) << layer.folder << " has two rows";
    EXPECT_TRUE(fs::exists(kSourceRoot / layer.folder)) << "src/" << layer.folder << " is in the map, not in the tree";
  }
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSourceRoot)) {
    if (!entry.is_directory()) continue;
    const std::string folder = fs::relative(entry.path(), kSourceRoot).generic_string() + "/";
    const std::optional<Layer> layer = LayerOf(layers, folder);
    EXPECT_TRUE(layer.has_value()) << "src/" << folder << " is in the tree, not in the map";
  }
}

TEST(SourceTreeTest, EveryIncludePointsDown) {
  const std::vector<Layer> layers = ReadLayers(kSourceRoot / "README.md");
  for (const std::string& violation : LayerViolations(kSourceRoot, layers)) ADD_FAILURE() << violation;
}

// The check itself, on a tree of three files, one of which includes upwards.
TEST(SourceTreeTest, AnUpwardIncludeIsNamedWithItsFileLineAndFolders) {
  const fs::path root = fs::temp_directory_path() / ("pondra-layers-" + std::to_string(getpid()));
  fs::create_directories(root / "low");
  fs::create_directories(root / "high");
  std::ofstream(root / "low" / "a.h") << "#pragma once\n\n#include \"low/b.h\"\n#include \"high/c.h\"\n";
  std::ofstream(root / "low" / "b.h") << "#pragma once\n";
  std::ofstream(root / "high" / "c.h") << "#pragma once\n#include \"low/b.h\"\n";
  const std::vector<Layer> layers = {{"low/", 1}, {"high/", 2}};
  EXPECT_EQ(LayerViolations(root, layers),
            std::vector<std::string>{"src/low/a.h:4: \"high/c.h\": low/ (layer 1) may not include high/ (layer 2)"});
  fs::remove_all(root);
}

}  // namespace
}  // namespace pondra
