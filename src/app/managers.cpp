#include "app/managers.h"

#include "core/effects/effect_manager.h"
#include "core/game_system.h"
#include "core/popups/back_press_handler.h"
#include "core/sound/sound_manager.h"
#include "core/states/states_manager.h"
#include "screens/popups/popup_manager_layout.h"
#include "services/localization/localization_manager.h"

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

void BuildPopupManager(Node& parent) {
  screens::BuildPopupManager(parent);
}

}  // namespace

void BuildFirstManagers(Node& parent) {
  BuildGameSystem(parent);
  // The start-up asks it for the player's language before the other managers are made.
  services::BuildLocalizationManager(parent);
}

std::vector<SplashScene::Template> ManagerTemplates() {
  return {
      BuildStatesManager, BuildBackPressHandler,    BuildSoundManager,
      BuildPopupManager,  core::BuildEffectManager,
  };
}

}  // namespace purrlo::app
