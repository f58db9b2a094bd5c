#pragma once

#include <functional>
#include <vector>

#include "core/records/item_base_data.h"
#include "core/records/shop_item_data.h"
#include "core/ui/animated_ui.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "meta/shop/food_item_data.h"
#include "meta/shop/shop_screen_events.h"
#include "meta/themes/theme_item_data.h"
#include "screens/shop/shop_item_shelf.h"
#include "screens/shop/shop_item_view.h"

namespace purrlo::screens {

// One tab of the shop, or the theme screen's one page: it builds the rows and cells of one kind
// of item once, refreshes them each time it shows, marks the chosen item, and puts to use what
// the player picks: a food becomes the food in use, a theme the room in use.
class ShopItemPage : public Component {
 public:
  using CellTemplate = std::function<ShopItemView&(Node& row)>;
  using RowTemplate = std::function<ShopItemShelf&(Node& list)>;
  static constexpr int kItemPerRow = 3;
  static constexpr std::string_view kRowPrefix = "Shelf_";

  static inline Event<>& OnFoodSelectedEvent = meta::ShopScreenEvents::OnFoodSelectedEvent;

  struct Parts {
    core::ListItemType itemType = core::ListItemType::Food;
    // Shown while the page is open.
    Node& content;
    ScrollView& scrollRect;
    // Where the rows go.
    Node& listShelf;
    CellTemplate cellTemplate;
    RowTemplate rowTemplate;
    int itemPerRow = kItemPerRow;
    // The large picture of the food in use, on the food page.
    Image* preview = nullptr;
    std::vector<core::AnimatedUI*> animatedUIs;
  };

  explicit ShopItemPage(Parts parts) : parts_(std::move(parts)) {}
  ~ShopItemPage() override = default;

  virtual void OnItemUnlock(const core::ShopItemData& item);
  virtual void OnSelectItem(ShopItemView& cell);
  virtual void Show();
  virtual void Hide();
  virtual void OnShopOpen() {}
  virtual void OnShopClose();

  void OnItemUnlockFailed(const core::ShopItemData& item);
  void UpdateSelectedItem(const core::ShopItemData* item);
  void GenerateShopItems();
  void GetShopData();
  void UpdateFoodImage();
  void OnFoodSelected(meta::FoodItemData& food);
  void OnThemeSelected(meta::ThemeItemData& theme);
  // Lets the player scroll exactly when the rows are taller than the page.
  void OnListItemAppeared();
  core::ListItemType GetPageItemType() const { return parts_.itemType; }
  bool IsShown() const { return parts_.content.IsActiveSelf(); }

  const std::vector<Ref<ShopItemView>>& Cells() const { return listItems; }
  const std::vector<Ref<ShopItemShelf>>& Rows() const { return listShelfItems; }

  Event<const core::ShopItemData&> onItemUnlockEvent;
  Event<const core::ShopItemData&> onItemUnlockFailedEvent;
  Event<ShopItemView&> onItemSelectEvent;

 protected:
  void OnCreate() override;
  void OnActivate() override;

  virtual int CellsPerRow() const { return parts_.itemPerRow; }
  // Rows of more cells than the usual three are compact.
  virtual bool IsCompact() const { return false; }
  const Parts& GetParts() const { return parts_; }

 private:
  static Routine AllowScrollingOnceLaidOut(Ref<ShopItemPage> page);

  Parts parts_;
  std::vector<Ref<ShopItemView>> listItems;
  std::vector<Ref<ShopItemShelf>> listShelfItems;
  std::vector<core::ShopItemData*> listShopData;
  bool itemsGenerated = false;
};

}  // namespace purrlo::screens
