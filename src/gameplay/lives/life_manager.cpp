/*
 * Keeps a row of hearts in step with the song's lives. On creation the row hands itself to the
 * gameplay scene's manager. Initialize makes the hearts anew for a new total, while SetLife only
 * changes the look of those already there.
 */
#include "gameplay/lives/life_manager.h"

#include <fmt/core.h>

#include "core/game_system.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "gameplay/scene/gameplay_scene_manager.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::gameplay {
namespace {

using core::GameSystem;
using core::LogLevel;

// Every heart but the first is one that a booster or the settings added.
bool IsExtra(int index) {
  return index != 0;
}

}  // namespace

void LifeManager::OnCreate() {
  if (GameplaySceneManager* manager = GameplaySceneManager::Instance()) manager->UseLifeRow(this);
}

void LifeManager::OnDestroy() {
  // The manager may be gone first when the scene is torn down.
  if (GameplaySceneManager* manager = GameplaySceneManager::Instance()) {
    manager->UseLifeRow(nullptr);
  }
}

void LifeManager::Initialize(int maxLife) {
  GameSystem::Log(fmt::format("Init Life max = {}", maxLife), LogLevel::Debug);
  for (const Ref<LifeIcon>& icon : listLifes) {
    if (!icon) continue;
    GameSystem::Log("Life = " + icon->GetNode().Name(), LogLevel::Debug);
    icon->GetNode().Destroy();
  }
  // The icons' nodes were destroyed above, so their references go before new ones are added.
  listLifes.clear();

  for (int i = 0; i < maxLife; ++i) {
    LifeIcon& icon = Spawn(lifeIcon, GetNode());
    icon.SetState(true, IsExtra(i));
    // One life has nothing to count down, so the row stays empty.
    icon.GetNode().SetActive(maxLife != 1);
    listLifes.emplace_back(icon);
  }
  Arranger::ArrangeNow(GetNode());
}

void LifeManager::SetLife(int life) {
  for (int i = 0; i < static_cast<int>(listLifes.size()); ++i) {
    // With three hearts and `life` 2, indexes 0 and 1 are full and 2 is lost. A lost heart keeps
    // its badge, and a `life` above the row's size adds no heart.
    if (listLifes[i]) listLifes[i]->SetState(i < life, IsExtra(i));
  }
}

void LifeManager::ResetToMax() {
  Initialize(notes::GameplaySceneTesterSetting::LifeCount());
}

}  // namespace purrlo::gameplay
