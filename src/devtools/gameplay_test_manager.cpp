#include "devtools/gameplay_test_manager.h"

#include <cmath>

#include "core/settings/setting_manager.h"
#include "notes/items/eatable_object.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::devtools {
namespace {

using notes::GameplaySceneTesterSetting;

// A developer's readout, which a player who left admin mode with the test on never meets.
bool IsShown(bool isTestOn) {
  return isTestOn && core::SettingManager::GetBool(core::SettingName::AdminMode);
}

}  // namespace

void GameplayTestManager::OnCreate() {
  Register();
}

void GameplayTestManager::OnActivate() {
  Follow(GameplaySceneTesterSetting::onTestSyncStatusChanged,
         [this](bool newStatus) { OnTestSyncStatusChanged(newStatus); });
  Follow(notes::EatableObject::OnSyncTested, [this](double noteTime) { CheckNoteSync(noteTime); });
  Follow(notes::SongPlayer::OnAudioStarted,
         [this](float sinceLoad) { SetSongStartTime(sinceLoad); });
}

void GameplayTestManager::OnStart() {
  songPlayer = notes::SongPlayer::Instance();
  OnTestSyncStatusChanged(GameplaySceneTesterSetting::TestSyncEnabled());
}

void GameplayTestManager::OnTestSyncStatusChanged(bool newStatus) {
  if (canvasTestSync) canvasTestSync->GetNode().SetActive(IsShown(newStatus));
}

// The food waits for the latency, the time that the sound takes to be heard after the clock has
// passed it, so a note in time is bitten that much after its time on the clock: that much real
// time, which a song sped up plays faster.
void GameplayTestManager::CheckNoteSync(double noteTime) {
  if (!songPlayer) return;
  const double heard = songPlayer->GetSongTime() -
                       songPlayer->CurAudioPitch() * GameplaySceneTesterSetting::Latency();
  const auto delta = static_cast<float>(std::abs(noteTime / 1000 - heard));
  UpdateTestSyncUI(delta, delta > epsilon);
}

void GameplayTestManager::UpdateTestSyncUI(float delta, bool isMissed) {
  if (canvasTestSync) canvasTestSync->UpdateTexts(delta, isMissed);
}

void GameplayTestManager::SwitchTestSyncNoteState() {
  isTestingNoteSync = !isTestingNoteSync;
  if (canvasTestSync) canvasTestSync->OnTestSyncStateSwitched(isTestingNoteSync);
}

}  // namespace purrlo::devtools
