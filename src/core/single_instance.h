#pragma once

#include "engine/base/per_run.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace purrlo::core {

// The base of a manager that exists once. The first one made registers itself and outlives scene
// loads; a later copy destroys its own node, so that a scene may carry a manager of its own for
// when it is opened alone.
template <typename T>
class SingleInstance : public Component {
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
    if (GetNode().Parent() != &Scenes::Root()) Scenes::KeepAcrossLoads(GetNode());
    return true;
  }

 private:
  static inline PerRun<Ref<T>> registered_;
};

}  // namespace purrlo::core
