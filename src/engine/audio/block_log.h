#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace purrlo::engine {

// One number for each of the latest blocks, which the mixing thread writes and the main thread
// reads. Old ones are overwritten, so it never fills up while the main thread is away.
class BlockLog {
 public:
  static constexpr int kLength = 256;
  static constexpr std::int64_t kNone = -1;

  void Write(std::int64_t block, double value) {
    values_[block % kLength].store(value, std::memory_order_relaxed);
    newest_.store(block, std::memory_order_release);
  }

  std::int64_t Newest() const { return newest_.load(std::memory_order_acquire); }
  // 0 for the blocks just before the first that was written.
  double operator[](std::int64_t block) const {
    return values_[(block + kLength) % kLength].load(std::memory_order_relaxed);
  }

 private:
  std::array<std::atomic<double>, kLength> values_{};
  std::atomic<std::int64_t> newest_ = kNone;
};

}  // namespace purrlo::engine
