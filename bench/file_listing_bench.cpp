// Reading the listing of a large folder: the listing has no cap, so a folder of many
// pictures must still open at once.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/file_listing.h"

namespace pondra {
namespace {

class Folder {
 public:
  explicit Folder(int files) {
    char name[] = "/tmp/pondra_listing_XXXXXX";
    if (mkdtemp(name) == nullptr) return;
    path_ = name;
    for (int i = 0; i < files; ++i) std::ofstream(path_ + "/picture" + std::to_string(i) + ".pic") << "x";
    for (int i = 0; i < files / 10; ++i) std::filesystem::create_directory(path_ + "/folder" + std::to_string(i));
  }
  ~Folder() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void BM_ReadListing(benchmark::State& state) {
  const Folder folder(static_cast<int>(state.range(0)));
  std::size_t entries = 0;
  for (auto _ : state) {
    entries = ReadListing(folder.path() + "/*.pic").size();
    benchmark::DoNotOptimize(entries);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries));
}
BENCHMARK(BM_ReadListing)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pondra
