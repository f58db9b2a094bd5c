// The tutorial's pages over the room of play, at three screen shapes and in a short, a long and a
// Japanese language: the introduction of a home button at each side its message may take; the
// start hint over the cats, also turned and as it reads without a touch screen; and the tutorial
// song's praise.

#include <fmt/core.h>

#include <array>

#include "core/game_system.h"
#include "core/states/states_manager.h"
#include "core/ui/canvas_util.h"
#include "engine/draw/canvas.h"
#include "engine/system/device.h"
#include "engine/text/translations.h"
#include "gallery/opener.h"
#include "gallery/pages.h"
#include "gameplay/score/scores_manager.h"
#include "gameplay/world/gameplay_world.h"
#include "meta/shop/shop_manager.h"
#include "screens/kit/button.h"
#include "screens/kit/placing.h"
#include "screens/tutorial/guide_layout.h"
#include "screens/tutorial/tutorial_layout.h"

namespace purrlo::gallery {
namespace {

namespace kit = screens::kit;
using core::ButtonID;
using core::TutorialID;
using screens::MessagePosition;

constexpr std::array<Vec2, 3> kScreens{{{540, 960}, {540, 1200}, {768, 1024}}};
constexpr std::array<const char*, 3> kLanguages{"English", "German", "Japanese"};

// Where the home screen puts its buttons, in design pixels.
constexpr float kMenuBottom = 70;
constexpr float kMenuSpacing = 64;
constexpr float kEdge = 36;
// The notch of the page whose target is at the top, in pixels.
constexpr float kNotch = 44;

// The room and the cats as play has them, with what they need of the managers.
void BuildRoom(Node& root) {
  meta::ShopManager::Initialize();
  Node& managers = root.AddChild("Managers");
  managers.Add<core::GameSystem>();
  managers.Add<core::StatesManager>();
  gameplay::BuildScoresManager(managers);
  gameplay::BuildGameplayWorld(root);
}

Node& AddHomeCanvas(Node& root) {
  Node& canvas = AddCanvas(root, "HomeCanvas");
  canvas.Add<core::CanvasUtil>();
  return canvas;
}

// The home screen's three buttons along the foot of the screen, and one at the top right.
struct HomeButtons {
  Node& songs;
  Node& shop;
  Node& house;
  Node& gift;
};

HomeButtons AddHomeButtons(Node& canvas) {
  Node& safe = AddSafeArea(canvas);
  const float step = kit::kMenuButtonSize.x + kMenuSpacing;
  const auto menuButton = [&](ButtonID id, const char* icon, kit::Tone tone,
                              float column) -> Node& {
    Node& slot = kit::AddAt(safe, "Slot", anchor::kBottom, {step * column, kMenuBottom},
                            kit::kMenuButtonSize);
    return kit::AddMenuButton(slot,
                              {.id = id, .icon = icon, .tone = tone, .size = kit::kMenuButtonSize})
        .GetNode();
  };
  Node& songs = menuButton(ButtonID::Songs, "ui/music", kit::Tone::Go, -1);
  Node& shop = menuButton(ButtonID::SelectSkins, "ui/skins", kit::Tone::Warning, 0);
  Node& house = menuButton(ButtonID::Building, "ui/house", kit::Tone::Coins, 1);
  Node& slot = kit::AddAt(safe, "Slot", anchor::kTopRight, {-kEdge, -kEdge}, kit::kIconButtonSize);
  Node& gift = kit::AddIconButton(slot, {.id = ButtonID::DailyReward,
                                         .icon = "ui/gift",
                                         .tone = kit::Tone::Coins,
                                         .size = kit::kIconButtonSize})
                   .GetNode();
  return {songs, shop, house, gift};
}

struct Introduction {
  std::string name;
  TutorialID id;
  Node& (*target)(HomeButtons&);
  const char* messageKey;
  MessagePosition position;
  float coverAlpha;
  bool hasNotch = false;
};

void BuildIntroduction(Node& root, const Introduction& introduction, const std::string& language) {
  if (introduction.hasNotch) Device::Current().unsafeEdges.top = kNotch;
  Translations::SetLanguage(language);
  BuildRoom(root);
  HomeButtons buttons = AddHomeButtons(AddHomeCanvas(root));
  screens::TutorialUI& overlay = screens::BuildTutorialOverlay(root);
  Node& target = introduction.target(buttons);
  root.Add<Opener>([&overlay, &target, introduction] {
    overlay.Show(introduction.id, target, {}, introduction.messageKey, introduction.position,
                 introduction.coverAlpha);
  });
}

// The bubble turned toward the right cat, as it may be on the home screen.
void BuildGuide(Node& root, const std::string& language, bool hasTouchScreen, bool isTurned) {
  Device::Current().hasTouchScreen = hasTouchScreen;
  Translations::SetLanguage(language);
  BuildRoom(root);
  screens::GuideUI& guide = screens::BuildGuide(AddHomeCanvas(root));
  root.Add<Opener>([&guide, isTurned] {
    if (isTurned) guide.GetNode().Find("Shape")->SetScale({-1, 1});
    guide.GuideShow();
  });
}

// The tutorial song's praise over the room.
void BuildSongWords(Node& root, const std::string& language) {
  Translations::SetLanguage(language);
  BuildRoom(root);
  screens::TutorialManager& manager = screens::BuildTutorialManager(AddHomeCanvas(root));
  root.Add<Opener>([&manager] {
    manager.GetNode()
        .Find("TutorialMessage")
        ->Get<screens::TutorialMessage>()
        ->Show("tutorial_song_praise");
  });
}

std::string Shape(Vec2 size) {
  return fmt::format("{}x{}", size.x, size.y);
}

}  // namespace

void AddTutorialPages(Pages& pages) {
  const std::array<Introduction, 4> introductions{{
      {"skins", TutorialID::Skins, [](HomeButtons& b) -> Node& { return b.shop; }, "tutorial_skins",
       MessagePosition::ScreenCenter, 0.7f},
      {"songs", TutorialID::Songs, [](HomeButtons& b) -> Node& { return b.songs; },
       "tutorial_songs", MessagePosition::TopLeft, 0.7f},
      {"building", TutorialID::Building, [](HomeButtons& b) -> Node& { return b.house; },
       "tutorial_building", MessagePosition::BottomRight, 0.5f},
      {"corner", TutorialID::BuildingReward, [](HomeButtons& b) -> Node& { return b.gift; },
       "tutorial_reward", MessagePosition::BottomLeft, 0.7f, true},
  }};
  for (const char* language : kLanguages) {
    for (const Vec2 size : kScreens) {
      for (const Introduction& introduction : introductions) {
        pages.push_back(
            {fmt::format("tutorial-overlay-{}-{}-{}", introduction.name, language, Shape(size)),
             [introduction, language](Node& root) {
               BuildIntroduction(root, introduction, language);
             },
             size});
      }
      for (const bool hasTouchScreen : {true, false}) {
        pages.push_back(
            {fmt::format("guide-{}{}-{}", hasTouchScreen ? "" : "keys-", language, Shape(size)),
             [language, hasTouchScreen](Node& root) {
               BuildGuide(root, language, hasTouchScreen, false);
             },
             size});
      }
      pages.push_back({fmt::format("guide-turned-{}-{}", language, Shape(size)),
                       [language](Node& root) { BuildGuide(root, language, true, true); }, size});
      pages.push_back({fmt::format("tutorial-song-{}-{}", language, Shape(size)),
                       [language](Node& root) { BuildSongWords(root, language); }, size});
    }
  }
}

}  // namespace purrlo::gallery
