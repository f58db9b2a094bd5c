/*
 * Checks how SettingManager combines stored preferences with defaults that can change at run time.
 * A value equal to the default in both kind and content is not stored, so later reads follow the
 * default. The tests look into Preferences directly, because a stored value and a default can read
 * the same.
 */
#include "core/settings/setting_manager.h"

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::SettingManager;
using enum core::SettingName;
using testing::ElementsAre;
using testing::IsEmpty;

class Settings : public testing::Test {
 protected:
  TestEngine engine;
};

TEST_F(Settings, AFreshInstallReadsTheBuiltInDefaults) {
  EXPECT_EQ(SettingManager::GetFloat(MoveSpeed), 6.5f);
  EXPECT_EQ(SettingManager::GetFloat(LaneOffset), 1.55f);
  EXPECT_EQ(SettingManager::GetFloat(CatHeightPercentage), 0.4f);
  EXPECT_EQ(SettingManager::GetFloat(TouchSensitivity), 3.5f);
  EXPECT_EQ(SettingManager::GetInt(LifeCount), 1);
  EXPECT_TRUE(SettingManager::GetBool(Sound));
  EXPECT_FALSE(SettingManager::GetBool(AdminMode));
  EXPECT_EQ(SettingManager::GetInt(ContentDirection), 2);
  EXPECT_EQ(SettingManager::GetString(LeftCharacter), "") << "no default until the shop gives one";
}

TEST_F(Settings, APlayerWhoKeepsTheDefaultFollowsItWhenItChanges) {
  // 6.5 is the default at this point, so nothing is stored and the next read gives the new default
  // of 7.
  SettingManager::SetFloat(MoveSpeed, 6.5f);
  EXPECT_FALSE(Preferences::Has("MoveSpeed"));
  SettingManager::SetDefault(MoveSpeed, 7.0f);
  EXPECT_EQ(SettingManager::GetFloat(MoveSpeed), 7.0f);

  // 8 differs from the default of 7 and is stored, so it outlives the change to 9. Setting 9 then
  // matches the default and removes the stored 8, which is why the default of 6 shows through at
  // the end.
  SettingManager::SetFloat(MoveSpeed, 8);
  SettingManager::SetDefault(MoveSpeed, 9.0f);
  EXPECT_EQ(SettingManager::GetFloat(MoveSpeed), 8) << "a choice of their own stays";
  SettingManager::SetFloat(MoveSpeed, 9);
  EXPECT_FALSE(Preferences::Has("MoveSpeed"));
  SettingManager::SetDefault(MoveSpeed, 6.0f);
  EXPECT_EQ(SettingManager::GetFloat(MoveSpeed), 6);

  SettingManager::SetDefault(LeftCharacter, std::string("cat_tabby"));
  EXPECT_EQ(SettingManager::GetString(LeftCharacter), "cat_tabby");
  SettingManager::SetString(LeftCharacter, "cat_tabby");
  EXPECT_FALSE(Preferences::Has("LeftCharacter"));
}

TEST_F(Settings, ADefaultIsTheDefaultOnlyInItsOwnKind) {
  SettingManager::SetFloat(Latency, 0);
  EXPECT_TRUE(Preferences::Has("Latency")) << "its default is the int 0";
  // The int matches the default in kind as well, so this call deletes the float stored before.
  // GetFloat then reads the int default as a float.
  SettingManager::SetInt(Latency, 0);
  EXPECT_FALSE(Preferences::Has("Latency"));
  EXPECT_EQ(SettingManager::GetFloat(Latency), 0);

  // This default is a bool, while SetBool writes the int 1. The two differ in kind, so the value
  // is stored although both mean on.
  SettingManager::SetDefault(ShowSongCategories, true);
  SettingManager::SetBool(ShowSongCategories, true);
  EXPECT_EQ(Preferences::GetInt("ShowSongCategories", -1), 1) << "a switch writes an int";
  Preferences::Delete("ShowSongCategories");
  EXPECT_TRUE(SettingManager::GetBool(ShowSongCategories));
  EXPECT_EQ(SettingManager::GetStringDefault(ShowSongCategories), "1");
}

TEST_F(Settings, ASwitchIsOnOnlyForAStoredOne) {
  // Sound is on by default, but a stored value wins over the default, and 2 does not count as on.
  Preferences::SetInt("Sound", 2);
  EXPECT_FALSE(SettingManager::GetBool(Sound));
  SettingManager::SetBool(Sound, true);
  // Unlike the bool default of ShowSongCategories above, the built-in default of Sound matches
  // what a switch writes, so turning it on clears the key.
  EXPECT_FALSE(Preferences::Has("Sound"));
  EXPECT_TRUE(SettingManager::GetBool(Sound));
  SettingManager::SetBool(Sound, false);
  EXPECT_EQ(Preferences::GetInt("Sound", -1), 0);
}

TEST_F(Settings, SettingADefaultAgainReplacesItAndLogsEachTime) {
  // Starting up may log lines of its own, so just those after this count are compared.
  const std::size_t before = engine.LogLines().size();
  SettingManager::SetDefault(LifeCount, 3);
  SettingManager::SetDefault(LifeCount, 4);
  EXPECT_THAT(std::vector(engine.LogLines().begin() + before, engine.LogLines().end()),
              ElementsAre("SetDefault:LifeCount=3", "SetDefault:LifeCount=4"));
  EXPECT_EQ(SettingManager::GetInt(LifeCount), 4);
  EXPECT_EQ(SettingManager::GetIntDefault(LifeCount), 4);
}

TEST_F(Settings, PickedSettingsOfferTheirListsAndOthersNone) {
  EXPECT_THAT(SettingManager::GetDropdownOptions(Sound), IsEmpty());
  // Compares addresses, not contents: both skins have to return the very same list.
  EXPECT_EQ(&SettingManager::GetDropdownOptions(LeftCatSkin),
            &SettingManager::GetDropdownOptions(RightCatSkin));
  EXPECT_THAT(SettingManager::GetDropdownOptions(RightCatSkin),
              ElementsAre("White", "Brown", "Black", "Yellow", "Santa", "Reindeer"));
  EXPECT_THAT(SettingManager::GetDropdownOptions(LeftObjectColor), ElementsAre("Brown", "Pink"));
  EXPECT_THAT(SettingManager::GetDropdownOptions(LogLevel),
              ElementsAre("None", "Debug", "Warning", "Error", "Verbose"));
  EXPECT_EQ(SettingManager::GetDropdownOptions(Theme).size(), 8);
  EXPECT_EQ(SettingManager::GetDropdownOptions(Language).size(), 10);
  EXPECT_EQ(SettingManager::GetDropdownOptions(ContentDirection)[2], "Purrlo Cats");
}

}  // namespace
}  // namespace purrlo::test
