#pragma once

#include "engine/base/per_run.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// The base of a component that a scene holds once, such as the gameplay scene's managers. The
// first one made is the instance until its scene goes; a later copy destroys its own node.
template <typename T>
class SceneInstance : public Component {
 public:
  // Null while no scene holds one.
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
    return true;
  }

 private:
  static inline PerRun<Ref<T>> registered_;
};

}  // namespace purrlo::core
