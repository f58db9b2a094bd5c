#pragma once

#include <functional>
#include <string_view>

#include "core/controls/button_base.h"
#include "core/records/shop_item_data.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "meta/shop/character_data.h"

namespace purrlo::screens {

// One owned cat on a panel of the skin picker: its picture, facing the way its side's cat faces,
// and a highlight while it is the cat of that side. The chosen one takes no taps.
//
// Its node is named "LeftSkin:" or "RightSkin:" and the cat's id, for tests and the driver.
class SkinBtn : public Component {
 public:
  static constexpr std::string_view kLeftPrefix = "LeftSkin:";
  static constexpr std::string_view kRightPrefix = "RightSkin:";

  struct Parts {
    // Shown while selected.
    Node& selectBackground;
    Node& SelectImage;
    Image& preview;
    core::ButtonBase& button;
  };

  explicit SkinBtn(Parts parts) : parts_(parts) {}

  void SetData(meta::CharacterData& character, bool isLeft);
  void SetSelected(bool isSelected);
  // Selected exactly when the item is this button's cat.
  void OnSkinSelected(const core::ShopItemData& item);
  void OnSelectButtonClicked();

  const meta::CharacterData* SkinData() const { return skinData; }
  bool IsSelected() const { return parts_.selectBackground.IsActiveSelf(); }

  std::function<void(meta::CharacterData&)> OnClick;

 private:
  void OnCreate() override;

  Parts parts_;
  meta::CharacterData* skinData = nullptr;
};

}  // namespace purrlo::screens
