/*
 * Opens and closes the skin picker and routes the ways out of it. Show takes the back key and
 * brings in the panels and buttons. OK and the back key leave through HideAndChangeToHome, which
 * closes the picker only if the change to home succeeds, while the shop button closes it first and
 * then changes state.
 */
#include "screens/shop/skin_select_screen.h"

#include "core/states/states_manager.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"
#include "services/analytics/analytics_manager.h"

namespace purrlo::screens {

// Made whole with the scene, and put away until it is first shown.
void SkinSelectScreen::OnCreate() {
  PutAway();
}

void SkinSelectScreen::PutAway() {
  parts_.leftPanel.Hide();
  parts_.rightPanel.Hide();
  for (core::AnimatedUI* element : {&parts_.background, &parts_.btnOK, &parts_.btnShop}) {
    element->SetDisappear();
  }
}

// A deactivation that does not come through JustHide must give up the back key too, or a closed
// picker would still answer it.
void SkinSelectScreen::OnDeactivate() {
  core::BackPressHandler::RemoveListener(*this);
}

void SkinSelectScreen::Show() {
  core::BackPressHandler::AddListener(*this, *this);
  GetNode().SetActive(true);
  parts_.leftPanel.Show();
  parts_.rightPanel.Show();
  parts_.background.SetDisappear();
  parts_.btnOK.SetDisappear();
  for (core::AnimatedUI* element : {&parts_.background, &parts_.btnOK, &parts_.btnShop}) {
    element->Appear();
  }
}

void SkinSelectScreen::JustHide() {
  core::BackPressHandler::RemoveListener(*this);
  PutAway();
  GetNode().SetActive(false);
}

void SkinSelectScreen::HideAndChangeToHome() {
  core::StatesManager* states = core::StatesManager::Instance();
  if (states != nullptr && states->ChangeToHome(false)) JustHide();
}

bool SkinSelectScreen::OnBackPress() {
  HideAndChangeToHome();
  return false;
}

void SkinSelectScreen::OnSaveClick() {
  // The names go out before the change of state; without the tunables nothing is raised, yet the
  // way home is still tried.
  if (const auto* tunables = notes::GameplaySceneTesterSetting::Instance()) {
    OnCatSkinSelected.Raise(tunables->GetLeftCatSkinName(true),
                            tunables->GetLeftCatSkinName(false));
  }
  HideAndChangeToHome();
}

void SkinSelectScreen::OnShopClick() {
  services::AnalyticsManager::LogButtonClick(core::ButtonID::Shop);
  JustHide();
  if (core::StatesManager* states = core::StatesManager::Instance()) states->ChangeToShop();
}

}  // namespace purrlo::screens
