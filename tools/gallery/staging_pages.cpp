// The cats staged above the shop and the theme screen, in the world of play at three screen shapes,
// with and without a notch and the banner under it: the left cat chosen on the shop's cat page,
// and both cats over a theme's room.

#include <fmt/core.h>

#include <array>

#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "engine/motion/tweening.h"
#include "gallery/banner.h"
#include "gallery/opener.h"
#include "gallery/pages.h"
#include "gameplay/score/scores_manager.h"
#include "gameplay/world/gameplay_world.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_screen_events.h"
#include "meta/themes/theme_screen_events.h"

namespace purrlo::gallery {
namespace {

constexpr std::array<Vec2, 3> kScreens{{{540, 960}, {540, 1200}, {768, 1024}}};
// Pixels of notch over the banner.
constexpr float kNotch = 44;
// Real seconds: the state machine's way from Home to ActionPhase, after which a screen may open.
constexpr float kReadySeconds = 0.6f;

enum class Opened { Shop, Theme };

// The room and the cats as play has them, with what they need of the managers.
core::StatesManager& BuildWorld(Node& root) {
  meta::ShopManager::Initialize();
  Node& managers = root.AddChild("Managers");
  managers.Add<core::GameSystem>();
  auto& states = managers.Add<core::StatesManager>();
  gameplay::BuildScoresManager(managers);
  gameplay::BuildGameplayWorld(root);
  return states;
}

void Open(core::StatesManager& states, Opened opened) {
  if (opened == Opened::Theme) {
    states.ChangeToTheme();
    meta::ThemeScreenEvents::OnThemeOpen.Raise();
    return;
  }
  states.ChangeToShop();
  meta::ShopScreenEvents::OnShopOpen.Raise();
  meta::ShopScreenEvents::OnShopIndexChanged.Raise(0);
  meta::CharacterPageEvents::OnCharacterSwitch.Raise(core::CatIndex::Left, nullptr);
}

void BuildStaging(Node& root, Opened opened, bool hasBanner) {
  if (hasBanner) PlaceNotchAndBanner(root, kNotch);
  core::StatesManager& states = BuildWorld(root);
  root.Add<Opener>([&root, &states, opened] {
    states.ChangeToHome(false);
    tween::After(root, kReadySeconds, [&states, opened] { Open(states, opened); }).RealTime();
  });
}

}  // namespace

void AddStagingPages(Pages& pages) {
  for (const auto& screen : {std::pair{Opened::Shop, "shop"}, {Opened::Theme, "theme"}}) {
    const Opened opened = screen.first;
    const char* what = screen.second;
    for (const bool hasBanner : {false, true}) {
      for (const Vec2 size : kScreens) {
        pages.push_back(
            {fmt::format("staging-{}{}-{}x{}", what, hasBanner ? "-banner" : "", size.x, size.y),
             [opened, hasBanner](Node& root) { BuildStaging(root, opened, hasBanner); }, size});
      }
    }
  }
}

}  // namespace purrlo::gallery
