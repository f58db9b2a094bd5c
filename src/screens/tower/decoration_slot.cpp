/*
 * Keeps a slot's picture in step with the stored choice and plays the first build. SetSlotData has
 * to come first, since the lookups and the stored choice depend on id and data. A first build is a
 * chain of callbacks: the hammer's animation, then the new picture with its zoom, then OnBuilt,
 * which raises the events and lets the host take input again. A later choice skips the chain and
 * only changes the picture.
 */
#include "screens/tower/decoration_slot.h"

#include "core/sound/sound_manager.h"
#include "engine/motion/tweening.h"
#include "meta/tower/building_manager.h"
#include "screens/tower/building_host.h"
#include "screens/tower/building_icon.h"
#include "screens/tower/sprite_area.h"

namespace purrlo::screens {
namespace {

using meta::BuildingManager;

}  // namespace

void DecorationSlot::SetSlotData(meta::DecorationSlotData& record) {
  data = &record;
  id = record.id;
  GetNode().SetName(id);
  // For tests and the driver.
  parts_.button.GetNode().SetName("Slot:" + id);
  // The empty picture goes in first; ShowCurrentDecoration replaces it only when a stored
  // decoration is found.
  parts_.preview.sprite = Sprite(record.slotImage);
  if (!record.highlight.empty()) parts_.highlight.sprite = Sprite(record.highlight);
  HideHighLight();
  ShowCurrentDecoration();
  FitToPreview();
}

// The record is looked up afresh; a slot with no building screen to ask keeps the one it was
// given.
void DecorationSlot::OnStart() {
  meta::DecorationSlotData* found = GetData();
  if (found == nullptr) return;
  data = found;
  ShowCurrentDecoration();
  FitToPreview();
}

// Searches the floor's slots by id. Null means that either the floor or a slot with this id was
// not found.
meta::DecorationSlotData* DecorationSlot::GetData() const {
  meta::FloorData* floorData = GetFloorData();
  if (floorData == nullptr) return nullptr;
  for (meta::DecorationSlotData& slot : floorData->decorationSlots) {
    if (slot.id == id) return &slot;
  }
  return nullptr;
}

// A stored id that matches none of the slot's choices changes nothing, so the slot still looks
// empty and decorationData stays as it was. Needs data to be set.
void DecorationSlot::ShowCurrentDecoration() {
  const std::string stored = BuildingManager::GetDecorationInSlot(id);
  if (stored.empty()) return;
  for (meta::DecorationData& choice : data->decorations) {
    if (choice.id != stored) continue;
    decorationData = &choice;
    UpdateView();
    if (buildingIcon) buildingIcon->GetNode().SetActive(false);
  }
}

void DecorationSlot::FitToPreview() {
  CoverSprite(parts_.button.GetNode(), parts_.preview.sprite);
}

void DecorationSlot::UpdateView() {
  if (decorationData == nullptr) return;
  parts_.preview.sprite = Sprite(decorationData->decorationAsset);
  FitToPreview();
}

void DecorationSlot::SetDecoration(meta::DecorationData& decoration) {
  // Read before it is overwritten, as it tells a first build from a swap. Choosing the decoration
  // already in place also counts as a swap and replays the sound and zoom.
  const meta::DecorationData* previous = decorationData;
  decorationData = &decoration;
  // Stored before any animation starts, so the choice does not depend on the animation reaching
  // its end.
  BuildingManager::SetDecoration(id, decoration.id);
  if (previous != nullptr) {
    core::SoundManager::PlaySound(parts_.sfxEquip);
    UpdateView();
    ZoomFx(nullptr);
    return;
  }
  Build();
}

void DecorationSlot::Build() {
  if (BuildingHost* host = BuildingHost::Instance()) {
    host->HideDecorationPanelWithoutCallback();
    // Input stays off during the animation; OnBuilt turns it on again.
    host->SetInteractable(false);
  }
  ShowAnimation([this] {
    core::SoundManager::PlaySound(parts_.sfxUnlock);
    UpdateView();
    ZoomFx([this] { OnBuilt(); });
  });
}

void DecorationSlot::OnBuilt() {
  // The events come before the host is looked up, so listeners hear of the build even when there
  // is no host.
  OnBuildSuccessDecoration.Raise(id);
  InvokeOnBuildingSlotFirstUnlock(*this);
  BuildingHost* host = BuildingHost::Instance();
  if (host == nullptr) return;
  const BuildingManager* manager = BuildingManager::Instance();
  // With no manager or no such introduction, this is false. While an introduction is unfinished,
  // input is left off here.
  const bool isIntroducingPlaces = manager != nullptr && manager->introduceCharacterSlot &&
                                   !manager->introduceCharacterSlot->IsFinished();
  // Done before the floor is checked, because the early return for an unfinished floor would
  // otherwise skip it.
  if (!isIntroducingPlaces) host->SetInteractable(true);
  if (!host->CheckOnFinishRoom(GetFloorData())) return;
  if (BuildingFloor* floorView = host->GetFloorViewById(floorId)) {
    OnDecorationFinishRoom.Raise(*floorView);
  }
}

void DecorationSlot::ShowAnimation(Callback callback) {
  if (buildingIcon) {
    buildingIcon->ShowAnimation(std::move(callback), true);
  } else if (callback) {
    // Without an icon there is nothing to wait for; calling back at once lets the build go on to
    // its picture and OnBuilt.
    callback();
  }
}

void DecorationSlot::ZoomFx(Callback callback) {
  // A zoom may still be running after a quick second choice. Ending it and going back to scale 1
  // makes each zoom start from the same size: up to 1.1 in 0.2 seconds, back in 0.1, so the
  // callback comes after about 0.3 seconds.
  Tweens::Kill(Lifetime(*this));
  Node& node = GetNode();
  node.SetScale(1);
  tween::Scale(node, kZoomScale, kZoomUpSeconds)
      .Id(Lifetime(*this))
      .OnComplete([this, callback = std::move(callback)] {
        tween::Scale(GetNode(), 1, kZoomBackSeconds).Id(Lifetime(*this)).OnComplete([callback] {
          if (callback) callback();
        });
      });
}

void DecorationSlot::ShowHighLight() {
  parts_.highlight.GetNode().SetActive(true);
}

void DecorationSlot::HideHighLight() {
  parts_.highlight.GetNode().SetActive(false);
}

bool DecorationSlot::IsHighlighted() const {
  return parts_.highlight.GetNode().IsActiveSelf();
}

}  // namespace purrlo::screens
