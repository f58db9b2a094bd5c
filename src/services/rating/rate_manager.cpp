/*
 * Counts completed songs and "later" answers in shared state, and saves both after each change.
 * Init loads the stored counts when the manager is first activated; a count added before that
 * would be saved over the stored one. A prompt goes from RequestShowRate through the queue to the
 * pop-up, whose callback, FinishShowRate, finishes the queued action.
 */
#include "services/rating/rate_manager.h"

#include "core/popups/popup_manager.h"
#include "core/queues/queue_manager.h"
#include "core/states/states_manager.h"
#include "engine/base/per_run.h"
#include "engine/desktop/links.h"
#include "engine/storage/preferences.h"
#include "engine/system/config.h"

namespace purrlo::services {
namespace {

struct State {
  int recordCount = 0;
  int skipCount = 0;
  // Kept after queuing, so that FinishShowRate can finish the same action that the queue holds.
  std::shared_ptr<core::QueueAction> queueAction;
  bool isInitialized = false;
};
PerRun<State> state;

}  // namespace

void RateManager::Init() {
  state->recordCount = Preferences::GetInt(KEY_RECORD);
  state->skipCount = Preferences::GetInt(KEY_SKIP);
  state->isInitialized = true;
}

void RateManager::SaveData() {
  Preferences::SetInt(KEY_RECORD, state->recordCount);
  Preferences::SetInt(KEY_SKIP, state->skipCount);
  Preferences::Save();
}

void RateManager::AddRecord(int count) {
  state->recordCount += count;
  SaveData();
}

bool RateManager::CheckForShowRate() {
  // With no "later" the prompt is due at 3 songs, with one at 9; a count of 2 ends it, whether
  // reached by two "later"s or set by DoNotShowAgain.
  if (state->skipCount > 1) return false;
  const int songsNeeded = state->skipCount == 0 ? kSongsBeforeFirstPrompt : kSongsAfterOneSkip;
  return state->recordCount >= songsNeeded;
}

void RateManager::RequestShowRate() {
  // The count restarts when the prompt is queued, not when it is answered, so songs completed
  // while it waits count towards the next one.
  state->recordCount = 0;
  SaveData();
  state->queueAction = std::make_shared<core::QueueAction>("ShowRatePopup", ShowRatePopup);
  core::QueueManager::AddActionToQueue(state->queueAction, true);
}

void RateManager::ShowRatePopup() {
  core::PopupManager::ShowRate(FinishShowRate);
}

void RateManager::FinishShowRate() {
  if (state->queueAction) state->queueAction->OnFinish();
}

void RateManager::DoNotShowAgain() {
  state->skipCount = maxSkipCount;
  SaveData();
}

void RateManager::RemindLater() {
  state->skipCount += 1;
  SaveData();
}

void RateManager::GoRating() {
  // Saved before the link opens, so the choice is kept even if the player does not return to the
  // game.
  DoNotShowAgain();
  Links::Open(StoreLink());
}

std::string RateManager::StoreLink() {
  return kStoreLink + Config::Text(kPackageIdSetting);
}

int RateManager::RecordCount() {
  return state->recordCount;
}

int RateManager::SkipCount() {
  return state->skipCount;
}

void RateManager::OnGameStateChanged(core::GameState gameState) {
  if (gameState == core::GameState::Complete) AddRecord(1);
}

void RateManager::OnCreate() {
  Register();
}

void RateManager::OnActivate() {
  if (!state->isInitialized) Init();
  Follow(core::StatesManager::OnGameStateChanged,
         [this](core::GameState gameState) { OnGameStateChanged(gameState); });
}

RateManager& BuildRateManager(Node& parent) {
  return parent.AddChild("RateManager").Add<RateManager>();
}

}  // namespace purrlo::services
