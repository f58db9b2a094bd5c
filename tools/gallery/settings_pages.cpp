// The settings screen as a player opens it, and as a developer does, with the developers' tools in
// view; its about view and the sound test; and the screen under a banner on a screen with a notch.
// Each in a short, a long and a Japanese language.

#include <fmt/core.h>

#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "core/states/states_manager.h"
#include "engine/motion/tweening.h"
#include "engine/ui/scroll_view.h"
#include "gallery/banner.h"
#include "gallery/opener.h"
#include "gallery/pages.h"
#include "meta/shop/shop_manager.h"
#include "screens/settings/settings_layout.h"
#include "services/localization/localization_manager.h"

namespace purrlo::gallery {
namespace {

using core::SettingManager;
using core::SettingName;
using screens::SettingsScreen;
using services::LocalizedLanguage;

enum class View { Settings, Developer, About, SoundTest };

struct Look {
  const char* name;
  View view;
  bool isAdmin = false;
  // Screen pixels at the top, with the banner below them.
  float notch = 0;
};

constexpr Look kLooks[] = {
    {"settings", View::Settings},
    {"settings-admin", View::Developer, true},
    {"settings-about", View::About},
    {"settings-soundtest", View::SoundTest, true},
    {"settings-banner-notch", View::Settings, false, 44},
};

// Far enough down the developers' list that its tools and first group are in view.
constexpr float kDeveloperScroll = 1300;
constexpr float kLayoutSeconds = 0.1f;

void Open(SettingsScreen& screen, View view) {
  screen.Show();
  switch (view) {
    case View::Settings:
      break;
    case View::Developer: {
      // Once the list has been laid out, which gives it its length.
      ScrollView& list = *screen.GetNode().Find("List")->Get<ScrollView>();
      tween::After(list, kLayoutSeconds, [&list] {
        list.SetScrolled(kDeveloperScroll);
      }).RealTime();
      break;
    }
    case View::About:
      screen.ShowCredit();
      break;
    case View::SoundTest:
      screen.ShowAudioSetting();
      break;
  }
}

void BuildSettings(Node& root, const Look& look, LocalizedLanguage language) {
  PlaceNotchAndBanner(root, look.notch);
  SettingManager::SetInt(SettingName::Language, static_cast<int>(language));
  SettingManager::SetBool(SettingName::AdminMode, look.isAdmin);
  meta::ShopManager::Initialize();
  Node& managers = root.AddChild("Managers");
  managers.Add<core::GameSystem>();
  managers.Add<core::StatesManager>();
  services::BuildLocalizationManager(managers);

  SettingsScreen& screen = screens::BuildSettingsScreen(root, {});
  root.Add<Opener>([&screen, view = look.view] { Open(screen, view); });
}

}  // namespace

void AddSettingsPages(Pages& pages) {
  for (const Look& look : kLooks) {
    AddInPictureLanguages(pages, look.name, [&look](Node& root, LocalizedLanguage language) {
      BuildSettings(root, look, language);
    });
  }
}

}  // namespace purrlo::gallery
