#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/controls/button_id.h"
#include "core/game_system.h"
#include "core/popups/back_press_handler.h"
#include "core/queues/queue_action.h"
#include "core/records/song_info.h"
#include "core/scene_instance.h"
#include "core/states/game_state.h"
#include "core/ui/animated_ui.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace purrlo::core {
class ButtonManager;
}
namespace purrlo::meta {
class CurrencyManager;
}

namespace purrlo::screens {

class BoosterExtraHeartsUI;
class GameplayUI;
class GuideUI;
class NextSongScreen;
class PauseScreen;
class ResultScreen;
class ReviveScreen;

// The main canvas of the scene "Main", where the home screen and the song in play share one set
// of elements: the home menu, the HUD, the song's name, the coins, the booster button, the lives
// row, and the screens that open over them. It follows every change of game state with a fixed
// reaction, so that what shows is always what the last state asks for; it chooses the banner,
// turns the back key into a pause or a question, and readies the current song as the scene
// starts. The menu's buttons and the introductions of new features are in home_menu.cpp.
class CanvasMenuGameplay : public core::SceneInstance<CanvasMenuGameplay>,
                           public core::IBackPressListener {
 public:
  using Callback = std::function<void()>;
  // Real seconds before the result of a failed song shows.
  static constexpr float kFailedResultDelay = 1.5f;
  // Real seconds before the developer read-outs follow the settings.
  static constexpr float kSettingsDelay = 0.1f;
  // The coin fly of a daily coin reward.
  static constexpr float kCoinFlyMaxScale = 2;
  static constexpr float kCoinFlyTargetScale = 0.3f;
  static constexpr int kCoinFlyCount = 5;
  // The tower's scene, which the house button opens once the scene is in the game.
  static constexpr const char* kBuildingScene = "Building";

  // The screens that a later feature of the menu brings. Until a feature has its screen, its
  // button stays hidden with its introduction, so that the game never leads nowhere.
  struct MenuScreens {
    // Each opens its screen after an interstitial and calls back when the screen closes.
    std::function<void(Callback onClosed)> songs;
    std::function<void(Callback onClosed)> shop;
    std::function<void(Callback onClosed)> settings;
    std::function<void()> theme;
    // Opens the skin picker, once the game is in the state of picking skins.
    std::function<void()> skins;
    std::function<void()> fileBrowser;
    // Makes the new-songs pop-up; it calls back when it closes.
    std::function<void(Callback onClosed)> newSongs;
    // Deactivates the objects of the menu screens, as the scene starts.
    std::function<void()> hideMenuScreens;
  };

  // The menu's animated buttons, each with its node's button id.
  struct MenuButtons {
    core::AnimatedUI& songButton;
    core::AnimatedUI& skinButton;
    core::AnimatedUI& themeButton;
    core::AnimatedUI& buildingButton;
    core::AnimatedUI& dailyRewardButton;
    core::AnimatedUI& boosterExtraHeartsButton;
    // The developers' ways to the theme screen and the skin picker, shown in admin mode alone.
    core::AnimatedUI& adminThemeButton;
    core::AnimatedUI& adminSkinButton;
  };

  struct Parts {
    ResultScreen& resultScreen;
    ReviveScreen& reviveScreen;
    PauseScreen& pauseScreen;
    NextSongScreen& nextSongScreen;
    GameplayUI& gameplayUI;
    core::ButtonManager& buttonManager;
    Label& songName;
    GuideUI& guideUI;
    MenuButtons menu;
    core::AnimatedUI& scoreText;
    core::AnimatedUI& songNameAnimated;
    core::AnimatedUI& lifeManagerAnimated;
    core::AnimatedUI& progressionBar;
    // Every element of the home menu.
    std::vector<core::AnimatedUI*> mainMenuUI;
    meta::CurrencyManager& coinManager;
    core::AnimatedUI& coinElement;
    BoosterExtraHeartsUI& boosterExtraHeartsUI;
    // The developer read-outs, when the scene has them.
    Node* stats = nullptr;
    Node* debugLogs = nullptr;
    Node* songTime = nullptr;
    MenuScreens screens;
  };

  explicit CanvasMenuGameplay(Parts parts);

  // The canvas scaler's factor, 1 without one.
  float GetCanvasScaleFactor() const;

  void UpdateSong();
  // The HUD, with the progress bar only where the song has stars.
  void ShowGameplayUI();
  void HideMenuUI();
  void OpenSongs();
  void OpenShop();
  void OpenTheme();
  // The back key during play.
  void OnPauseClick();
  void CompleteRewind();
  void ShowBooster();
  void HideBooster();
  void HidelifeManager();

  // The home menu.
  void ShowMenuUI();
  void OnButtonClicked(core::ButtonID id);
  void OnUIAppeared(core::AnimatedUI& element);
  void OnCurrencyClick();
  void ShowFileBrowser();
  void ActivateExtraHeart();
  void OnExtraHartsActivated();
  // Finishes a step that has started: true; false for none or one not started.
  static bool FinishQueueAction(const std::shared_ptr<core::QueueAction>& action);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnStart() override;

  bool OnBackPress() override;
  void OnGameStateChanged(core::GameState state);
  void OnHome();
  void OnActionPhase();
  void OnRestart();
  void OnPlaying();
  void OnPaused();
  void OnFailed();
  void OnTutorialFinished();
  void LoadCurrentSong();
  void OnDeepLinkSong(const core::SongInfo& song);
  void OnDailyCoinClaimed();
  static Routine ApplySettingsAfterDelay(Ref<CanvasMenuGameplay> canvas);
  bool IsPlayingTutorial() const;
  core::GameState LastState() const;

  // The menu's button actions.
  void OnSettingsClick();
  void OnSongsClick();
  void OnSkinsClick();
  void OnThemeClick();
  void OnBuildingClick();
  void OnDailyRewardClick();
  void OnExtraHeartsClick();
  void EnableDailyRewardButton();
  bool HasBuilding() const;
  bool HasDailyReward() const;

  // The introductions and the steps of the home queue.
  void IntroduceSkins(Node& target);
  void IntroduceSongs(Node& target);
  void IntroduceBuilding(Node& target);
  void FinishIntroduceSkins();
  void FinishIntroduceSongs();
  void FinishIntroduceBuilding();
  void CheckShowDailyRewardAutomatically();
  void QueueDailyReward();
  void StartDailyReward();
  void QueueNewSongs();
  void StartNewSongs();

  Parts parts_;
  std::vector<core::GameState> pauseSupportedStates;
  std::shared_ptr<core::QueueAction> introduceSkin;
  std::shared_ptr<core::QueueAction> introduceSongs;
  std::shared_ptr<core::QueueAction> introduceBuilding;
  std::shared_ptr<core::QueueAction> showDailyReward;
  std::shared_ptr<core::QueueAction> showNewSongs;
  core::LogLevel _debugLevel = core::LogLevel::Error;
  core::LogLevel _warningLevel = core::LogLevel::Error;
};

}  // namespace purrlo::screens
