#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/stream.h"

namespace purrlo::engine {

// Keeps streams full for as long as anybody else holds them.
class Streamer {
 public:
  // Any thread may add one.
  void Add(std::weak_ptr<Stream> stream);
  // This is where files are read and decoded. One thread calls it.
  void Refill();

 private:
  std::mutex mutex_;
  std::vector<std::weak_ptr<Stream>> newcomers_;

  std::vector<std::weak_ptr<Stream>> streams_;
};

}  // namespace purrlo::engine
