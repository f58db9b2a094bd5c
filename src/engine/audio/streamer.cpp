#include "engine/audio/streamer.h"

#include <utility>

namespace purrlo::engine {

void Streamer::Add(std::weak_ptr<Stream> stream) {
  const std::scoped_lock lock(mutex_);
  newcomers_.push_back(std::move(stream));
}

void Streamer::Refill() {
  // The music must not depend on a main thread that has been held up inside Add.
  if (const std::unique_lock lock(mutex_, std::try_to_lock); lock) {
    streams_.insert(streams_.end(), newcomers_.begin(), newcomers_.end());
    newcomers_.clear();
  }
  std::erase_if(streams_, [](const auto& stream) { return stream.expired(); });
  for (const std::weak_ptr<Stream>& weak : streams_) {
    if (const std::shared_ptr<Stream> stream = weak.lock()) stream->Fill();
  }
}

}  // namespace purrlo::engine
