// The rows of the settings list keep what the player edits to themselves until they are told to
// save, and then store only what reads as a change.

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>

#include "core/settings/setting_manager.h"
#include "engine/draw/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "screens/kit/dropdown.h"
#include "screens/kit/slider.h"
#include "screens/kit/switch.h"
#include "screens/settings/language_dropdown_setting.h"
#include "screens/settings/slider_setting.h"
#include "screens/settings/toggle_setting.h"
#include "services/localization/localization_fixture.h"
#include "services/localization/localization_manager.h"
#include "support/test_engine.h"

namespace purrlo::test {
namespace {

using core::SettingManager;
using core::SettingName;
using screens::LanguageDropdownSetting;
using screens::SettingBase;
using screens::SliderSetting;
using screens::ToggleSetting;
using services::LocalizedLanguage;
using testing::Contains;
using testing::HasSubstr;

// The language row, with its label and its list, on the canvas.
LanguageDropdownSetting& BuildLanguageRow(Node& canvas) {
  Node& node = canvas.AddChild("Row");
  Label& label = node.AddChild("Label").Add<Label>("", TextStyle{});
  const screens::kit::DropdownParts dropdown = screens::kit::AddDropdown(node, "Language");
  return node.Add<LanguageDropdownSetting>(SettingBase::Options{.key = SettingName::Language},
                                           label, dropdown.dropdown, dropdown.picture);
}

class SettingRows : public testing::Test {
 protected:
  SettingRows() {
    SettingBase::OnSettingChanged.Listen(listening, [this](SettingName) { ++changesReported; });
  }

  SliderSetting& AddSlider(SettingName key, bool isInt, const Slider::Range& range) {
    auto& row = Spawn([&]() -> SliderSetting& {
      Node& node = canvas.AddChild("Row");
      Label& label = node.AddChild("Label").Add<Label>("", TextStyle{});
      Label& value = node.AddChild("Value").Add<Label>("", TextStyle{});
      Slider& slider = screens::kit::AddSlider(node, "Slider", range);
      return node.Add<SliderSetting>(SettingBase::Options{.key = key}, label, slider, value,
                                     SliderSetting::Look{.isInt = isInt});
    });
    engine.Step();
    return row;
  }

  ToggleSetting& AddToggle(SettingName key, bool resetSceneOnChange = false) {
    auto& row = Spawn([&]() -> ToggleSetting& {
      Node& node = canvas.AddChild("Row");
      Label& label = node.AddChild("Label").Add<Label>("", TextStyle{});
      Toggle& toggle = screens::kit::AddSwitch(node, "Switch", false);
      return node.Add<ToggleSetting>(
          SettingBase::Options{.key = key, .resetSceneOnChange = resetSceneOnChange}, label,
          toggle);
    });
    engine.Step();
    return row;
  }

  LanguageDropdownSetting& AddLanguageRow() {
    auto& row = Spawn(BuildLanguageRow, canvas);
    engine.Step();
    return row;
  }

  TestEngine engine;
  Node& canvas = AddCanvas(Scenes::Current(), "Canvas");
  int changesReported = 0;
  Scope listening;
};

TEST_F(SettingRows, ASliderStoresOnlyWhatReadsAsAChange) {
  const struct {
    const char* change;
    SettingName key;
    bool isInt;
    float moveTo;
    bool isSaved;
  } cases[] = {
      {"a float by less than a hundredth", SettingName::MoveSpeed, false, 3.504f, false},
      {"a float by one hundredth", SettingName::MoveSpeed, false, 3.51f, true},
      {"a float by two hundredths", SettingName::MoveSpeed, false, 3.52f, true},
      {"an int within its whole number", SettingName::ScorePerStep, true, 3.7f, false},
      {"an int to the next", SettingName::ScorePerStep, true, 4.2f, true},
  };
  for (const auto& [change, key, isInt, moveTo, isSaved] : cases) {
    SCOPED_TRACE(change);
    // Stored values that are no default, so that a save shows whatever it stores.
    SettingManager::SetFloat(SettingName::MoveSpeed, 3.5f);
    SettingManager::SetInt(SettingName::ScorePerStep, 3);
    SliderSetting& row = AddSlider(key, isInt, {.min = 0, .max = 10});
    changesReported = 0;

    row.OnValueChanged(moveTo);
    EXPECT_FALSE(row.SaveTempSettingValueAsNewDefaultValue());
    EXPECT_EQ(changesReported, isSaved ? 1 : 0);
    if (isInt) {
      EXPECT_EQ(SettingManager::GetInt(key), isSaved ? 4 : 3);
    } else {
      EXPECT_FLOAT_EQ(SettingManager::GetFloat(key), isSaved ? moveTo : 3.5f);
    }
    row.GetNode().Destroy();
  }
}

TEST_F(SettingRows, ASliderKeepsToHundredthsDownwards) {
  SliderSetting& row = AddSlider(SettingName::Latency, false, {.min = -1, .max = 1});
  // The last two are hundredths that a float cannot hold exactly.
  for (const auto& [moved, stored] : {std::pair{0.2999f, 0.29f}, {-0.3f, -0.3f}, {0.29f, 0.29f}}) {
    SCOPED_TRACE(moved);
    row.OnValueChanged(moved);
    row.SaveTempSettingValueAsNewDefaultValue();
    EXPECT_FLOAT_EQ(SettingManager::GetFloat(SettingName::Latency), stored);
  }
}

TEST_F(SettingRows, OnlyAChangeThatNeedsANewSceneAsksForOne) {
  ToggleSetting& needing = AddToggle(SettingName::IsEndless, true);
  ToggleSetting& notNeeding = AddToggle(SettingName::ShowGameUI);
  EXPECT_FALSE(needing.SaveTempSettingValueAsNewDefaultValue());

  needing.toggle->SetOn(true);
  notNeeding.toggle->SetOn(false);
  EXPECT_TRUE(needing.SaveTempSettingValueAsNewDefaultValue());
  EXPECT_FALSE(notNeeding.SaveTempSettingValueAsNewDefaultValue());
  EXPECT_TRUE(SettingManager::GetBool(SettingName::IsEndless));
  EXPECT_FALSE(SettingManager::GetBool(SettingName::ShowGameUI));
  // Saved, it is no change any more.
  EXPECT_FALSE(needing.SaveTempSettingValueAsNewDefaultValue());
  EXPECT_EQ(changesReported, 2);
}

TEST_F(SettingRows, TheAdminModeRowWritesAtOnceAndAsksForANewSceneFromThenOn) {
  ToggleSetting& row = AddToggle(SettingName::AdminMode);
  EXPECT_FALSE(row.SaveTempSettingValueAsNewDefaultValue());

  row.toggle->SetOn(true);
  EXPECT_TRUE(SettingManager::GetBool(SettingName::AdminMode));
  EXPECT_TRUE(row.SaveTempSettingValueAsNewDefaultValue());
  row.Reload();
  EXPECT_TRUE(row.SaveTempSettingValueAsNewDefaultValue());
  // It has stored itself already, so the saves report nothing.
  EXPECT_EQ(changesReported, 0);
}

TEST_F(SettingRows, EditsAreForgottenOnReload) {
  ToggleSetting& row = AddToggle(SettingName::Sound);
  row.toggle->SetOn(false);
  row.Reload();
  EXPECT_TRUE(row.toggle->IsOn());
  EXPECT_FALSE(row.SaveTempSettingValueAsNewDefaultValue());
  EXPECT_TRUE(SettingManager::GetBool(SettingName::Sound));
}

// The game shows a language only in a font that has its letters, so a language is stored only once
// its fonts are there.
TEST_F(SettingRows, TheLanguageRowStoresNoLanguageWhileThereIsNoFontToShowIt) {
  const auto pickGerman = [](LanguageDropdownSetting& row) {
    row.dropdown->Choose(static_cast<int>(LocalizedLanguage::German));
    return row.SaveTempSettingValueAsNewDefaultValue();
  };
  LanguageDropdownSetting& row = AddLanguageRow();
  EXPECT_FALSE(pickGerman(row));
  EXPECT_THAT(engine.LogLines(), Contains(HasSubstr("Null font")));
  EXPECT_EQ(SettingManager::GetInt(SettingName::Language), 0);

  // Chinese, before its fonts have been fetched: the pick is the row's alone, unheard by the
  // localization, which would apply it.
  auto& localization = Spawn(services::BuildLocalizationManager, Scenes::Current(),
                             services::LocalizationManager::Setup{});
  localization.OnLoadSuccess(LocalizedLanguage::Chinese_simplified);
  ASSERT_EQ(localization.GetFont(false), nullptr);
  row.Reload();
  row.DropdownSettings::OnValueChanged(static_cast<int>(LocalizedLanguage::German));
  EXPECT_FALSE(row.SaveTempSettingValueAsNewDefaultValue());
  EXPECT_EQ(SettingManager::GetInt(SettingName::Language), 0);

  // German is drawn in the game's own font, which is always there.
  localization.OnLoadSuccess(LocalizedLanguage::English);
  row.Reload();
  pickGerman(row);
  engine.Step();
  EXPECT_EQ(SettingManager::GetInt(SettingName::Language),
            static_cast<int>(LocalizedLanguage::German));
}

// A language whose fonts cannot be had is not kept: the row goes back to the default language,
// which the game speaks again, and leaving stores nothing else.
class LanguageRowFonts : public LocalizationTest {};

TEST_F(LanguageRowFonts, WhenTheFontsCannotBeHadTheRowGoesBackToTheDefault) {
  server.Serve(kCjkPath, {.body = "not a font"});
  AddManager();
  auto& row = Spawn(BuildLanguageRow, canvas);
  engine.Step();

  row.dropdown->Choose(static_cast<int>(LocalizedLanguage::Chinese_simplified));
  ASSERT_TRUE(engine.WaitUntil([this] { return !Notice().empty(); }, 60));
  EXPECT_EQ(row.dropdown->Choice(), static_cast<int>(LocalizedLanguage::English));
  EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), LocalizedLanguage::English);
  EXPECT_FALSE(row.SaveTempSettingValueAsNewDefaultValue());
  EXPECT_EQ(SettingManager::GetInt(SettingName::Language), 0);
}

}  // namespace
}  // namespace purrlo::test
