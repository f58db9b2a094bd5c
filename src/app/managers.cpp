#include "app/managers.h"

#include "app/meta_links.h"
#include "catalogue/previews/preview_manager.h"
#include "core/effects/effect_manager.h"
#include "core/game_system.h"
#include "core/lifecycle/application_manager.h"
#include "core/popups/back_press_handler.h"
#include "core/sound/general_sfx_manager.h"
#include "core/sound/sound_manager.h"
#include "core/states/states_manager.h"
#include "gameplay/input/input_manager.h"
#include "gameplay/score/scores_manager.h"
#include "meta/daily_reward/daily_reward_manager.h"
#include "meta/shop/shop_manager.h"
#include "meta/tower/building_manager.h"
#include "notes/note_engine.h"
#include "screens/debug_log/debug_log_layout.h"
#include "screens/popups/popup_manager_layout.h"
#include "screens/tutorial/tutorial_layout.h"
#include "services/ads/ads_manager.h"
#include "services/identity/zubo_passport.h"
#include "services/links/deep_link_manager.h"
#include "services/localization/localization_manager.h"
#include "services/rating/rate_manager.h"
#include "services/remote/initialize_services.h"

namespace purrlo::app {
namespace {

void BuildGameSystem(Node& parent) {
  parent.AddChild("GameSystem").Add<core::GameSystem>();
}

void BuildStatesManager(Node& parent) {
  parent.AddChild("StatesManager").Add<core::StatesManager>();
}

void BuildBackPressHandler(Node& parent) {
  parent.AddChild("BackPressHandler").Add<core::BackPressHandler>();
}

AudioClip Sfx(std::string_view name) {
  return AudioClip::Packaged("audio/sfx/" + std::string(name) + ".mp3");
}

void BuildSoundManager(Node& parent) {
  Node& node = parent.AddChild("SoundManager");
  node.Add<core::SoundManager>(node.Add<AudioSource>(), core::SoundManager::Clips{
                                                            .click = Sfx("click"),
                                                            .purchased = Sfx("purchased"),
                                                            .equip = Sfx("equip"),
                                                            .meow = Sfx("meow"),
                                                            .newItem = Sfx("new_item"),
                                                            .newSong = Sfx("new_song"),
                                                            .increasing = Sfx("increasing"),
                                                            .getBonus = Sfx("get_bonus"),
                                                            .pickup = Sfx("pickup"),
                                                            .error = Sfx("error"),
                                                        });
}

// The two layers over every screen: the pop-ups, and below them the introductions' overlay.
void BuildOverlays(Node& parent) {
  screens::BuildPopupManager(parent);
  screens::BuildTutorialOverlay(parent);
}

void BuildPreviewManager(Node& parent) {
  Node& node = parent.AddChild("PreviewManager");
  node.Add<catalogue::PreviewManager>(node.Add<AudioSource>());
}

void BuildShopManager(Node& parent) {
  parent.AddChild("ShopManager").Add<meta::ShopManager>(TowerItems);
}

void BuildAdsManager(Node& parent) {
  parent.AddChild("AdsManager").Add<services::AdsManager>();
}

void BuildInitializeServices(Node& parent) {
  parent.AddChild("InitializeServices").Add<services::InitializeServices>();
}

// Nothing reads its slots yet, so it sorts no touches; the home canvas's left area will be its
// divide.
void BuildInputManager(Node& parent) {
  parent.AddChild("InputManager").Add<gameplay::InputManager>(false, [] { return nullptr; });
}

// Start-up makes a manager a frame. These two only listen, for links and for songs completed, so
// they share one and the game is ready no later for them.
void BuildListeners(Node& parent) {
  services::BuildDeepLinkManager(parent);
  services::BuildRateManager(parent);
}

}  // namespace

void BuildFirstManagers(Node& parent) {
  BuildGameSystem(parent);
  // The start-up asks it for the player's language before the other managers are made.
  services::BuildLocalizationManager(parent);
}

std::vector<SplashScene::Template> ManagerTemplates() {
  return {
      BuildStatesManager,
      BuildBackPressHandler,
      core::BuildApplicationManager,
      // The daily reward chooses its cat from the shop's, so the shop comes first.
      BuildShopManager,
      meta::BuildBuildingManager,
      meta::BuildDailyRewardManager,
      BuildSoundManager,
      core::BuildGeneralSfxManager,
      BuildOverlays,
      core::BuildEffectManager,
      BuildAdsManager,
      BuildPreviewManager,
      notes::BuildMidiLoader,
      gameplay::BuildScoresManager,
      BuildInputManager,
      BuildListeners,
      services::BuildZuboPassport,
      BuildInitializeServices,
      screens::BuildDebugManager,
  };
}

}  // namespace purrlo::app
