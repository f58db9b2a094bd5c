// The scene manager's staging of the cats above the shop and the theme screen: the glide up to a
// height near the top of the screen and back, the slide that brings the chosen cat to the middle,
// and the shelves' outlines.

#include <fmt/core.h>

#include <algorithm>

#include "core/states/states_manager.h"
#include "core/ui/canvas_util.h"
#include "engine/motion/tweening.h"
#include "engine/system/device.h"
#include "gameplay/input/cat_movement.h"
#include "gameplay/placement/cat_screen_percentage.h"
#include "gameplay/placement/default_screen_position_percentage.h"
#include "gameplay/placement/shelf.h"
#include "gameplay/scene/cat_character.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "meta/themes/theme_screen_events.h"
#include "services/ads/ads_manager.h"
#include "services/ads/banner_ui_overlay.h"

namespace purrlo::gameplay {
namespace {

using core::GameSystem;
using core::LogLevel;
using meta::CharacterPageEvents;
using meta::ShopScreenEvents;
using meta::ThemeScreenEvents;

Tween& GlideWorldY(Node& node, float to, float seconds) {
  return tween::To(
      node, to, seconds, [&node] { return node.WorldPosition().y; },
      [&node](float y) {
        node.SetWorldPosition({node.WorldPosition().x, y});
      });
}

}  // namespace

void GameplaySceneManager::FollowStaging() {
  Follow(ShopScreenEvents::OnShopOpen, [this] { OnShopOpen(); });
  Follow(ThemeScreenEvents::OnThemeOpen, [this] { OnShopOpen(); });
  Follow(ShopScreenEvents::OnShopClose, [this] { OnShopClose(); });
  Follow(ThemeScreenEvents::OnThemeClose, [this] { OnShopClose(); });
  Follow(ShopScreenEvents::OnShopIndexChanged, [this](int index) { OnShopIndexChanged(index); });
  Follow(CharacterPageEvents::OnCharacterSwitch,
         [this](core::CatIndex cat, CharacterPageEvents::SwitchDone done) {
           OnCharacterSwitch(cat, std::move(done));
         });
  Follow(CharacterPageEvents::OnSwipeStartEvent, [this] { OnSwipeControlStart(); });
  Follow(CharacterPageEvents::OnSwipeMoveEvent,
         [this](float distance) { OnSwipeControlMove(distance); });
  Follow(services::AdsManager::OnBannerAdsShow, [this](bool isVisible, Vec2 bannerSize) {
    OnBannerVisibilityChanged(isVisible, bannerSize);
  });
}

// Once the cats stand at their share, which the tunables have just handed out.
void GameplaySceneManager::SetPosition(float /*catScreenPercentage*/) {
  recordingHomeHeights.Stop();
  recordingHomeHeights = StartRoutine(RecordHomeHeights(*this));
}

Routine GameplaySceneManager::RecordHomeHeights(Ref<GameplaySceneManager> manager) {
  co_await RealSeconds(kHomeHeightsDelaySeconds);
  if (!manager) co_return;
  const Shelf* shelf = manager->leftShelf.Get();
  const Node* cat = manager->leftCat.Get();
  if (shelf != nullptr) manager->shelfPosition = shelf->GetNode().WorldPosition().y;
  if (cat != nullptr) manager->characterPosition = cat->WorldPosition().y;
}

float GameplaySceneManager::GetCharacterGroupPositionX() const {
  const Node* group = Group();
  return group != nullptr ? group->Position().x : 0;
}

void GameplaySceneManager::TurnOffShelfHighlights() {
  for (const Ref<Shelf>& shelf : {leftShelf, rightShelf}) {
    if (shelf) shelf->SetActive(false);
  }
}

float GameplaySceneManager::StagedMouthY() {
  SetupShopVars();
  const bool isBannerShown = services::AdsManager::IsBannerAdsShown();
  return _catYInShop + mouthAboveFeet + (isBannerShown ? characterBannerOffset : 0);
}

// The banner hangs from the top of the screen, so the staged cats keep below it by its height.
void GameplaySceneManager::SetupShopVars() {
  if (isSetUp) return;
  services::BannerUIOverlay::CalculateOffsetForBanner();
  const Node* cat = leftCat.Get();
  const CatScreenPercentage* placement = cat != nullptr ? cat->Get<CatScreenPercentage>() : nullptr;
  const Node* contact = placement != nullptr ? placement->GetTableContactPoint() : nullptr;
  if (contact == nullptr) {
    GameSystem::Log("Cannot stage the cats without their table contact", LogLevel::Error);
    return;
  }

  _catYInShop = WorldYAtScreenShare(SHOP_CAT_SCREEN_PCT) - mouthAboveFeet;
  const float scale = canvasUtil ? canvasUtil->ScaleFactor() : 1;
  const float bannerOffset = -services::BannerUIOverlay::ExtraOffsetTopOnBannerActive() / scale;
  GameSystem::Log(fmt::format("bannerOffset={}", bannerOffset), LogLevel::Debug);
  const float screenHeight = Device::Current().screenSize.y;
  characterBannerOffset = WorldYAtScreenShare(bannerOffset / screenHeight + SHOP_CAT_SCREEN_PCT) -
                          WorldYAtScreenShare(SHOP_CAT_SCREEN_PCT);
  GameSystem::Log(fmt::format("characterBannerOffset={}/{}", characterBannerOffset, _catYInShop),
                  LogLevel::Debug);
  _shelfYShop = contact->Position().y + _catYInShop;
  isSetUp = true;
}

// For the shop and the theme screen alike.
void GameplaySceneManager::OnShopOpen() {
  SetupShopVars();
  isShopOpen = true;
  EnableCatMovement(false);
  MoveCharacterForShop();
}

void GameplaySceneManager::MoveCharacterForShop() {
  const float offset = services::AdsManager::IsBannerAdsShown() ? characterBannerOffset : 0;
  GlideTo(_shelfYShop + offset, _catYInShop + offset);
}

void GameplaySceneManager::MoveCharacterHome() {
  GlideTo(shelfPosition, characterPosition);
}

// Whatever stands on the cats' line follows them every frame of the glide.
void GameplaySceneManager::GlideTo(float shelfY, float catY) {
  Tweens::Kill(verticleTweenId);
  MoveShelf.Raise(true);
  for (const Ref<Shelf>& shelf : {leftShelf, rightShelf}) {
    if (shelf) GlideWorldY(shelf->GetNode(), shelfY, kStagingSeconds).Id(verticleTweenId);
  }
  if (Node* cat = leftCat.Get()) GlideWorldY(*cat, catY, kStagingSeconds).Id(verticleTweenId);
  if (Node* cat = rightCat.Get()) {
    GlideWorldY(*cat, catY, kStagingSeconds).Id(verticleTweenId).OnComplete([] {
      MoveShelf.Raise(false);
    });
  }
}

void GameplaySceneManager::OnBannerVisibilityChanged(bool /*isVisible*/, Vec2 /*bannerSize*/) {
  if (isShopOpen) MoveCharacterForShop();
}

// Only the cats' page shows the cats.
void GameplaySceneManager::OnShopIndexChanged(int index) {
  if (Node* group = Group()) group->SetActive(index == 0);
}

// The pair comes back to the middle before it glides down. The screen may open again meanwhile,
// and then the cats stay up.
void GameplaySceneManager::OnShopClose() {
  Tweens::Kill(horizontalTweenId);
  isShopOpen = false;
  Node* group = Group();
  if (group != nullptr) group->SetActive(true);
  Tweens::Kill(verticleTweenId);
  const Ref<GameplaySceneManager> self = *this;
  const auto glideHome = [self] {
    if (!self || self->isShopOpen) return;
    self->MoveCharacterHome();
    self->EnableCatMovement(true);
  };
  if (group == nullptr) {
    glideHome();
    return;
  }
  tween::MoveX(*group, 0, kStagingSeconds).Id(horizontalTweenId).OnComplete(glideHome);
}

void GameplaySceneManager::OnCharacterSwitch(core::CatIndex selectedCat,
                                             CharacterPageEvents::SwitchDone done) {
  const core::StatesManager* states = core::StatesManager::Instance();
  if (states == nullptr || states->GAMESTATE() != core::GameState::Shop) {
    GameSystem::Log("Should not read event when not in shop", LogLevel::Error);
    return;
  }
  SwitchCharacter(selectedCat == core::CatIndex::Left, std::move(done), kStagingSeconds);
}

// The left cat comes to the middle when the pair slides right.
void GameplaySceneManager::SwitchCharacter(bool isLeft, CharacterPageEvents::SwitchDone done,
                                           float duration) {
  Tweens::Kill(horizontalTweenId);
  if (Node* group = Group()) {
    tween::MoveX(*group, isLeft ? deltaX : -deltaX, duration)
        .Id(horizontalTweenId)
        .OnComplete([done = std::move(done), isLeft] {
          if (done) done(isLeft);
        });
  }
  if (leftShelf) leftShelf->SetActive(isLeft);
  if (rightShelf) rightShelf->SetActive(!isLeft);
}

void GameplaySceneManager::OnSwipeControlStart() {
  startX = GetCharacterGroupPositionX();
}

// `distance` is in screen pixels from where the swipe began.
void GameplaySceneManager::OnSwipeControlMove(float distance) {
  Node* group = Group();
  if (group == nullptr) return;
  const float x = std::clamp(startX + distance * convertFactor, -deltaX, deltaX);
  group->SetPosition({x, group->Position().y});
}

void GameplaySceneManager::EnableCatMovement(bool isEnabled) {
  for (CatCharacter* character : {leftCharacter, rightCharacter}) {
    if (character != nullptr && character->movement != nullptr) {
      character->movement->SetEnabled(isEnabled);
    }
  }
}

}  // namespace purrlo::gameplay
