/*
 * Loads one font through the asset loader and compares the content of the file it answers with,
 * first as packaged and then as downloaded from a local web server. Load makes the asynchronous
 * call look synchronous by running the engine until the answer arrives. PointFontAt maps the
 * font's address to a URL in the config and restarts the engine, so the next run works with the
 * new mapping.
 */
#include "engine/net/asset_loader.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "engine/system/resources.h"
#include "support/config_file.h"
#include "support/test_engine.h"
#include "support/web_server.h"

namespace purrlo::test {
namespace {

constexpr const char* kFont = "fonts/Quicksand-Bold.ttf";

class AssetLoaderTest : public testing::Test {
 protected:
  // The content of the file that the address leads to.
  std::optional<std::string> Load(const char* address) {
    std::vector<std::optional<std::filesystem::path>> answers;
    const Scope owner;
    AssetLoader::Load(owner, {.address = address,
                              .onProgress = [this](float share) { progress = share; },
                              .onDone = [&](const auto& file) { answers.push_back(file); }});
    // The answer must come in a later frame, not from inside the call to the loader.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(engine.WaitUntil([&] { return !answers.empty(); }, 60));
    // If the wait above timed out, at throws instead of reading an empty vector.
    return answers.at(0) ? std::optional(Files::Read(*answers[0]).value()) : std::nullopt;
  }

  void PointFontAt(const std::string& url) {
    config.Change({{"assetUrls", {{kFont, url}}}});
    engine.Restart();
  }

  WebServer server;
  ConfigFile config{Json::object()};
  // Built after config, from which it takes its setup.
  TestEngine engine{config.Setup()};
  float progress = 0;
};

TEST_F(AssetLoaderTest, AnAddressWithoutAUrlIsAPackagedFile) {
  // Discarding must leave the packaged file readable, as the next check shows.
  AssetLoader::Discard(kFont);

  EXPECT_TRUE(Load(kFont) == Resources::Read(kFont));
  EXPECT_EQ(Load("fonts/missing.ttf"), std::nullopt);
}

TEST_F(AssetLoaderTest, ADownloadIsKeptUntilItIsDiscardedOrItsUrlChanges) {
  PointFontAt(server.Url("/v1"));
  EXPECT_EQ(Load(kFont), std::nullopt);

  server.Serve("/v1", {.body = "first"});
  EXPECT_EQ(Load(kFont), "first");
  EXPECT_EQ(progress, 1);

  server.Serve("/v1", {.body = "mended"});
  // The new run must answer with the kept "first" although the server now serves "mended".
  engine.Restart();
  EXPECT_EQ(Load(kFont), "first");
  AssetLoader::Discard(kFont);
  EXPECT_EQ(Load(kFont), "mended");

  PointFontAt(server.Serve("/v2", {.body = "second"}));
  EXPECT_EQ(Load(kFont), "second");
}

}  // namespace
}  // namespace purrlo::test
