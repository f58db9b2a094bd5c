#include "screens/tower/reward_panel.h"

#include <optional>

#include "core/sound/sound_manager.h"
#include "engine/base/enum_names.h"
#include "meta/shop/shop_manager.h"
#include "meta/themes/theme_manager.h"
#include "meta/tower/building_manager.h"
#include "screens/kit/pop.h"
#include "screens/tower/building_floor.h"
#include "screens/tower/building_tower.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::screens {
namespace {

using meta::BackgroundTheme;
using meta::BuildingManager;
using meta::ThemeManager;

// The room's picture springs from this share of its size as it is claimed.
constexpr float kClaimPopFrom = 0.8f;
constexpr float kClaimPopSeconds = 0.4f;

std::string Count(int filled, std::size_t all) {
  return std::to_string(filled) + "/" + std::to_string(all);
}

// The theme that the floor gives, when the catalogue knows it.
std::optional<BackgroundTheme> RewardTheme(const meta::FloorData& floor) {
  const std::optional<BackgroundTheme> theme = ParseEnum<BackgroundTheme>(floor.themeReward);
  if (!theme || ThemeManager::GetThemeItemData(*theme) == nullptr) return std::nullopt;
  return theme;
}

const meta::DecorationData* FindChoice(const meta::DecorationSlotData& slot,
                                       const std::string& id) {
  for (const meta::DecorationData& choice : slot.decorations) {
    if (choice.id == id) return &choice;
  }
  return nullptr;
}

}  // namespace

// Everything is rebuilt from the floor and the stored slots, so nothing of an earlier floor stays.
void RewardPanel::Show(meta::FloorData& floor, Callback onClosed) {
  _floorData = &floor;
  BottomPanel::Show(std::move(onClosed));
  SetDataCats();
  SetDataDecorations();
  SetReward();
}

void RewardPanel::OnCloseClick() {
  core::SoundManager::PlayClickSfx();
  Hide();
}

void RewardPanel::OnClickClaimTheme() {
  if (_floorData == nullptr || look_ != Look::Available) return;
  const std::optional<BackgroundTheme> theme = RewardTheme(*_floorData);
  if (!theme) return;
  services::AnalyticsManager::LogBuildingRewardClaim(_floorData->title);
  BuildingTower* tower = BuildingTower::Instance();
  BuildingFloor* floor = tower != nullptr ? tower->GetFloorViewById(_floorData->id) : nullptr;
  if (floor != nullptr) floor->ClearNotificationReward();
  ThemeManager::UnlockTheme(*theme);
  RewardClaimed();
  Celebrate();
}

// A place counts when its cat is one the catalogue knows.
void RewardPanel::SetDataCats() {
  countCatUnlocked = 0;
  const std::vector<meta::CharacterSlotData>& slots = _floorData->characterSlots;
  for (std::size_t i = 0; i < parts_.listCats.size(); ++i) {
    // A cell that the floor has no place for goes, as it would otherwise show another floor's.
    parts_.listCats[i]->GetNode().SetActive(i < slots.size());
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const meta::CharacterData* cat =
        meta::ShopManager::GetItemDataById(BuildingManager::GetCharacterInSlot(slots[i].id));
    if (cat != nullptr) ++countCatUnlocked;
    if (i >= parts_.listCats.size()) continue;
    ItemBuildingReward& cell = *parts_.listCats[i];
    if (cat == nullptr) {
      cell.SetLocked();
      continue;
    }
    cell.SetDataCat(*cat);
    cell.SetUnlocked();
  }
  isUnlockAllCat = countCatUnlocked == static_cast<int>(slots.size());
  parts_.textCountCat.SetText(Count(countCatUnlocked, slots.size()));
}

// A slot counts when it holds one of its own choices.
void RewardPanel::SetDataDecorations() {
  countDecorUnlocked = 0;
  const std::vector<meta::DecorationSlotData>& slots = _floorData->decorationSlots;
  for (std::size_t i = 0; i < parts_.listDecorations.size(); ++i) {
    parts_.listDecorations[i]->GetNode().SetActive(i < slots.size());
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const meta::DecorationData* choice =
        FindChoice(slots[i], BuildingManager::GetDecorationInSlot(slots[i].id));
    if (choice != nullptr) ++countDecorUnlocked;
    if (i >= parts_.listDecorations.size()) continue;
    ItemBuildingReward& cell = *parts_.listDecorations[i];
    // Not one of the slot's choices is as good as none, rather than another floor's picture.
    if (choice == nullptr) {
      cell.SetLocked();
      continue;
    }
    cell.SetDataDecor(*choice);
    cell.SetUnlocked();
  }
  isUnlockAllDecor = countDecorUnlocked == static_cast<int>(slots.size());
  parts_.textCountDecor.SetText(Count(countDecorUnlocked, slots.size()));
}

void RewardPanel::SetReward() {
  parts_.previewTheme.sprite = Sprite(_floorData->previewTheme);
  parts_.txtNameRoom.ChangeTranslationKey(_floorData->title, _floorData->id.substr(1) + " - ");
  const std::optional<BackgroundTheme> theme = RewardTheme(*_floorData);
  if (theme) {
    parts_.textNameTheme.ChangeTranslationKey(ThemeManager::GetThemeItemData(*theme)->localizedKey,
                                              false);
  }
  // A room that the catalogue does not know cannot be given.
  if (theme && ThemeManager::IsThemeUnlocked(*theme)) {
    RewardClaimed();
  } else if (theme && isUnlockAllCat && isUnlockAllDecor) {
    RewardAvailable();
  } else {
    RewardLocked();
  }
}

void RewardPanel::RewardClaimed() {
  look_ = Look::Claimed;
  parts_.buttonClaim.GetNode().SetActive(false);
  parts_.backgroundAvailable.SetActive(true);
  parts_.effect.SetActive(false);
  parts_.buttonClaimed.SetActive(true);
}

void RewardPanel::RewardAvailable() {
  look_ = Look::Available;
  parts_.buttonClaim.GetNode().SetActive(true);
  parts_.buttonClaim.SetEnabled(true);
  parts_.backgroundAvailable.SetActive(true);
  parts_.effect.SetActive(true);
  parts_.buttonClaimed.SetActive(false);
}

void RewardPanel::RewardLocked() {
  look_ = Look::Locked;
  parts_.buttonClaim.GetNode().SetActive(true);
  parts_.buttonClaim.SetEnabled(false);
  parts_.backgroundAvailable.SetActive(false);
  parts_.effect.SetActive(false);
  parts_.buttonClaimed.SetActive(false);
}

void RewardPanel::Celebrate() {
  core::SoundManager::PlayNewItemSfx();
  Node& picture = parts_.previewTheme.GetNode();
  kit::PopIn(picture, Vec2(kClaimPopFrom), Vec2(1), kClaimPopSeconds);
  kit::PopIn(parts_.buttonClaimed, Vec2(0), Vec2(1), kClaimPopSeconds);
  parts_.claimBurst.Play();
}

}  // namespace purrlo::screens
