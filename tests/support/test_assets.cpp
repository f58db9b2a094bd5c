/*
 * Mirrors the assets beside the running program as real folders full of symbolic links, so a test
 * can replace one file without copying the rest.
 */
#include "support/test_assets.h"

namespace purrlo::test {

namespace fs = std::filesystem;

TestAssets::TestAssets() {
  const fs::path real = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
  // The iterator gives a folder before its contents, so a link's parent is already there.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(real)) {
    const fs::path copy = folder_.Path() / entry.path().lexically_relative(real);
    if (entry.is_directory()) {
      fs::create_directory(copy);
    } else {
      fs::create_symlink(entry.path(), copy);
    }
  }
}

void TestAssets::Write(std::string_view name, std::string_view content) const {
  // Written through its link, it would spoil the real one.
  fs::remove(folder_.Path() / name);
  folder_.Write(name, content);
}

}  // namespace purrlo::test
