/*
 * Brings a group of flexible sizes to the largest among them, in two stages. ForceUpdate has each
 * one measure itself, and a routine then waits some frames before it reads the sizes and sets the
 * widest on them all: 180, 240 and 210 all become 240. Empty references are passed over.
 */
#include "core/ui/ui_size_equalizer.h"

#include <algorithm>

#include "core/game_system.h"

namespace purrlo::core {

void UISizeEqualizer::ForceUpdate(std::function<void()> onComplete) {
  for (const Ref<FlexibleSizeUI>& object : equalizedObjects) {
    if (FlexibleSizeUI* flexible = object.Get()) {
      flexible->updateOnStart = false;
      flexible->ForceUpdate();
    }
  }
  StartRoutine(EqualizeLater(*this, std::move(onComplete)));
}

Routine UISizeEqualizer::EqualizeLater(Ref<UISizeEqualizer> equalizer,
                                       std::function<void()> onComplete) {
  for (int frame = 0; frame < kFramesToWait; ++frame) co_await NextFrame();
  // The equalizer may be gone after the wait, so it is looked up again; a given onComplete runs in
  // either case.
  if (UISizeEqualizer* alive = equalizer.Get()) alive->Equalize();
  if (onComplete) onComplete();
}

void UISizeEqualizer::Equalize() {
  float widest = 0;
  for (const Ref<FlexibleSizeUI>& object : equalizedObjects) {
    if (const FlexibleSizeUI* flexible = object.Get()) {
      widest = std::max(widest, flexible->Size());
      GameSystem::Log(fmt::format("check size:{}/{}", flexible->Size(), widest), LogLevel::Debug);
    }
  }
  // With no size above zero there is nothing to share, and the sizes stay as they are.
  if (widest <= 0) return;
  for (const Ref<FlexibleSizeUI>& object : equalizedObjects) {
    if (FlexibleSizeUI* flexible = object.Get()) {
      flexible->SetSize(widest);
      GameSystem::Log(fmt::format("set size {} = {}", flexible->GetNode().Name(), widest),
                      LogLevel::Debug);
    }
  }
}

bool UISizeEqualizer::AllObjectUpdated() const {
  return std::ranges::all_of(equalizedObjects, [](const Ref<FlexibleSizeUI>& object) {
    return object.Get() == nullptr || object->isUpdated;
  });
}

}  // namespace purrlo::core
