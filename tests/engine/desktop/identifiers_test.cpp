/*
 * Checks that the player's identifiers and the keychain last and stay apart. Identifiers must
 * survive a wipe of the preferences and a restart, yet differ in a second engine. The keychain is
 * tested through its values and through the files it leaves in the data folder.
 */
#include "engine/desktop/identifiers.h"

#include <gmock/gmock.h>

#include "engine/base/per_run.h"
#include "engine/desktop/keychain.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

namespace fs = std::filesystem;

// The answer comes through a callback, so the engine runs for a moment first. Answers are
// appended, so a second call would spoil the comparison.
std::string AdvertisingId(TestEngine& engine) {
  std::string answer;
  Identifiers::RequestAdvertisingId(ThisRun(), [&](const std::string& id) { answer += id; });
  engine.Wait(0.1);
  return answer;
}

TEST(Identifiers, OutlastAResetAndDifferBetweenPlayersWithTheSameSeed) {
  std::string id;
  {
    TestEngine engine;
    id = AdvertisingId(engine);
    const std::string deviceId = Identifiers::DeviceId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(deviceId, id);

    Preferences::DeleteAll();
    engine.Restart();
    EXPECT_EQ(AdvertisingId(engine), id);
    EXPECT_EQ(Identifiers::DeviceId(), deviceId);
  }
  // Both engines use the default seed, so an id drawn from the seeded numbers would repeat here.
  TestEngine other;
  EXPECT_NE(AdvertisingId(other), id);
}

TEST(Keychain, KeepsAnyKeyToItselfInAPrivateFile) {
  const TestEngine engine;
  // Keys that a careless file name would merge or misplace: two that differ only in case, an empty
  // one, one that climbs out of the folder, and a slash beside its own escaped form.
  const std::vector<std::string> keys = {"id", "ID", "", "../id", "a/b", "a%2Fb"};
  for (const std::string& key : keys) Keychain::Set(key, "of " + key);
  for (const std::string& key : keys) EXPECT_EQ(Keychain::Get(key), "of " + key);

  const auto files = Files::List(DataFolder::Path("Keychain")).files;
  // One file for each key, all in this folder, so "../id" has not escaped it.
  ASSERT_EQ(files.size(), keys.size());
  EXPECT_EQ(fs::status(files[0]).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  Keychain::Delete("");
  EXPECT_EQ(Keychain::Get(""), "");
  EXPECT_EQ(Keychain::Get("id"), "of id");
}

}  // namespace
}  // namespace purrlo::test
