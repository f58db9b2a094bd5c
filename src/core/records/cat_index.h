#pragma once

namespace purrlo::core {

// Which of the two cats: the one under the right thumb, the left one, or neither.
enum class CatIndex { Right, Left, None };

}  // namespace purrlo::core
