#pragma once

#include <memory>
#include <vector>

namespace purrlo::engine {

// Like std::erase_if, but the objects are destroyed only once the list is whole again, so that
// their destructors may add to it.
template <typename T, typename Predicate>
void EraseOwned(std::vector<std::unique_ptr<T>>& list, Predicate isUnwanted) {
  std::vector<std::unique_ptr<T>> unwanted;
  for (std::unique_ptr<T>& item : list) {
    if (isUnwanted(*item)) unwanted.push_back(std::move(item));
  }
  std::erase(list, nullptr);
}

}  // namespace purrlo::engine
