/*
 * Registers the first background of a run, by a reference that does not own it.
 */
#include "core/ui/canvas_background.h"

#include "engine/base/per_run.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::core {
namespace {

PerRun<Ref<CanvasBackground>> registered;

}  // namespace

CanvasBackground* CanvasBackground::Instance() {
  return registered->Get();
}

void CanvasBackground::OnCreate() {
  CanvasBackground* first = Instance();
  // The newcomer goes with its whole node, and the registered one stays in place.
  if (first != nullptr && first != this) {
    GetNode().Destroy();
    return;
  }
  *registered = *this;
}

}  // namespace purrlo::core
