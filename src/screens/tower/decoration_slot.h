#pragma once

#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/draw/sprite_view.h"
#include "engine/ui/button.h"
#include "screens/tower/building_slot.h"

namespace purrlo::screens {

class BuildingIcon;

// A place on a floor for one of a few decorations. The first decoration is built: the slot's
// hammer strikes, the decoration appears with a small zoom, the slots that needed this one show,
// and the floor may be complete. A later choice only swaps the picture.
class DecorationSlot : public BuildingSlot {
 public:
  using Callback = std::function<void()>;

  // The first build of the slot with this id has finished.
  static inline Event<const std::string&> OnBuildSuccessDecoration;
  // A first build has made this floor complete.
  static inline Event<BuildingFloor&> OnDecorationFinishRoom;

  // The zoom's peak, and its seconds up and back.
  static constexpr float kZoomScale = 1.1f;
  static constexpr float kZoomUpSeconds = 0.2f;
  static constexpr float kZoomBackSeconds = 0.1f;

  struct Parts {
    // The empty slot's picture or the decoration, at the slot's place.
    SpriteView& preview;
    // The glow while the slot is selected.
    SpriteView& highlight;
    // Over the picture; it takes the slot's size.
    Button& button;
    AudioClip sfxUnlock;
    AudioClip sfxEquip;
  };

  explicit DecorationSlot(Parts parts) : parts_(std::move(parts)) {}

  void SetSlotData(meta::DecorationSlotData& record);
  // The player chose it in the decoration panel: stored, then built or swapped in.
  void SetDecoration(meta::DecorationData& decoration);
  // The slot's record in the tower's data, found afresh; null when it is gone.
  meta::DecorationSlotData* GetData() const;
  meta::DecorationData* GetDecorationData() const { return decorationData; }
  meta::DecorationSlotData* Data() const { return data; }
  void UpdateView();
  void ShowAnimation(Callback callback);
  void ZoomFx(Callback callback);
  void ShowHighLight();
  void HideHighLight();
  bool IsHighlighted() const;
  void OnClickDecorationSlot() { OnClick(); }

  const std::string& Id() const override { return id; }
  Node& ClickArea() const { return parts_.button.GetNode(); }

  Ref<BuildingIcon> buildingIcon;

 protected:
  void OnStart() override;

 private:
  void ShowCurrentDecoration();
  void FitToPreview();
  void Build();
  void OnBuilt();

  Parts parts_;
  std::string id;
  meta::DecorationSlotData* data = nullptr;
  meta::DecorationData* decorationData = nullptr;
};

}  // namespace purrlo::screens
