#pragma once

#include <functional>
#include <vector>

#include "core/records/shop_item_data.h"
#include "core/ui/animated_ui.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/cats/cat_skin_setup.h"
#include "meta/shop/character_data.h"
#include "screens/shop/skin_btn.h"

namespace purrlo::screens {

// The skin picker's grid of owned cats for one side. It makes its buttons afresh each time it
// shows and whenever the shop unlocks something meanwhile, grows with them up to three rows and a
// half, marks the side's cat a moment after, and dresses the side's cat in the one chosen, saving
// it as that side's cat.
class SkinPanel : public Component {
 public:
  using ButtonTemplate = std::function<SkinBtn&(Node& itemGroup)>;

  // Design pixels.
  static constexpr int kNumberColumn = 2;
  static constexpr float kMaxRow = 3.5f;
  static constexpr float kItemSize = 160;
  static constexpr float kItemMargin = 160;
  static constexpr float kBackgroundPadding = 96;
  // Real seconds after the buttons are made before the side's cat is marked.
  static constexpr float kSelectDelaySeconds = 0.2f;

  struct Parts {
    core::AnimatedUI& animated;
    ButtonTemplate itemTemplate;
    bool isLeft = true;
    // A band at the top of the panel, behind the grid.
    Node& background;
    // A band at the top of the background.
    ScrollView& scrollView;
    Node& itemGroup;
    // The cat of this side in the scene.
    gameplay::CatSkinSetup& catSkin;
  };

  explicit SkinPanel(Parts parts) : parts_(std::move(parts)), catSkin_(parts_.catSkin) {}

  void Show();
  void Hide();
  void GenerateItems();
  void ClearItems();
  void SelectSkin(meta::CharacterData& character);
  bool IsLeft() const { return parts_.isLeft; }

  // The height that the grid's view takes for that many cats.
  static float GridHeight(int characters);
  const std::vector<Ref<SkinBtn>>& Items() const { return listItems; }

  Event<const core::ShopItemData&> OnSkinSelected;

 private:
  void OnCreate() override;
  void OnActivate() override;
  // The owned cats, and the one that the shop is unlocking now, if any.
  void GenerateItemsWith(const core::ShopItemData* unlocking);
  void SetSize(int characters);
  void MarkCurrentCharacter();

  Parts parts_;
  Ref<gameplay::CatSkinSetup> catSkin_;
  std::vector<Ref<SkinBtn>> listItems;
};

}  // namespace purrlo::screens
