#pragma once

#include "engine/base/per_run.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace purrlo::core {

// The base of a component that exists once: the first one made registers itself and is the one
// that others find; a later copy destroys its own node. A manager outlives scene loads, so that a
// scene may carry one of its own for when it is opened alone; what a scene holds once goes with it.
template <typename T, bool keepsAcrossLoads>
class OneInstance : public Component {
 public:
  // Null before the first is made, and after it is gone.
  static T* Instance() { return registered_->Get(); }

 protected:
  // Call it first in OnCreate. False when another was there first, and this one is on its way out.
  bool Register() {
    T* first = Instance();
    if (first != nullptr && first != this) {
      GetNode().Destroy();
      return false;
    }
    *registered_ = static_cast<T&>(*this);
    if (keepsAcrossLoads && GetNode().Parent() != &Scenes::Root())
      Scenes::KeepAcrossLoads(GetNode());
    return true;
  }

 private:
  static inline PerRun<Ref<T>> registered_;
};

// A manager, kept across scene loads.
template <typename T>
using SingleInstance = OneInstance<T, true>;

}  // namespace purrlo::core
