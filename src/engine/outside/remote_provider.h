#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "engine/base/lifetime.h"

namespace purrlo::engine {

// Every value is held as a text, and gets its type from whoever reads it.
using RemoteTable = std::map<std::string, std::string, std::less<>>;

// Where remote configuration comes from.
class RemoteProvider {
 public:
  struct Answer {
    bool succeeded = false;
    // After a failure, those of the last success, however old.
    RemoteTable values;
  };

  virtual ~RemoteProvider() = default;

  // May answer with what it fetched less than `maxAge` ago. It answers once, in a later frame,
  // unless `owner` has ended.
  virtual void Fetch(Lifetime owner, std::chrono::seconds maxAge,
                     std::function<void(Answer)> onAnswer) = 0;
};

}  // namespace purrlo::engine
