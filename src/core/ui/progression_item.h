#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/records/shop_item_data.h"
#include "engine/base/ref.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace purrlo::core {

// How many songs the player has finished towards each shop item that is earned by playing. The
// shop keeps the counts; app/ plugs it in.
class ProgressionStore {
 public:
  virtual ~ProgressionStore() = default;

  // 0 for an item that has none yet.
  virtual int GetProgression(const ShopItemData& item) = 0;
  virtual void SetProgression(const ShopItemData& item, int value) = 0;
};

// The result screen's view of the shop item that the player is earning song by song: its preview
// fills up with the progress, over a locked picture, beside the progress in percent.
class ProgressionItem : public Component {
 public:
  static constexpr float kIncreaseSeconds = 0.5f;

  struct Parts {
    // Filled as far as the progress goes.
    Image& itemPreview;
    // Over it, until the item is earned.
    Image& previewLocked;
    // Shown once it can be unlocked, and once it has been.
    Node& shineFx;
    Node& collected;
    Label& label;
  };

  explicit ProgressionItem(const Parts& parts);

  // Held for the run. Without one, every count is 0 and nothing is kept.
  static void UseStore(std::unique_ptr<ProgressionStore> store);

  // Shows the item, whose price is the count at which it is earned, with its stored progress.
  void SetData(const ShopItemData& itemData);
  // Clamped to 0..1.
  void SetProgress(float progress);
  // Counts up from the stored progress, which is raised at once, so that an animation cut short
  // by its id loses nothing. `onComplete` hears whether the item is earned; it may be empty.
  void IncreaseProgression(int amount, std::function<void(bool)> onComplete, TweenId tweenId);
  // The item can be unlocked: it shines.
  void Activate();
  void SetUnlocked();

  const ShopItemData& ItemData() const { return itemData_; }

 private:
  // The progress that a count is of the item's price.
  float Share(int count) const;

  Ref<Image> itemPreview_;
  Ref<Image> previewLocked_;
  Ref<Node> shineFx_;
  Ref<Node> collected_;
  Ref<Label> label_;
  ShopItemData itemData_;
};

}  // namespace purrlo::core
