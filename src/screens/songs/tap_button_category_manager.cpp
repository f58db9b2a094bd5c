/*
 * Builds a row of category tabs, marks the chosen one and announces its category. ReloadCategories
 * spawns the tabs; after that, taps and SelectButton meet in OnButtonSelected, which resets the
 * other tabs, scrolls the row and raises OnSelectedChange. The list of tabs also holds the hidden
 * admin-only ones, so code that counts or measures what shows must test whether each node is
 * active. When tabs are added, or the admin-only ones shown or hidden, the row's width is fitted
 * again a frame later.
 */
#include "screens/songs/tap_button_category_manager.h"

#include <algorithm>
#include <cctype>

#include "catalogue/song_manager.h"
#include "core/settings/setting_manager.h"
#include "engine/base/enum_names.h"
#include "engine/scene/node.h"
#include "engine/text/translations.h"
#include "engine/ui/stack.h"
#include "services/localization/localized_text.h"

namespace purrlo::screens {
namespace {

using catalogue::SongManager;
using core::TabButton;

// A category is named in the catalogue's own words; where the game has a translation of the name
// the tab shows that instead.
std::string TranslationKeyOf(std::string_view category) {
  std::string key = "song_category_";
  for (const char c : category) {
    // A category "Top Hits" gives "song_category_top_hits". The cast to unsigned char is needed
    // because std::tolower is undefined for most negative values, which a plain char can hold.
    key += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

}  // namespace

TapButtonCategoryManager::TapButtonCategoryManager(Parts parts)
    : scrollRect_(parts.scrollRect),
      contentScrollView_(parts.contentScrollView),
      fullSizeRect_(parts.fullSizeRect),
      tabTemplate_(std::move(parts.tabTemplate)),
      listImageCategorySong_(std::move(parts.listImageCategorySong)),
      advancedCategories{SongManager::CategoryTest(), SongManager::CategoryLocal()} {}

std::string TapButtonCategoryManager::TabName(std::string_view category) {
  return std::string(kTabPrefix) + std::string(category);
}

void TapButtonCategoryManager::OnStart() {
  listCategories = SongManager::GetListSongCategory();
}

bool TapButtonCategoryManager::ReloadCategories() {
  listCategories = SongManager::GetListSongCategory();
  for (auto tab = listButtonsCategory.rbegin(); tab != listButtonsCategory.rend(); ++tab) {
    if (*tab) (*tab)->GetNode().Destroy();
  }
  listButtonsCategory.clear();
  for (const std::string& category : listCategories) AddTab(category);
  return true;
}

void TapButtonCategoryManager::AddTab(const std::string& category) {
  TabButton& tab = Spawn(tabTemplate_, *contentScrollView_);
  Node& node = tab.GetNode();
  node.SetName(TabName(category));
  node.SetActive(true);
  tab.UpdateSize(sizeNormal);
  tab.UnSelect();
  tab.onSelected.Listen(*this, [this](TabButton& selected) { OnButtonSelected(selected); });

  tab.category = category;
  for (const SongCategorySongImageControl& image : listImageCategorySong_) {
    if (NameOf(image.categorySong) == category) tab.SetImage(image.imgActive);
  }
  ShowName(tab, category);
  if (core::NotificationCount* badge = tab.notificationCount.Get()) {
    badge->songCategory = category;
    badge->UpdateCount();
  }
  if (IsAdvanced(category)) {
    node.SetActive(core::SettingManager::GetBool(core::SettingName::AdminMode));
  }
  listButtonsCategory.emplace_back(tab);
  // Each added tab starts a fitting of its own. They run a frame later, when ReloadCategories has
  // added the whole list, so they measure the same finished row.
  StartRoutine(FitWidthNextFrame(*this));
}

void TapButtonCategoryManager::ShowName(TabButton& tab, const std::string& category) const {
  auto* text = tab.GetLabel().GetNode().Get<services::LocalizedText>();
  const std::string key = TranslationKeyOf(category);
  // Without a LocalizedText on the label the category's name is set directly; with one, the name
  // serves as the text only when its key has no translation.
  if (text == nullptr) {
    tab.SetLabelName(category);
  } else if (Translations::Find(key) != nullptr) {
    text->ChangeTranslationKey(key, true);
  } else {
    text->SetTextLocalized(category);
  }
}

bool TapButtonCategoryManager::IsAdvanced(const std::string& category) const {
  return std::ranges::find(advancedCategories, category) != advancedCategories.end();
}

void TapButtonCategoryManager::UpdateCategoriesVisibility(bool isAdmin) {
  for (const Ref<TabButton>& tab : listButtonsCategory) {
    if (tab && IsAdvanced(tab->category)) tab->GetNode().SetActive(isAdmin);
  }
  StartRoutine(FitWidthNextFrame(*this));
}

void TapButtonCategoryManager::SelectButton(std::string category) {
  if (category.empty()) category = SongManager::CategoryDefault();
  for (const Ref<TabButton>& tab : listButtonsCategory) {
    if (!tab || tab->category != category) continue;
    tab->Select(false);
    // Taps arrive here through onSelected. A choice made in code calls the same handler itself, so
    // that the sizes, the scrolling and the event follow in both cases.
    OnButtonSelected(*tab);
  }
}

void TapButtonCategoryManager::OnButtonSelected(TabButton& chosen) {
  for (const Ref<TabButton>& tab : listButtonsCategory) {
    if (!tab || tab->category == chosen.category) continue;
    tab->UnSelect();
    tab->UpdateSize(sizeNormal);
  }
  chosen.UpdateSize(sizeActive);

  const auto first = std::ranges::find_if(listButtonsCategory, [&](const Ref<TabButton>& tab) {
    return tab && tab->category == chosen.category;
  });
  const auto count = static_cast<int>(listButtonsCategory.size());
  // The scroll position runs from 0 at the first tab to 1 at the last: with five tabs, the third
  // has index 2 and gives 2 / 4 = 0.5. A single tab is left out, as it would divide by zero.
  if (count > 1) {
    const auto position = static_cast<float>(first - listButtonsCategory.begin());
    scrollRect_->SetNormalizedPosition(position / static_cast<float>(count - 1));
  }
  // A copy: a listener may rebuild the tabs.
  const std::string category = chosen.category;
  OnSelectedChange.Raise(category);
}

void TapButtonCategoryManager::CheckEnableScrolling() {
  const auto shown = std::ranges::count_if(listButtonsCategory, [](const Ref<TabButton>& tab) {
    return tab && tab->GetNode().IsActive();
  });
  scrollRect_->isScrollable = shown > 2;
}

Routine TapButtonCategoryManager::FitWidthNextFrame(Ref<TapButtonCategoryManager> row) {
  co_await NextFrame();
  // The row may be destroyed during the wait, so the Ref is tested before anything is read through
  // it.
  if (!row) co_return;
  float width = 0;
  int shown = 0;
  for (const Ref<TabButton>& tab : row->listButtonsCategory) {
    if (!tab || !tab->GetNode().IsActive()) continue;
    width += tab->GetNode().Rect().Size().x;
    ++shown;
  }
  // The row lays its tabs out with gaps and room at its ends, which belong to its width too.
  if (const auto* stack = row->contentScrollView_->Get<Stack>(); stack != nullptr && shown > 0) {
    // Three tabs 200 wide, with a spacing of 14 and 30 of padding, come to 600 + 28 + 30 = 658.
    // There is one gap fewer than there are tabs, hence the test that at least one shows.
    width += stack->options.spacing * static_cast<float>(shown - 1);
    width += stack->options.padding.Total().x;
  }
  const float widest = row->fullSizeRect_->Rect().Size().x;
  row->GetNode().Rect().SetWidth(std::min(width, widest));
}

}  // namespace purrlo::screens
