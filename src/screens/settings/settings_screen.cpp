/*
 * Runs the settings screen once it is built: which view is in front, which rows are in sight, and
 * when edits are stored. The way out goes through GoBack, Hide and Leave, where
 * LoadTemporarySettingsAsNewSettings has the rows hand their edits to SettingManager, and its
 * answer decides between loading the scene again and closing toward home. view_ tells Hide whether
 * a step back ends at the list or leaves the screen. adminModeEnabled is the screen's copy of the
 * stored flag, read again where a change may have come from elsewhere.
 */
#include "screens/settings/settings_screen.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "catalogue/song_manager.h"
#include "core/popups/load_behind_loading.h"
#include "core/popups/popup_manager.h"
#include "core/settings/setting_manager.h"
#include "core/sound/general_sfx_manager.h"
#include "core/states/states_manager.h"
#include "engine/desktop/links.h"
#include "engine/system/application.h"
#include "engine/system/config.h"
#include "meta/tower/building_manager.h"
#include "screens/settings/setting_group.h"
#include "screens/settings/toggle_setting.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/links/deep_link_manager.h"

namespace purrlo::screens {
namespace {

using core::GameSystem;
using core::LogLevel;
using core::SettingManager;
using core::SettingName;
using services::AdsLocation;
using services::AnalyticsManager;

constexpr const char* kSettingsTitle = "setting_title";
constexpr const char* kAboutTitle = "about_title";
// The developers' view keeps its own words.
constexpr const char* kAudioTitle = "Audio Setting";
constexpr const char* kPrivacyPolicySetting = "privacyPolicyUrl";
constexpr const char* kClearDataTitle = "Clear Data";
constexpr const char* kClearDataMessage = "Application will be closed. Do you want to continue?";

bool IsAdminMode() {
  return SettingManager::GetBool(SettingName::AdminMode);
}

}  // namespace

// Each place starts at 0 so that the gesture's test covers all four from the outset; a map filled
// tap by tap would pass with the first place alone.
SettingsScreen::SettingsScreen(Parts parts) : parts_(std::move(parts)) {
  for (const float position : kAdminGesturePositions) adminCondition[position] = 0;
}

void SettingsScreen::OnCreate() {
  adminModeEnabled = IsAdminMode();
  currentSensitivity = SettingManager::GetFloat(SettingName::TouchSensitivity);
  ApplyVisibility(adminModeEnabled);

  parts_.soundToggle.OnChanged.Listen(*this, [this](bool isOn) { OnSoundToggled(isOn); });
  parts_.sentitivitySlider.OnChanged.Listen(*this, [this](float value) {
    currentSensitivity = value;
    tapCount = 0;
  });

  // Folding is not looked at here, so a row in a folded group is still saved.
  for (SettingBase* row : Rows()) {
    if (IsVisibleFor(row->visiblity, adminModeEnabled)) _settings.emplace_back(*row);
  }
  const bool hasAdminRow = std::ranges::any_of(_settings, [this](const Ref<SettingBase>& row) {
    return row.Get() == &parts_.adminModeSetting;
  });
  // Kept even while hidden, because the feedback box can set forceResetScene on it later, and
  // Leave finds that flag through this list.
  if (!hasAdminRow) _settings.emplace_back(parts_.adminModeSetting);
}

void SettingsScreen::OnActivate() {
  core::BackPressHandler::AddListener(*this, *this);
  Follow(services::DeepLinkManager::onDeepLinkSong,
         [this](const core::SongInfo& song) { OnDeepLinkSong(song); });
}

void SettingsScreen::OnDeactivate() {
  core::BackPressHandler::RemoveListener(*this);
}

std::vector<SettingBase*> SettingsScreen::Rows() const {
  std::vector<SettingBase*> rows;
  for (const Node* child : parts_.content.Children()) {
    if (auto* row = child->Get<SettingBase>()) rows.push_back(row);
  }
  return rows;
}

// A folded group hides its rows whatever admin mode says of them.
void SettingsScreen::ApplyVisibility(bool isAdminMode) {
  for (Node* child : parts_.content.Children()) {
    const auto* item = child->Get<SettingItem>();
    if (item == nullptr) continue;
    const bool isFolded = item->group && !item->group->IsOn();
    child->SetActive(IsVisibleFor(item->visiblity, isAdminMode) && !isFolded);
  }
}

void SettingsScreen::ShowAdsSettingScreen(Callback onClosed) {
  onClosed_ = std::move(onClosed);
  // The screen may be gone when the ad ends, so the callback holds a Ref and tests it. GoBack does
  // the same.
  const Ref<SettingsScreen> screen = *this;
  services::AdsManager::ShowInterstitial([screen] {
    if (screen) screen->Show();
  });
}

void SettingsScreen::Show() {
  services::AdsManager::ResetLastFsImpressionFromScreen();
  AnalyticsManager::SetAdLocation(AdsLocation::setting);
  // Close leaves this set; if it stayed so, Leave would return at once and the screen shown again
  // could not be left.
  isLeaving_ = false;
  GetNode().SetActive(true);
  // The group headers have read whether they are open by now.
  ApplyVisibility(adminModeEnabled);
  for (core::AnimatedUI* element : parts_.animations) element->Appear();
  Reload();
}

void SettingsScreen::Reload() {
  for (SettingBase* row : Rows()) row->Reload();
}

void SettingsScreen::GoBack() {
  const Ref<SettingsScreen> screen = *this;
  services::AdsManager::ShowInterstitial([screen] {
    if (screen) screen->Hide();
  });
}

bool SettingsScreen::OnBackPress() {
  GoBack();
  return false;
}

void SettingsScreen::Hide() {
  switch (view_) {
    case View::About:
      // ShowCredit moved the ad location. ShowAudioSetting does not, so the case below has nothing
      // to put back.
      AnalyticsManager::SetAdLocation(AdsLocation::setting);
      BackToSettingsView();
      parts_.aboutView.Disappear();
      parts_.btnReset.Appear();
      parts_.audioSettingView.Disappear();
      parts_.ResetAudioBtn.Disappear();
      if (auto* sounds = core::GeneralSFXManager::Instance()) sounds->StopAllSounds();
      return;
    case View::Audio:
      BackToSettingsView();
      parts_.audioSettingView.Disappear();
      parts_.ResetBtn.Appear();
      parts_.ResetAudioBtn.Disappear();
      // What the sound test played stops with it.
      if (auto* sounds = core::GeneralSFXManager::Instance()) sounds->StopAllSounds();
      return;
    case View::Settings:
      Leave();
      return;
  }
}

void SettingsScreen::BackToSettingsView() {
  view_ = View::Settings;
  parts_.title.ChangeTranslationKey(kSettingsTitle, true);
  parts_.settingView.Appear();
}

void SettingsScreen::Leave() {
  // A second step back while the screen closes or the scene loads again must not save and leave
  // once more.
  if (isLeaving_) return;
  GameSystem::Log("Back button setting pressed. Save settings.", LogLevel::Debug);
  // Comes before SaveAll, since only now do the rows hand their edits to SettingManager.
  const bool needsNewScene = LoadTemporarySettingsAsNewSettings();
  // What the player chose outlasts a crash from here on.
  SettingManager::SaveAll();
  core::StatesManager* states = core::StatesManager::Instance();
  if (needsNewScene) {
    isLeaving_ = true;
    if (onClosed_) onClosed_();
    if (states != nullptr) states->ReloadScene();
    return;
  }
  GameSystem::Log("Back button setting pressed. Change To Home.", LogLevel::Debug);
  // Where the change to home is refused, isLeaving_ stays false and the screen stays open, so that
  // going back can be tried again.
  if (states != nullptr && states->ChangeToHome(false)) Close();
  SettingManager::ApplySettings();
}

// Gone once every element has gone, and deaf to the back key meanwhile.
void SettingsScreen::Close() {
  isLeaving_ = true;
  core::BackPressHandler::RemoveListener(*this);
  const Ref<Node> root = GetNode();
  // The elements get copies of one lambda, so the count is shared through a pointer. With three
  // elements it goes 2, 1, 0, and the last to go switches the node off.
  const auto left = std::make_shared<int>(static_cast<int>(parts_.animations.size()));
  const auto closeOne = [root, left] {
    if (--*left <= 0 && root) root->SetActive(false);
  };
  // Without elements no callback would ever come, so the node is switched off here.
  if (*left == 0) GetNode().SetActive(false);
  for (core::AnimatedUI* element : parts_.animations) element->Disappear(closeOne);
  // Moved out first, so that a callback which opens the screen with a new onClosed does not
  // overwrite the function that is running.
  Callback onClosed = std::move(onClosed_);
  if (onClosed) onClosed();
}

bool SettingsScreen::LoadTemporarySettingsAsNewSettings() {
  // Read once before the loop, so saving the admin-mode row does not change which other rows are
  // stored in this pass.
  adminModeEnabled = IsAdminMode();
  bool needsNewScene = false;
  for (const Ref<SettingBase>& row : _settings) {
    if (!row) continue;
    if (row.Get() == &parts_.adminModeSetting) {
      // Looked at before the visibility test, so that the flag counts even where the row is
      // hidden.
      needsNewScene = parts_.adminModeSetting.forceResetScene || needsNewScene;
    }
    if (!IsVisibleFor(row->visiblity, adminModeEnabled)) continue;
    // The call must stay left of the ||: on the right it would be skipped once a row had asked for
    // a new scene, and the later rows would lose their edits.
    needsNewScene = row->SaveTempSettingValueAsNewDefaultValue() || needsNewScene;
  }
  return needsNewScene;
}

void SettingsScreen::ShowCredit() {
  view_ = View::About;
  parts_.title.ChangeTranslationKey(kAboutTitle, true);
  parts_.settingView.Disappear();
  parts_.aboutView.Appear();
  parts_.aboutScroll.SetScrolled(0);
  parts_.btnReset.SetDisappear();
  AnalyticsManager::SetAdLocation(AdsLocation::about);
}

void SettingsScreen::ShowAudioSetting() {
  view_ = View::Audio;
  parts_.title.SetTextLocalized(kAudioTitle);
  parts_.settingView.Disappear();
  parts_.aboutView.Disappear();
  parts_.ResetBtn.Disappear();
  parts_.audioSettingView.Appear();
  parts_.ResetAudioBtn.Appear();
  parts_.audioScroll.SetScrolled(0);
}

void SettingsScreen::OnResetAudioClick() {
  core::GeneralSFXManager::ResetAll();
}

void SettingsScreen::OnResetClick() {
  const Ref<SettingsScreen> screen = *this;
  core::PopupManager::ShowConfirmWithTranslation("reset_confirm_title", "reset_confirm_question",
                                                 [screen] {
                                                   if (!screen) return;
                                                   // The rows are gathered on confirmation, hidden ones
                                                   // included. A slider row's reset writes nothing to
                                                   // the store; that waits until the screen is left.
                                                   for (SettingBase* row : screen->Rows()) {
                                                     if (row != &screen->parts_.adminModeSetting)
                                                       row->ResetDefault();
                                                   }
                                                 });
}

void SettingsScreen::RateAndReview() {
  core::PopupManager::ShowRate({});
}

// The feedback box may have switched admin mode; the row then asks for a new scene on leaving.
void SettingsScreen::SendFeedback() {
  const Ref<SettingsScreen> screen = *this;
  core::PopupManager::ShowFeedback([screen] {
    // The store is compared with the screen's copy, so feedback that left admin mode alone changes
    // nothing.
    if (!screen || IsAdminMode() == screen->adminModeEnabled) return;
    screen->adminModeEnabled = IsAdminMode();
    screen->ApplyVisibility(screen->adminModeEnabled);
    screen->parts_.adminModeSetting.Reload();
    screen->parts_.adminModeSetting.forceResetScene = true;
  });
}

void SettingsScreen::ShowPrivacyPolicy() {
  const std::string address = Config::Text(kPrivacyPolicySetting);
  if (address.empty()) {
    GameSystem::Log("No privacy policy address in the configuration", LogLevel::Warning);
    return;
  }
  Links::Open(address);
}

void SettingsScreen::ClearData() {
  core::PopupManager::ShowConfirmWithoutTranslation(kClearDataTitle, kClearDataMessage, [] {
    GameSystem::ClearData();
    Application::Quit();
  });
}

void SettingsScreen::TestAnimation() {
  core::LoadSceneBehindLoading(core::SceneName::AnimationTesting, core::SceneName::Main,
                               [] { meta::BuildingManager::SetLastStar(-1); });
}

void SettingsScreen::OnDeepLinkSong(const core::SongInfo& song) {
  const core::StatesManager* states = core::StatesManager::Instance();
  // A song link that arrives while the game is in another state is ignored here.
  if (states == nullptr || states->GAMESTATE() != core::GameState::Settings) return;
  catalogue::SongManager::SetCurrentSong(catalogue::SongManager::GetSongById(song.id));
  Hide();
}

void SettingsScreen::OnGroupUpdate() {
  adminModeEnabled = IsAdminMode();
  ApplyVisibility(adminModeEnabled);
}

// Only the sound switched on counts, and only while admin mode is off.
void SettingsScreen::OnSoundToggled(bool isOn) {
  if (adminModeEnabled || !isOn) return;
  ++tapCount;
  // The fraction is dropped: 7.6 counts for 7, while 5.2 gives 5, which is no place of the
  // gesture.
  const auto place = adminCondition.find(std::floor(currentSensitivity));
  if (place != adminCondition.end() && place->second < kAdminGestureTaps) {
    // tapCount starts again whenever the slider moves, so the taps must come in one run: after
    // three at 2 and a move away and back, the next tap sets 1. A place that has reached 5 keeps
    // it.
    place->second = tapCount;
  }
  const bool isDone = std::ranges::all_of(
      adminCondition, [](const auto& entry) { return entry.second >= kAdminGestureTaps; });
  if (!isDone) return;
  adminModeEnabled = true;
  SettingManager::SetInt(SettingName::AdminMode, 1);
  ApplyVisibility(true);
  // The admin-mode row comes into sight reading what the store now holds.
  parts_.adminModeSetting.Reload();
}

}  // namespace purrlo::screens
