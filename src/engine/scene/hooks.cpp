/*
 * Queues components for their hooks, and nodes and components for destruction. Activation during a
 * construction is postponed until the outermost one ends; Enlist then queues a component for
 * RunStarts, which moves it on to the frame sets. What is doomed stays in memory until
 * FinishDestruction.
 */
#include "engine/scene/hooks.h"

#include <exception>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/base/ref.h"
#include "engine/scene/active_set.h"
#include "engine/scene/node.h"

namespace purrlo::engine {
namespace {

struct State {
  ActiveSet<Component> starting;
  ActiveSet<Component> frame;
  ActiveSet<Component> lateFrame;

  int constructions = 0;
  std::vector<Ref<Node>> postponed;

  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
};
PerRun<State> state;

}  // namespace

Construction::Construction()
    : exceptionsAtStart_(std::uncaught_exceptions()), latestIdAtStart_(Node::LatestId()) {
  ++state->constructions;
}

Construction::~Construction() noexcept(false) {
  // Counted down first, or Postpone would catch the nodes being settled once more.
  const bool isOutermost = --state->constructions == 0;
  // Comparing counts, a construction begun while another exception unwinds does not take that one
  // for its own failure.
  if (std::uncaught_exceptions() == exceptionsAtStart_) {
    if (isOutermost) Hooks::SettlePostponed();
    return;
  }
  // The template has failed, and what it left half built must never come to life.
  for (const Ref<Node>& node : std::vector(state->postponed)) {
    // Ids tell whose nodes these are: if the latest was 40 at the start, 41 is destroyed and 38 is
    // left to the outer construction.
    if (node && node->Id() > latestIdAtStart_) node->Destroy();
  }
}

bool Hooks::Postpone(Node& node) {
  if (state->constructions == 0) return false;
  state->postponed.emplace_back(node);
  return true;
}

void Hooks::SettlePostponed() {
  std::vector<Component*> affected;
  for (const Ref<Node>& node : std::exchange(state->postponed, {})) {
    if (node) node->SpreadActivity(affected);
  }
  // Hooks run only after activity has been spread from all the postponed nodes.
  for (Component* component : affected) component->Settle();
}

void Hooks::Enlist(Component& component) {
  if (!component.isStarted_) {
    state->starting.Add(component);
    return;
  }
  if (component.hasFrameHook_) state->frame.Add(component);
  if (component.hasLateFrameHook_) state->lateFrame.Add(component);
}

void Hooks::RunStarts() {
  while (!state->starting.IsEmpty()) {
    // The set is taken out whole, so components activated by an OnStart land in a fresh one and
    // start in the next turn.
    std::exchange(state->starting, {}).ForEach([](Component& component) {
      // Set before Enlist, which would otherwise queue it for starting again.
      component.isStarted_ = true;
      Enlist(component);
      component.OnStart();
    });
  }
}

void Hooks::RunFrames() {
  // The default OnFrame clears the flag, so such a component is dropped here one frame later.
  state->frame.RemoveIf([](const Component& component) { return !component.hasFrameHook_; });
  state->frame.ForEach([](Component& component) { component.OnFrame(); });
}

void Hooks::RunLateFrames() {
  state->lateFrame.RemoveIf([](const Component& each) { return !each.hasLateFrameHook_; });
  state->lateFrame.ForEach([](Component& component) { component.OnLateFrame(); });
}

void Hooks::DestroyLater(Node& node) {
  state->doomedNodes.emplace_back(node);
}

void Hooks::DestroyLater(Component& component) {
  state->doomedComponents.emplace_back(component);
}

void Hooks::FinishDestruction() {
  // OnDestroy may destroy more.
  while (!state->doomedNodes.empty() || !state->doomedComponents.empty()) {
    // A routine's locals may still refer to its component.
    Routines::FreeEnded();
    // Taken out first, as OnDestroy may add to the list during the loop.
    for (const Ref<Component>& component : std::exchange(state->doomedComponents, {})) {
      component->NotifyDestroyed();
      component->GetNode().Free(*component);
    }
    for (const Ref<Node>& node : std::exchange(state->doomedNodes, {})) {
      if (node) node->Free();
    }
    // Freeing a node may also free components doomed meanwhile, and the loop above does not check
    // for null.
    std::erase_if(state->doomedComponents, [](const auto& component) { return !component; });
  }
}

}  // namespace purrlo::engine
