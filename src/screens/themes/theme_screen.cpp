/*
 * Opens and closes the theme screen and keeps its cover in step with the room in view. Show
 * registers for the back key, puts up the cover of the stored theme, brings the parts in and then
 * shows the page of rooms. The way out has two steps: Hide asks for an interstitial, and its
 * callback runs HideUI, which raises OnThemeClose and goes back to the home state. In between,
 * tapped cells arrive through the page's select event.
 */
#include "screens/themes/theme_screen.h"

#include <string>

#include "core/states/states_manager.h"
#include "engine/base/enum_names.h"
#include "engine/storage/preferences.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "meta/shop/item_kinds.h"
#include "meta/themes/theme_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::screens {

using meta::BackgroundTheme;

void ThemeScreen::OnCreate() {
  for (core::AnimatedUI* element : parts_.animations) element->SetDisappear();
}

void ThemeScreen::OnActivate() {
  Follow(parts_.pagesTheme.onItemSelectEvent,
         [this](ShopItemView& cell) { OnSelectThemItem(cell); });
}

void ThemeScreen::OnDeactivate() {
  // HideUI removes the listener too but leaves this node active, so this covers a screen switched
  // off some other way.
  core::BackPressHandler::RemoveListener(*this);
}

void ThemeScreen::Show() {
  services::AdsManager::ResetLastFsImpressionFromScreen();
  core::BackPressHandler::AddListener(*this, *this);
  GetNode().SetActive(true);
  services::AnalyticsManager::SetAdLocation(services::AdsLocation::theme);
  SetCoverBackGround(Preferences::GetString(meta::ThemeManager::CURRENT_THEME));
  parts_.content.SetActive(true);
  OnThemeOpen.Raise();
  for (core::AnimatedUI* element : parts_.animations) element->Appear();
  parts_.pagesTheme.Show();
  OnThemeIndexChanged.Raise();
}

void ThemeScreen::Hide() {
  // The ad may outlast the screen; the Ref then tests false and HideUI is not run.
  const Ref<ThemeScreen> screen = *this;
  services::AdsManager::ShowInterstitial([screen] {
    if (screen) screen->HideUI();
  });
}

bool ThemeScreen::OnBackPress() {
  Hide();
  return false;
}

void ThemeScreen::HideUI() {
  core::BackPressHandler::RemoveListener(*this);
  OnThemeClose.Raise();
  parts_.content.SetActive(false);
  if (gameplay::GameplaySceneManager* scene = gameplay::GameplaySceneManager::Instance()) {
    scene->TurnOffShelfHighlights();
  }
  // The list also holds the menu frame's parts, which lie outside the content.
  for (core::AnimatedUI* element : parts_.animations) element->SetDisappear();
  if (core::StatesManager* states = core::StatesManager::Instance()) states->ChangeToHome(false);
}

// The page has already made an owned room the one in use; owned or not, it shows now.
void ThemeScreen::OnSelectThemItem(ShopItemView& cell) {
  const meta::ThemeItemData* theme = meta::AsTheme(cell.GetData());
  // A cell without theme data, or a room marked NotAvailable, leaves the cover and the room as
  // they are.
  if (theme == nullptr || theme->unlockType == core::ItemUnlockType::NotAvailable) return;
  SetCoverBackGround(theme->id);
  OnThemSelected.Raise(false, theme->name);
}

// Ids are compared with the enum's names, and an id that matches neither shows the default cover.
void ThemeScreen::SetCoverBackGround(std::string_view id) {
  const bool isSpring = id == NameOf(BackgroundTheme::Spring);
  const bool isWinter = id == NameOf(BackgroundTheme::Winter);
  parts_.springCover.SetActive(isSpring);
  parts_.winterCover.SetActive(isWinter);
  parts_.defaultCover.SetActive(!isSpring && !isWinter);
}

}  // namespace purrlo::screens
