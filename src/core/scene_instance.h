#pragma once

#include "core/single_instance.h"

namespace purrlo::core {

// What a scene holds once, such as the gameplay scene's managers: the instance until its scene
// goes.
template <typename T>
using SceneInstance = OneInstance<T, false>;

}  // namespace purrlo::core
