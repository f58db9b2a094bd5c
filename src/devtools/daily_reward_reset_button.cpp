/*
 * Handles the panel's buttons by changing stored preferences directly or by calling the managers
 * for rewards, scores, currency and sound. The reset handlers do their changes first and then tell
 * the outcome in a notice, while the two that hand out stars and coins answer with a sound alone.
 * Preferences are the state these handlers share with the daily reward, under the keys that its
 * manager names.
 */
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
#include "engine/storage/preferences.h"
#include "meta/daily_reward/daily_reward_economy.h"
#include "meta/daily_reward/daily_reward_manager.h"
#include "meta/wallet/currency_manager.h"
#include "services/survey/survey_manager.h"

namespace purrlo::devtools {
namespace {

using meta::DailyRewardManager;

constexpr const char* kNoticeTitle = "Notice";

void Notice(const std::string& message) {
  core::PopupManager::ShowNoticeWithoutTranslation(kNoticeTitle, message);
}

std::string NextUnlockText() {
  return Preferences::GetString(DailyRewardManager::kNextUnlockKey);
}

}  // namespace

void DailyRewardResetButton::OnResetDailyRewardDataBtnClicked() {
  DailyRewardManager* manager = DailyRewardManager::Instance();
  // Read before the manager shifts the unlock, so that the log can show the old text beside the
  // new one.
  const std::string before = NextUnlockText();
  // Without a manager, or when it reports that it shifted nothing, the handler ends without a log
  // line or a notice.
  if (manager == nullptr || !manager->BackOnnDayUnLockDailyReward()) return;
  engine::Log::Info("Next unlock was {}, is {}", before, NextUnlockText());
  Notice("+1 day succeed");
}

void DailyRewardResetButton::ClearDailyReward() {
  DailyRewardManager::ClearDailyReWardData();
  Notice("Clear DailyReward Data Succeed! \n Press Save button");
}

void DailyRewardResetButton::PLus1Loop() {
  const int week = Preferences::GetInt(DailyRewardManager::kWeekKey);
  meta::DailyRewardEconomy& economy = meta::DailyRewardEconomy::Current();
  const std::vector<std::string> cats = economy.DailyRewardCats();
  // A stored week outside the list gives no cat, but the steps below still run. With 4 cats, weeks
  // 0 to 3 give one.
  if (week >= 0 && week < static_cast<int>(cats.size())) {
    const std::string& cat = cats[static_cast<std::size_t>(week)];
    // A cat that is already owned is not unlocked a second time.
    if (!economy.IsOwned(cat)) economy.UnlockCat(cat);
  }
  // The week stops at the last one: pressing again there stores the same week, though the unlock
  // and the progress are still cleared.
  Preferences::SetInt(DailyRewardManager::kWeekKey,
                      std::min(week + 1, DailyRewardManager::kLastWeek));
  Preferences::Delete(DailyRewardManager::kNextUnlockKey);
  Preferences::Delete(DailyRewardManager::kProgressKey);
  DailyRewardManager::ResetDailyRewardData();
  Notice("+1 loop succeed ! \n Press Save button");
}

// The wallet keeps the balance that it holds since the start, to which the coins are added.
void DailyRewardResetButton::ClearData() {
  // The wipe comes first, because it would also take the flags written below.
  Preferences::DeleteAll();
  // These three keys are set again at once, so the tutorial counts as passed, admin mode stays on
  // and the survey's key is present after the wipe.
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
