#pragma once

#include <functional>
#include <string>
#include <vector>

#include "catalogue/song_records.h"
#include "core/ui/tab_button.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"

namespace purrlo::screens {

// The icon of the tab whose category is named like the value.
struct SongCategorySongImageControl {
  catalogue::CategorySong categorySong;
  Sprite imgActive;
};

// The row of category tabs on the song screen: one tab for each category of the catalogue, with
// its icon, its name and a badge that counts its new songs. One tab at a time stands taller as the
// chosen one; the row scrolls to it and tells the screen. The test and local tabs are made with
// the others and show only in admin mode.
//
// Each tab's node is named "Tab:" and its category, such as "Tab:Instrumental", for tests and
// the driver.
class TapButtonCategoryManager : public Component {
 public:
  static constexpr std::string_view kTabPrefix = "Tab:";

  using TabTemplate = std::function<core::TabButton&(Node& parent)>;

  struct Parts {
    ScrollView& scrollRect;
    // The scroll view's content, which lays the tabs out in a row.
    Node& contentScrollView;
    // The widest the row may be.
    Node& fullSizeRect;
    TabTemplate tabTemplate;
    std::vector<SongCategorySongImageControl> listImageCategorySong;
  };

  explicit TapButtonCategoryManager(Parts parts);

  // Builds the tabs afresh from the catalogue's categories. None is chosen afterwards.
  bool ReloadCategories();
  // The admin-only tabs show exactly in admin mode; the others are left as they are.
  void UpdateCategoriesVisibility(bool isAdmin);
  // Chooses the tab of that category as a tap would, but quietly for the tab itself. An empty name
  // is the default category; a name without a tab changes nothing.
  void SelectButton(std::string category);
  // Scrolling sideways is allowed only when more than two tabs show.
  void CheckEnableScrolling();

  // The chosen category, whether by a tap or by SelectButton.
  Event<std::string> OnSelectedChange;

  const std::vector<Ref<core::TabButton>>& Tabs() const { return listButtonsCategory; }
  const std::vector<std::string>& Categories() const { return listCategories; }
  static std::string TabName(std::string_view category);

  // The heights of a tab and of the chosen tab, in design pixels.
  float sizeNormal = 126;
  float sizeActive = 144;

 private:
  void OnStart() override;

  void AddTab(const std::string& category);
  void ShowName(core::TabButton& tab, const std::string& category) const;
  void OnButtonSelected(core::TabButton& tab);
  bool IsAdvanced(const std::string& category) const;
  // The width of the tabs that show, within that of the widest row.
  static Routine FitWidthNextFrame(Ref<TapButtonCategoryManager> row);

  std::vector<Ref<core::TabButton>> listButtonsCategory;
  Ref<ScrollView> scrollRect_;
  Ref<Node> contentScrollView_;
  Ref<Node> fullSizeRect_;
  TabTemplate tabTemplate_;
  std::vector<SongCategorySongImageControl> listImageCategorySong_;
  std::vector<std::string> listCategories;
  std::vector<std::string> advancedCategories;
};

}  // namespace purrlo::screens
