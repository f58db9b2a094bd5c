/*
 * Builds one hidden group of pieces per room in the JSON file, then switches between them as shop
 * and theme screen events arrive. Theme changes go through ShowBackground, which reads the stored
 * theme afresh each time and uses it to decide which hidden group stays dressed. Opening the shop
 * hides every group and shows the shop's pieces on a separate stage, whose height comes from the
 * `stagedMouthY` callback. Closing it reverses this.
 */
#include "gameplay/world/game_background.h"

#include <fmt/core.h>

#include "core/game_system.h"
#include "core/settings/setting_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/motion/tweening.h"
#include "engine/system/resources.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "meta/shop/shop_screen_events.h"
#include "meta/themes/theme_screen_events.h"
#include "services/ads/ads_manager.h"

namespace purrlo::gameplay {
namespace {

using meta::BackgroundTheme;

constexpr const char* kRoomsFile = "Json/Rooms.json";
// Behind the shelves, the cats and the food; the shop's backdrop covers any room.
constexpr Sorting kWallSorting{0, -200};
constexpr Sorting kTableSorting{0, -199};
constexpr Sorting kShopSorting{0, -190};

Json ReadRooms() {
  Json rooms;
  Resources::ReadJson(kRoomsFile, [&](const Json& json) { rooms = json; });
  return rooms;
}

}  // namespace

// The raw pointers become `Ref`s, which the loops below test before use, so a group that has gone
// is skipped.
GameBackground::GameBackground(Parts parts)
    : shopStage(parts.shopStage),
      shopObjects(std::move(parts.shopObjects)),
      stagedMouthY(std::move(parts.stagedMouthY)) {
  for (BackgroundObjects* group : parts.themeObjects) themeObjects.emplace_back(group);
}

BackgroundTheme GameBackground::StoredTheme() {
  return static_cast<BackgroundTheme>(core::SettingManager::GetInt(core::SettingName::Theme));
}

void GameBackground::OnActivate() {
  Follow(meta::ShopScreenEvents::OnShopOpen, [this] { OnShopOpen(); });
  Follow(meta::ShopScreenEvents::OnShopClose, [this] { OnShopClose(); });
  Follow(meta::ThemeScreenEvents::OnThemeClose, [this] { OnThemeClose(); });
  Follow(meta::ThemeScreenEvents::OnThemSelected,
         [this](bool showCurrentTheme, BackgroundTheme theme) {
           ShowBackground(showCurrentTheme, theme);
         });
  // The cats glide to keep clear of the banner, and their backdrop goes with them.
  Follow(services::AdsManager::OnBannerAdsShow, [this](bool, Vec2) {
    // With the shop closed nothing needs moving, since opening it places the stage anew.
    if (isShopOpen) PlaceShopStage(GameplaySceneManager::kStagingSeconds);
  });
}

// When `showCurrentTheme` is true, `theme` is ignored, which is why callers can pass Default with
// it.
void GameBackground::ShowBackground(bool showCurrentTheme, BackgroundTheme theme) {
  const BackgroundTheme stored = StoredTheme();
  currentTheme = showCurrentTheme ? stored : theme;
  BackgroundObjects* shown = nullptr;
  for (const Ref<BackgroundObjects>& group : themeObjects) {
    if (group && group->theme == currentTheme) {
      shown = group.Get();
      break;
    }
  }
  // Groups are compared by pointer, not by theme, so a second group of the same theme is hidden
  // too. Hiding comes before showing, so that a previewed room drops its sprites before the next
  // one makes its own. If no group matched, all are hidden and only the warning follows.
  for (const Ref<BackgroundObjects>& group : themeObjects) {
    if (group && group.Get() != shown) group->Hide(group->theme == stored);
  }
  if (shown != nullptr) {
    shown->Show();
  } else {
    core::GameSystem::Log(fmt::format("No room for the theme {}", static_cast<int>(currentTheme)),
                          core::LogLevel::Warning);
  }
}

void GameBackground::HideThemes() {
  const BackgroundTheme stored = StoredTheme();
  for (const Ref<BackgroundObjects>& group : themeObjects) {
    if (group) group->Hide(group->theme == stored);
  }
}

void GameBackground::OnShopOpen() {
  isShopOpen = true;
  HideThemes();
  PlaceShopStage(0);
  for (BackdropPiece& object : shopObjects) object.Show();
}

// The shop's pieces drop their sprites, and the stored theme returns even if another was being
// previewed when the shop opened.
void GameBackground::OnShopClose() {
  isShopOpen = false;
  for (BackdropPiece& object : shopObjects) object.Hide(false);
  ShowBackground(true, BackgroundTheme::Default);
}

void GameBackground::OnThemeClose() {
  ShowBackground(true, BackgroundTheme::Default);
}

// Zero seconds places the stage at once, as when the shop opens; a positive time glides it there
// from its present height.
void GameBackground::PlaceShopStage(float seconds) {
  Node* stage = shopStage.Get();
  if (stage == nullptr || !stagedMouthY) return;
  // A glide still running would go on moving the stage away from the height set below, so it is
  // cancelled first.
  Tweens::Kill(*stage);
  const float y = stagedMouthY();
  if (seconds <= 0) {
    stage->SetPosition({0, y});
  } else {
    tween::MoveY(*stage, y, seconds).Id(*stage);
  }
}

GameBackground& BuildGameBackground(Node& world, Node& line, std::function<float()> stagedMouthY) {
  const Json rooms = ReadRooms();
  const BackgroundTheme stored = GameBackground::StoredTheme();
  Node& node = line.AddChild("Background");
  std::vector<BackgroundObjects*> groups;
  // Limits the early dressing to the first group of the stored theme, the same one that
  // ShowBackground will pick.
  bool isStoredDressed = false;
  for (const auto& [name, room] : rooms.at("rooms").items()) {
    const std::optional<BackgroundTheme> theme = ParseEnum<BackgroundTheme>(name);
    if (!theme) {
      core::GameSystem::Log("No theme is called " + name, core::LogLevel::Warning);
      // A room whose name matches no theme is left out, and the remaining rooms are still built.
      continue;
    }
    Node& group = node.AddChild(name);
    auto& objects = group.Add<BackgroundObjects>(
        *theme,
        std::vector<BackdropPiece>{
            AddBackdropPiece(group, "Wall", room.at("wall").get<std::string>(), kWallSorting),
            AddBackdropPiece(group, "Table", room.at("table").get<std::string>(), kTableSorting),
        });
    // Now, while the loading scene still holds the sheet that it read ahead.
    if (*theme == stored && !isStoredDressed) {
      for (BackdropPiece& object : objects.objects) object.Dress();
      isStoredDressed = true;
    }
    groups.push_back(&objects);
  }

  // The stage stands in the world's own frame, which does not move.
  Node& stage = world.AddChild("ShopBackdrop");
  std::vector<BackdropPiece> shop{AddBackdropPiece(
      stage, "Boutique", rooms.at("shopBackdrop").get<std::string>(), kShopSorting)};
  return node.Add<GameBackground>(GameBackground::Parts{
      .shopStage = stage,
      .shopObjects = std::move(shop),
      .themeObjects = std::move(groups),
      .stagedMouthY = std::move(stagedMouthY),
  });
}

// Gives an empty string when the stored theme has no room, which the caller must check for.
std::string CurrentRoomSheet() {
  const Json rooms = ReadRooms().at("rooms");
  const auto room = rooms.find(std::string(NameOf(GameBackground::StoredTheme())));
  if (room == rooms.end()) return {};
  const std::string wall = room->at("wall").get<std::string>();
  // The sheet is the sprite name up to its last slash: "a/b/wall" gives "a/b". A name with no
  // slash comes back whole, because `rfind` then returns `npos`.
  return wall.substr(0, wall.rfind('/'));
}

}  // namespace purrlo::gameplay
