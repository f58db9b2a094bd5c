/*
 * Opens and closes the shop and passes what its pages report on to analytics. ShowAdsShopScreen
 * stores the callback and, after the interstitial, Show records the current cats, raises
 * OnShopOpen and chooses the first page a moment later. Hide asks for an interstitial first, then
 * HideUI calls the stored callback, raises OnShopClose and returns to home. Tab changes go through
 * OnPageChanged, which shows one page and hides the others.
 */
#include "screens/shop/shop_screen.h"

#include <algorithm>
#include <cctype>

#include "catalogue/song_manager.h"
#include "core/states/states_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/per_run.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "meta/shop/shop_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/links/deep_link_manager.h"

namespace purrlo::screens {
namespace {

using core::ListItemType;
using services::AnalyticsManager;

// The cats of the two sides when the shop last opened.
struct OpeningCats {
  const meta::CharacterData* left = nullptr;
  const meta::CharacterData* right = nullptr;
};
// Kept outside the screen, so that the static CharacterWhenOpened can answer without one. It holds
// pointers to the cats, not copies.
PerRun<OpeningCats> openingCats;

// The pages whose visits are reported.
constexpr ListItemType kPageWithAnalyticEvents[] = {ListItemType::Food, ListItemType::Character};

}  // namespace

const meta::CharacterData* ShopScreen::CharacterWhenOpened(bool isLeft) {
  return isLeft ? openingCats->left : openingCats->right;
}

void ShopScreen::OnCreate() {
  for (core::AnimatedUI* element : parts_.animations) element->SetDisappear();
  for (const Ref<ShopItemPage>& page : parts_.listPages) {
    page->onItemUnlockEvent.Listen(*this,
                                   [this](const core::ShopItemData& item) { OnItemUnlock(item); });
    page->onItemSelectEvent.Listen(*this, [this](ShopItemView& cell) { OnSelectItem(cell); });
    page->onItemUnlockFailedEvent.Listen(
        *this, [this](const core::ShopItemData& item) { OnItemUnlockFailed(item); });
  }
}

void ShopScreen::OnActivate() {
  Follow(parts_.tabButtonManager.OnSelectedChange,
         [this](int index, bool invoke) { OnPageChanged(index, invoke); });
  Follow(services::DeepLinkManager::onDeepLinkSong,
         [this](const core::SongInfo& song) { OnDeepLinkSong(song); });
}

void ShopScreen::OnDeactivate() {
  // HideUI removes the listener too; this covers a screen switched off in another way, which must
  // not keep taking the back key.
  core::BackPressHandler::RemoveListener(*this);
}

void ShopScreen::ShowAdsShopScreen(Callback onClosed) {
  closeCallback = std::move(onClosed);
  // The lambda holds a Ref and tests it, because the screen may be gone by the time the
  // interstitial answers.
  const Ref<ShopScreen> screen = *this;
  services::AdsManager::ShowInterstitial([screen] {
    if (screen) screen->Show();
  });
}

void ShopScreen::Show() {
  services::AdsManager::ResetLastFsImpressionFromScreen();
  core::BackPressHandler::AddListener(*this, *this);
  GetNode().SetActive(true);
  AnalyticsManager::SetAdLocation(services::AdsLocation::shop);
  // Read before OnShopOpen is raised and a page is shown, so a cat tried on later does not replace
  // the one to go back to.
  openingCats->left = meta::ShopManager::GetCurrentCharacter(true);
  openingCats->right = meta::ShopManager::GetCurrentCharacter(false);
  parts_.content.SetActive(true);
  OnShopOpen.Raise();
  for (core::AnimatedUI* element : parts_.animations) element->Appear();
  StartRoutine(SelectFirstPage(*this));
}

Routine ShopScreen::SelectFirstPage(Ref<ShopScreen> screen) {
  co_await RealSeconds(kFirstPageDelay);
  if (!screen) co_return;
  screen->parts_.tabButtonManager.SelectButton(0);
  // False keeps this automatic first page out of the tab visit reports.
  screen->OnPageChanged(0, false);
}

void ShopScreen::Hide() {
  const Ref<ShopScreen> screen = *this;
  services::AdsManager::ShowInterstitial([screen] {
    if (screen) screen->HideUI();
  });
}

bool ShopScreen::OnBackPress() {
  Hide();
  return false;
}

void ShopScreen::HideUI() {
  if (closeCallback) closeCallback();
  core::BackPressHandler::RemoveListener(*this);
  OnShopClose.Raise();
  parts_.content.SetActive(false);
  if (gameplay::GameplaySceneManager* scene = gameplay::GameplaySceneManager::Instance()) {
    scene->TurnOffShelfHighlights();
  }
  for (core::AnimatedUI* element : parts_.animations) element->SetDisappear();
  if (core::StatesManager* states = core::StatesManager::Instance()) states->ChangeToHome(false);
}

void ShopScreen::OnPageChanged(int shopIndex, bool invokeAnalyticsEvent) {
  for (std::size_t i = 0; i < parts_.listPages.size(); ++i) {
    ShopItemPage* page = parts_.listPages[i].Get();
    if (page == nullptr) continue;
    // With three pages, index 1 shows the second and hides the first and third; an index outside
    // the list hides them all.
    if (static_cast<int>(i) == shopIndex) {
      page->Show();
      if (invokeAnalyticsEvent) CheckAnalyticsPageOpen(*page);
    } else {
      page->Hide();
    }
  }
  OnShopIndexChanged.Raise(shopIndex);
}

void ShopScreen::CheckAnalyticsPageOpen(const ShopItemPage& page) const {
  const ListItemType type = page.GetPageItemType();
  if (std::ranges::find(kPageWithAnalyticEvents, type) == std::end(kPageWithAnalyticEvents)) {
    return;
  }
  std::string tab(NameOf(type));
  // std::tolower is undefined for negative values other than EOF, so each character passes through
  // unsigned char.
  std::ranges::transform(tab, tab.begin(), [](unsigned char c) { return std::tolower(c); });
  AnalyticsManager::LogShopClickEvent(tab);
}

void ShopScreen::OnSelectItem(const ShopItemView& cell) const {
  if (const core::ShopItemData* item = cell.GetData()) {
    AnalyticsManager::SendEventOnShopItemPreview(*item);
  }
}

void ShopScreen::OnItemUnlockFailed(const core::ShopItemData& item) const {
  AnalyticsManager::SendEventOnShopItemUnlockFailed(item, meta::ShopManager::CurrentCatIndex());
}

void ShopScreen::OnDeepLinkSong(const core::SongInfo& song) {
  core::StatesManager* states = core::StatesManager::Instance();
  if (states == nullptr || states->GAMESTATE() != core::GameState::Shop) return;
  catalogue::SongManager::SetCurrentSong(catalogue::SongManager::GetSongById(song.id));
  // This call, with true, comes before the one with false that HideUI makes once the interstitial
  // has answered.
  states->ChangeToHome(true);
  Hide();
}

}  // namespace purrlo::screens
