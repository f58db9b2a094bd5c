#include "devtools/daily_reward_reset_button.h"

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/scores_manager.h"
#include "core/popups/popup_manager.h"
#include "core/records/currency_locations.h"
#include "core/settings/setting_name.h"
#include "core/sound/sound_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "meta/daily_reward/daily_reward_manager.h"
#include "meta/shop/shop_manager.h"
#include "meta/wallet/currency_manager.h"
#include "services/survey/survey_manager.h"

namespace purrlo::devtools {
namespace {

using meta::DailyRewardManager;

constexpr const char* kNoticeTitle = "Notice";
constexpr const char* kDefaultNextUnlock = "01/01/2023";

void Notice(const std::string& message) {
  core::PopupManager::ShowNoticeWithoutTranslation(kNoticeTitle, message);
}

std::string NextUnlockText() {
  return Preferences::GetString(DailyRewardManager::kNextUnlockKey, kDefaultNextUnlock);
}

}  // namespace

void DailyRewardResetButton::OnResetDailyRewardDataBtnClicked() {
  DailyRewardManager* manager = DailyRewardManager::Instance();
  if (manager == nullptr || !Preferences::Has(DailyRewardManager::kNextUnlockKey)) return;
  const std::string before = NextUnlockText();
  manager->BackOnnDayUnLockDailyReward();
  engine::Log::Info("Next unlock was {}, is {}", before, NextUnlockText());
  Notice("+1 day succeed");
}

void DailyRewardResetButton::ClearDailyReward() {
  DailyRewardManager::ClearDailyReWardData();
  Notice("Clear DailyReward Data Succeed! \n Press Save button");
}

void DailyRewardResetButton::PLus1Loop() {
  const int week = Preferences::GetInt(DailyRewardManager::kWeekKey);
  const std::vector<meta::CharacterData*> cats = meta::ShopManager::GetDailyRewardCharacters();
  if (week >= 0 && week < static_cast<int>(cats.size())) {
    const meta::CharacterData& cat = *cats[static_cast<std::size_t>(week)];
    if (!meta::ShopManager::IsItemUnlockedInData(cat)) meta::ShopManager::UnlockItem(cat, true);
  }
  Preferences::SetInt(DailyRewardManager::kWeekKey,
                      std::min(week + 1, DailyRewardManager::kLastWeek));
  Preferences::Delete(DailyRewardManager::kNextUnlockKey);
  Preferences::Delete(DailyRewardManager::kProgressKey);
  DailyRewardManager::ResetDailyRewardData();
  Notice("+1 loop succeed ! \n Press Save button");
}

// The wallet keeps the balance that it holds since the start, to which the coins are added.
void DailyRewardResetButton::ClearData() {
  Preferences::DeleteAll();
  for (const std::string_view key :
       {NameOf(core::SettingName::TutorialPassed), NameOf(core::SettingName::AdminMode),
        std::string_view(services::SurveyManager::SURVEY_KEY)}) {
    Preferences::SetInt(key, 1);
  }
  catalogue::ScoresManager::AddTotalStar(kStarsAfterClearing);
  meta::CurrencyManager::AddCurrency(meta::CurrencyType::Coin, kCoinsHandedOut, true,
                                     core::CurrencyEarnLocation::none);
  Notice("Clear data succeed \n reopen app");
}

void DailyRewardResetButton::AddStar() {
  catalogue::ScoresManager::AddTotalStar(kStarsHandedOut);
  core::SoundManager::PlayGetBonusSfx();
}

void DailyRewardResetButton::AddCoin() {
  meta::CurrencyManager::AddCurrency(meta::CurrencyType::Coin, kCoinsHandedOut, true,
                                     core::CurrencyEarnLocation::none);
  core::SoundManager::PlayPurchasedSfx();
}

}  // namespace purrlo::devtools
