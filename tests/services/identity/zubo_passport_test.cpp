/*
 * Checks which identifiers the passport holds on Android, iOS and Linux. Each test starts an
 * engine for one platform and lets Ask spawn the passport and wait for its answer. It then reads
 * the static getters, on the two mobile platforms against what Identifiers gives there.
 */
#include "services/identity/zubo_passport.h"

#include <gmock/gmock.h>

#include "engine/base/per_run.h"
#include "engine/desktop/identifiers.h"
#include "engine/desktop/keychain.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using services::ZuboPassport;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kUuid = "[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}";

class Passport : public testing::Test {
 protected:
  // The answer needs the engine to run: IsInit is still false right after the spawn and true 0.1
  // seconds later. A failed ASSERT_TRUE leaves this helper alone, so the calling test goes on.
  static void Ask(TestEngine& engine) {
    Spawn(services::BuildZuboPassport, Scenes::Root());
    EXPECT_FALSE(ZuboPassport::IsInit());
    engine.Wait(0.1);
    ASSERT_TRUE(ZuboPassport::IsInit());
  }

  static std::string AdvertisingId(TestEngine& engine) {
    std::string id;
    // The answer arrives through a callback that writes to the local id, so the wait has to stand
    // before the return.
    Identifiers::RequestAdvertisingId(ThisRun(), [&id](const std::string& answer) { id = answer; });
    engine.Wait(0.1);
    return id;
  }

  static EngineSetup On(Platform platform) { return {.device = {.platform = platform}}; }
};

TEST_F(Passport, OnAndroidTheDeviceIdIsTheAdvertisingIdAndNoKeychainIsAskedFor) {
  TestEngine engine(On(Platform::Android));
  Ask(engine);
  EXPECT_EQ(ZuboPassport::GAID(), AdvertisingId(engine));
  EXPECT_EQ(ZuboPassport::ANDROID_ID(), Identifiers::DeviceId());
  EXPECT_EQ(ZuboPassport::ZUBO_DEVICE_ID(), ZuboPassport::GAID());
  EXPECT_THAT(ZuboPassport::ZUBO_DEVICE_ID(), testing::MatchesRegex(kUuid));
  EXPECT_EQ(ZuboPassport::IDFA(), "");
  EXPECT_EQ(Keychain::Get(ZuboPassport::ZUBO_DEVICE_ID_KEY), "");
  // An empty value could also come from a keychain that was asked in vain, so the log is searched
  // as well.
  EXPECT_THAT(engine.LogLines(), Not(Contains(HasSubstr("[Keychain]"))));
}

TEST_F(Passport, OnIosTheDeviceIdIsTheGamesOwnAndOutlastsTheRun) {
  TestEngine engine(On(Platform::IOS));
  Ask(engine);
  EXPECT_EQ(ZuboPassport::IDFA(), AdvertisingId(engine));
  EXPECT_EQ(ZuboPassport::IDFV(), Identifiers::DeviceId());
  // Copied, because the getters hand out references and the restart empties this string.
  const std::string id = ZuboPassport::ZUBO_DEVICE_ID();
  EXPECT_THAT(id, testing::MatchesRegex(kUuid));
  EXPECT_NE(id, ZuboPassport::IDFA());
  EXPECT_EQ(ZuboPassport::GAID(), "");

  engine.Restart();
  // The empty id shows that nothing was carried over in memory, so the equal id after the second
  // Ask must come from storage.
  EXPECT_EQ(ZuboPassport::ZUBO_DEVICE_ID(), "");
  Ask(engine);
  EXPECT_EQ(ZuboPassport::ZUBO_DEVICE_ID(), id);
}

TEST_F(Passport, ElsewhereNothingIsKnownButThatTheAnswerCame) {
  TestEngine engine(On(Platform::Linux));
  Ask(engine);
  for (const std::string* id :
       {&ZuboPassport::ZUBO_DEVICE_ID(), &ZuboPassport::IDFA(), &ZuboPassport::IDFV(),
        &ZuboPassport::GAID(), &ZuboPassport::ANDROID_ID()}) {
    EXPECT_EQ(*id, "");
  }
}

}  // namespace
}  // namespace purrlo::test
