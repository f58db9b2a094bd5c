/*
 * Drives the bar, picture and tip of the loading screen, and draws the tips at random from lists
 * of translation keys. Initialize builds those lists once per run; until then GetRandomTip gives
 * the placeholder key.
 */
#include "core/popups/loading_popup.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/base/random.h"

namespace purrlo::core {
namespace {

struct TipRange {
  // Both ends count: {4, 18} makes fifteen keys.
  int first;
  int last;
};
constexpr TipRange kTipsAboutGame{1, 3};
constexpr TipRange kTipsAboutCats{4, 18};
constexpr TipRange kTipsAboutPurrloCats{19, 20};

struct State {
  std::vector<std::vector<std::string>> kinds;
};
PerRun<State> state;

std::vector<std::string> KeysOf(TipRange range) {
  std::vector<std::string> keys;
  for (int tip = range.first; tip <= range.last; ++tip) {
    // Two digits, with a leading zero: tip 4 becomes "loading_tips_04".
    keys.push_back(fmt::format("loading_tips_{:02}", tip));
  }
  return keys;
}

}  // namespace

void LoadingPopup::SetProgress(float progress) {
  parts_.progressBar.fill = std::clamp(progress, 0.f, 1.f);
}

void LoadingPopup::SetImage(SceneName scene) {
  parts_.working.SetActive(scene == SceneName::Building);
  parts_.listening.SetActive(scene != SceneName::Building);
}

void LoadingPopup::SetTips(const std::string& key) {
  parts_.tips.ShowKey(key);
}

bool LoadingManager::IsInitialized() {
  return !state->kinds.empty();
}

void LoadingManager::Initialize() {
  if (IsInitialized()) return;
  state->kinds = {KeysOf(kTipsAboutGame), KeysOf(kTipsAboutCats), KeysOf(kTipsAboutPurrloCats)};
}

std::string LoadingManager::GetRandomTip() {
  if (!IsInitialized()) return kPlaceholder;
  // Only seen, so it leaves the game's own numbers alone.
  Random& random = Random::ForLooks();
  // The inner pick takes a kind, the outer one a tip of it. A tip about the game thus comes up
  // once in 3 x 3 = 9 draws on average, one about cats once in 3 x 15 = 45.
  return random.Pick(random.Pick(state->kinds));
}

}  // namespace purrlo::core
