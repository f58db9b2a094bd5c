/*
 * Holds the one root node and swaps the scene below it. Load only notes a request, and
 * ContinueLoading advances it by one step a call: a preparation, or at last the activation. Kept
 * nodes hang directly from the root, so destroying the current scene passes them by.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/per_run.h"

namespace purrlo::engine {
namespace {

struct State {
  Node root{"Root"};
  Node* current = &root.AddChild("");
  double loadedAt = 0;

  std::vector<SceneRecipe> recipes;
  std::shared_ptr<SceneLoad> load;
};
PerRun<State> state;

void Activate(const SceneRecipe& recipe) {
  // The old scene goes first, so that the new one's single instances find their places free.
  state->current->Destroy();
  Node& scene = state->root.AddChild(recipe.name);
  // Off while the old scene is freed, so that nothing its OnDestroy hooks add here comes to life
  // early.
  scene.SetActive(false);
  state->current = &scene;
  Hooks::FinishDestruction();

  state->loadedAt = Time::Now();
  // Holds back the hooks until build has returned. They run as this function ends, before OnLoaded
  // is raised.
  const Construction construction;
  scene.SetActive(true);
  recipe.build(scene);
}

}  // namespace

SceneLoad::SceneLoad(SceneRecipe recipe, Activation activation)
    : recipe_(std::move(recipe)), isHeld_(activation == Activation::Held) {}

float SceneLoad::Progress() const {
  if (isDone_) return 1;
  // Also keeps a recipe without preparations from dividing by zero. With one of three done, the
  // line below gives 0.9 * 1 / 3 = 0.3.
  if (prepared_ == recipe_.preparations.size()) return kReady;
  return kReady * prepared_ / recipe_.preparations.size();
}

void Scenes::Register(SceneRecipe recipe) {
  state->recipes.push_back(std::move(recipe));
}

bool Scenes::IsRegistered(std::string_view name) {
  return std::ranges::find(state->recipes, name, &SceneRecipe::name) != state->recipes.end();
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name, Activation activation) {
  const auto recipe = std::ranges::find(state->recipes, name, &SceneRecipe::name);
  if (recipe == state->recipes.end()) {
    throw std::logic_error("there is no scene \"" + std::string(name) + '"');
  }
  state->load = std::make_shared<SceneLoad>(*recipe, activation);
  return state->load;
}

Node& Scenes::Root() {
  return state->root;
}

Node& Scenes::Current() {
  return *state->current;
}

double Scenes::TimeSinceLoad() {
  return Time::Now() - state->loadedAt;
}

void Scenes::KeepAcrossLoads(Node& node) {
  node.SetParent(state->root);
}

void Scenes::ContinueLoading() {
  const std::shared_ptr<SceneLoad> load = state->load;
  if (!load) return;

  if (load->prepared_ < load->recipe_.preparations.size()) {
    load->recipe_.preparations[load->prepared_++]();
  } else if (!load->isHeld_) {
    // Cleared before activation, so that a Load called from the new scene's hooks is not lost.
    state->load.reset();
    Activate(load->recipe_);
    load->isDone_ = true;
    OnLoaded.Raise(load->recipe_.name);
  }
}

void Scenes::DestroyAll() {
  // The scene goes first, since it may still call on the kept nodes as it does.
  std::exchange(state->current, &state->root)->Destroy();
  Hooks::FinishDestruction();
  for (Node* kept : state->root.Children()) kept->Destroy();
  Hooks::FinishDestruction();
}

}  // namespace purrlo::engine
