/*
 * Fills one floor of the tower from its data and carries it from locked to open to finished. Init
 * sets the looks, spawns the slots with their hammers, and sets the reward badge and the lock. On
 * a locked floor the star counts decide: ShowProgressEffect fills the bar from the last count
 * towards the total, and UpdateLastStar calls UnlockFloor once the count reaches starRequired.
 * BuildingManager keeps which floors are open or finished, and the BuildingHost finds the next
 * floor and shows the reward.
 */
#include "screens/tower/building_floor.h"

#include <fmt/core.h>

#include <cmath>

#include "core/badges/notification_count.h"
#include "core/game_system.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/motion/tweening.h"
#include "meta/shop/shop_manager.h"
#include "meta/tower/building_manager.h"
#include "meta/tower/tower_links.h"
#include "screens/tower/building_host.h"
#include "screens/tower/building_icon.h"
#include "screens/tower/character_slot.h"
#include "screens/tower/decoration_slot.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::screens {
namespace {

using core::GameSystem;
using core::LogLevel;
using meta::BuildingManager;

constexpr const char* kFirstFloorId = "F01";
constexpr const char* kLockedKey = "building_locked";
constexpr const char* kUnlockKey = "button_unlock_general";

void LogFloor(std::string_view line) {
  GameSystem::Log(fmt::format("BuildingFloor: {}", line), LogLevel::Debug);
}

int TotalStars() {
  return meta::TowerLinks::Current().TotalStars();
}

}  // namespace

// Can run again on the same floor: slots already there are kept, while the looks, the badge and
// the lock are set anew. SetData goes before the generating steps, since they read data and id.
void BuildingFloor::Init(meta::FloorData& floorData, const CharacterTemplate& characterTemplate,
                         const DecorationTemplate& decorationTemplate,
                         const IconTemplate& buildIconTemplate) {
  if (parts_.rewardObject != nullptr) parts_.rewardObject->SetActive(false);
  SetData(floorData);
  GenerateDecorations(decorationTemplate, buildIconTemplate);
  GenerateCharacter(characterTemplate);
  GenerateReward();
  UpdateOverlay();
}

void BuildingFloor::SetData(meta::FloorData& floorData) {
  // Kept as a pointer, not a copy, so the floor's data must outlive this floor or be set again.
  data = &floorData;
  id = floorData.id;
  GetNode().SetName(id);
  // Drops the id's first letter: "F01" gives "01 - ". The id must not be empty, since substr(1)
  // would throw.
  parts_.title.ChangeTranslationKey(floorData.title, id.substr(1) + " - ");
  parts_.floorImage.sprite = Sprite(floorData.floorSprite);
  parts_.wallImage.sprite = Sprite(floorData.wallSprite);
  parts_.floorBotImage.sprite = Sprite(floorData.floorBotSprite);
  starRequired = floorData.requiredStar;
  parts_.topPillar.color = floorData.topPanelColor;
  parts_.rewardImage.sprite = Sprite(floorData.rewardIcon);
  parts_.iconBuildingReward.GetNode().SetPosition(floorData.rewardPosition);
}

// An emptied Ref does not count, so a slot whose node is gone can be spawned again.
bool BuildingFloor::HasDecorationSlot(const std::string& slotId) const {
  for (const Ref<DecorationSlot>& slot : decorationSlots) {
    if (slot && slot->Id() == slotId) return true;
  }
  return false;
}

bool BuildingFloor::HasCharacterSlot(const std::string& slotId) const {
  for (const Ref<CharacterSlot>& slot : characterSlots) {
    if (slot && slot->Id() == slotId) return true;
  }
  return false;
}

void BuildingFloor::GenerateDecorations(const DecorationTemplate& decorationTemplate,
                                        const IconTemplate& buildIconTemplate) {
  for (meta::DecorationSlotData& record : data->decorationSlots) {
    if (HasDecorationSlot(record.id)) continue;
    DecorationSlot& slot = Spawn(decorationTemplate, parts_.decorationSlotsHolder);
    slot.GetNode().SetPosition(record.position);
    slot.floorId = id;
    BuildingIcon& icon = Spawn(buildIconTemplate, parts_.iconsHolder);
    icon.GetNode().SetPosition(record.iconPosition);
    icon.GetNode().SetName("Build " + record.id);
    // The slot and its icon are linked before SetSlotData, since a built slot puts its hammer away
    // there and has to know which one it is.
    icon.slot = slot;
    slot.buildingIcon = icon;
    slot.floor = *this;
    slot.SetSlotData(record);
    const std::string& required = record.decorationSlotIDRequire;
    // A slot that depends on another waits until that one holds a decoration;
    // ShowNextDecorationByDependency brings it up later.
    const bool isShown =
        required.empty() || !BuildingManager::GetDecorationInSlot(required).empty();
    slot.GetNode().SetActive(isShown);
    // A built slot has put its hammer away already.
    if (!isShown) icon.GetNode().SetActive(false);
    decorationSlots.emplace_back(slot);
  }
}

void BuildingFloor::GenerateCharacter(const CharacterTemplate& characterTemplate) {
  for (meta::CharacterSlotData& record : data->characterSlots) {
    if (HasCharacterSlot(record.id)) continue;
    CharacterSlot& slot = Spawn(characterTemplate, parts_.characterSlotsHolder);
    slot.SetSlotData(record);
    slot.SetStateCharacterSlot(meta::ShopManager::IsItemUnlocked(record, false));
    slot.floorId = id;
    slot.floor = *this;
    characterSlots.emplace_back(slot);
  }
}

void BuildingFloor::GenerateReward() {
  if (BuildingManager::IsFinishFloor(*data)) {
    ActiveNotificationReward();
  } else {
    parts_.notificationReward.SetActive(false);
  }
}

// The manager's answer is taken as "open": true lifts the veil in UpdateOverlay, and
// SetTextLockedMessage reads it the same way for the floor below.
bool BuildingFloor::IsOpened() const {
  return BuildingManager::CheckFloorUnlockedAndNotOpened(id);
}

// On a locked floor the bar is first set to 0. With new stars it stays there until
// ShowProgressEffect fills it, otherwise it goes to the last count. That step can itself open the
// floor, when the last count already reaches starRequired.
void BuildingFloor::UpdateOverlay() {
  if (IsOpened()) {
    ShowLock(false);
    return;
  }
  parts_.notificationButton.SetActive(false);
  ShowLock(true);
  parts_.textRequiredStars.SetText(fmt::format("/{}", starRequired));
  ResetProgressBar();
  if (!HasNewStars()) SetProgressBar(BuildingManager::GetLastStar());
}

// Under the veil of a locked floor its hammers would only promise what cannot be built yet.
void BuildingFloor::ShowLock(bool isLocked) {
  parts_.lockedOverlay.GetNode().SetActive(isLocked);
  parts_.iconsHolder.SetActive(!isLocked);
}

// With 30 stars required, 20 last and 25 in total this is true. With 20 in total nothing is new,
// and with 30 last there is no more to fill.
bool BuildingFloor::HasNewStars() const {
  const int lastStars = BuildingManager::GetLastStar();
  return lastStars < static_cast<int>(starRequired) && lastStars < TotalStars() && !IsOpened();
}

void BuildingFloor::ResetProgressBar() {
  if (starRequired == 0) {
    UnlockFloor();
    return;
  }
  SetTextLockedMessage(true);
  SetProgressBar(0);
}

// 12 stars of 30 give 0.4; the cast to float keeps the fraction. A requirement of 0 counts as
// full, which avoids dividing by it. This does more than draw, since UpdateLastStar may open the
// floor.
void BuildingFloor::SetProgressBar(int stars) {
  parts_.barProgress.SetProgress(starRequired == 0 ? 1 : static_cast<float>(stars) / starRequired);
  parts_.textLastStarNumber.SetText(std::to_string(stars));
  UpdateLastStar(stars);
}

void BuildingFloor::UpdateLastStar(int stars) {
  LogFloor("UpdateLastStar");
  if (stars >= static_cast<int>(starRequired)) {
    // Clipped for display: 35 stars on a floor that needs 30 read as 30, beside the "/30" from
    // UpdateOverlay.
    parts_.textLastStarNumber.SetText(std::to_string(starRequired));
    parts_.notificationButton.SetActive(true);
    parts_.iconLocked.SetActive(false);
    parts_.textButton.ChangeTranslationKey(kUnlockKey, false);
    UnlockFloor();
    return;
  }
  parts_.textButton.ChangeTranslationKey(kLockedKey, false);
  parts_.iconLocked.SetActive(true);
  parts_.notificationButton.SetActive(false);
  parts_.textLastStarNumber.SetText(std::to_string(stars));
}

// The message names the floor below while that floor is open and not finished yet, the one
// thing to do while the stars come; the first floor has none below.
void BuildingFloor::SetTextLockedMessage(bool isShow) {
  parts_.barProgress.GetNode().SetActive(true);
  Node& message = parts_.lockMessage.GetNode();
  const meta::FloorData* below = id != kFirstFloorId ? towerDataAsset.FloorBefore(id) : nullptr;
  // A floor with none before it in the tower's data hides the message just as the first floor
  // does.
  if (below == nullptr) {
    message.SetActive(false);
    return;
  }
  parts_.lockMessage.SetFormatString(below->title);
  const bool isBelowOpen = BuildingManager::CheckFloorUnlockedAndNotOpened(below->id);
  // The result is a number, and 1 alone counts as finished.
  const bool isBelowFinished = BuildingManager::IsFinishFloorByID(below->id) == 1;
  message.SetActive(isShow && isBelowOpen && !isBelowFinished);
}

void BuildingFloor::ShowProgressEffect(std::function<void()> callback) {
  SetTextLockedMessage(false);
  // Read before the delay, so the fill starts from the count as it stood when the effect was asked
  // for.
  const int lastStars = BuildingManager::GetLastStar();
  tween::After(*this, kProgressDelaySeconds, [this, lastStars, callback = std::move(callback)] {
    UpdateProgress(lastStars, callback);
  }).RealTime();
}

// With 20 stars last, 35 in total and 30 required, the bar runs from 20 to 30 and
// UpdateLastStar(35) then opens the floor. With 25 in total it stops at 25 and the floor stays
// locked.
void BuildingFloor::UpdateProgress(int lastStars, std::function<void()> callback) {
  LogFloor("UpdateProgress");
  const int total = TotalStars();
  if (lastStars >= static_cast<int>(starRequired)) {
    UnlockFloor();
    if (callback) callback();
    return;
  }
  const int target = std::min(total, static_cast<int>(starRequired));
  // With nothing to fill it ends here, and the callback does not run.
  if (lastStars == target) return;
  shownStars_ = lastStars;
  tween::Value(*this, static_cast<float>(lastStars), static_cast<float>(target), kProgressSeconds,
               [this](float value) {
                 const int whole = static_cast<int>(std::floor(value));
                 // The label is rewritten when a whole star is passed, not at each step of the
                 // tween, while the bar itself moves smoothly.
                 if (whole > shownStars_) {
                   shownStars_ = whole;
                   parts_.textLastStarNumber.SetText(std::to_string(whole));
                 }
                 parts_.barProgress.SetProgress(value / starRequired);
               })
      .OnComplete([this, total, callback = std::move(callback)] {
        UpdateLastStar(total);
        if (callback) callback();
      });
}

// OpenRoom comes before onUnlocked, so a listener that asks the manager finds the room already
// opened. It needs data, so SetData must have run.
void BuildingFloor::UnlockFloor() {
  LogFloor("UnlockFloor");
  services::AnalyticsManager::LogBuildingRoomUnlock(data->title);
  GameSystem::Log("Add open room effect here", LogLevel::Error);
  BuildingManager::OpenRoom(id);
  ShowLock(false);
  core::SoundManager::PlayOnlyOneSound(parts_.sfxUnlockFloor);
  if (onUnlocked) onUnlocked(*this);
}

// Goes by the present total, not the last count, so a tap can open the floor while the bar has
// still to catch up.
void BuildingFloor::OnClickUnlockRoom() {
  if (TotalStars() >= static_cast<int>(starRequired)) {
    UnlockFloor();
    return;
  }
  core::PopupManager::ShowErrorWithTranslation("title_sorry", "error_insufficient_stars");
  core::SoundManager::PlayErrorSound();
}

// The floor is marked finished before the next one is told. Without a host, or without a next
// floor's view, the mark is all that happens.
void BuildingFloor::FinishFloor() {
  BuildingManager::SetFinishFloor(id);
  const BuildingHost* host = BuildingHost::Instance();
  BuildingFloor* next = host != nullptr ? host->GetNextFloorView(id) : nullptr;
  LogFloor(fmt::format("Building: FinishFloor, next floor={}", next != nullptr ? next->Id() : ""));
  if (next != nullptr) next->BecomeAvailable();
}

// Takes away the message that named the floor below, now that it is finished; this floor still
// needs its stars to open.
void BuildingFloor::BecomeAvailable() {
  LogFloor("MakeAvailable");
  SetTextLockedMessage(false);
}

// The cleared mark is kept by floor id outside this object, so a badge that was cleared stays off
// when Init runs again, as long as the mark stands.
void BuildingFloor::ActiveNotificationReward() {
  const bool isCleared =
      core::NotificationCount::IsNotificationCleared(core::NotificationType::RoomReward, id);
  parts_.notificationReward.SetActive(!isCleared);
}

void BuildingFloor::ClearNotificationReward() {
  parts_.notificationReward.SetActive(false);
  core::NotificationCount::ClearNotification(core::NotificationType::RoomReward, id);
}

void BuildingFloor::OnClickReward() {
  services::AnalyticsManager::LogBuildingRewardClick(data->title);
  BuildingHost* host = BuildingHost::Instance();
  // Panels close first, so that this call cannot put away the reward that is shown at the end.
  if (host != nullptr) host->HideAllPanels();
  core::SoundManager::PlayClickSfx();
  if (BuildingManager* manager = BuildingManager::Instance()) {
    manager->FinishIntroduceBuildingReward();
  }
  // Without a host the click is still logged and the introduction ended, but no dialog comes.
  if (host != nullptr) host->ShowRewardDialog(*this);
}

// First in the order of the floor's data; null when there are no slots or the first one is gone.
DecorationSlot* BuildingFloor::GetFirstDecorationSlot() const {
  return decorationSlots.empty() ? nullptr : decorationSlots.front().Get();
}

CharacterSlot* BuildingFloor::GetFirstCharacterSlot() const {
  return characterSlots.empty() ? nullptr : characterSlots.front().Get();
}

void BuildingFloor::OnActivate() {
  Follow(DecorationSlot::OnBuildSuccessDecoration,
         [this](const std::string& slotId) { ShowNextDecorationByDependency(slotId); });
}

void BuildingFloor::ShowNextDecorationByDependency(const std::string& slotId) {
  // The event is shared by the floors, so each one passes over slots that are not its own.
  if (BuildingManager::GetFloorID(slotId) != id) return;
  for (const Ref<DecorationSlot>& slot : decorationSlots) {
    if (!slot) continue;
    const meta::DecorationSlotData* record = slot->Data();
    // Slots that name slotId directly come up, however many there are. One that waits for these in
    // turn stays hidden until its own requirement is built.
    if (record == nullptr || record->decorationSlotIDRequire != slotId) continue;
    slot->GetNode().SetActive(true);
    if (slot->buildingIcon) slot->buildingIcon->GetNode().SetActive(true);
  }
}

}  // namespace purrlo::screens
