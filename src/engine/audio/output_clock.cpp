#include "engine/audio/output_clock.h"

#include <algorithm>

namespace purrlo::engine {
namespace {

// Well over a second of them, and well clear of those that are being overwritten.
constexpr int kMostRequests = BlockLog::kLength / 2;
// After a longer wait the device has stood still, and what came before says nothing of now.
constexpr double kLongestGapSeconds = 0.1;
// The first few requests may come all at once, and suggest any rate at all.
constexpr double kLargestDrift = 0.1;

}  // namespace

double OutputClock::FrameHeardAt(double time) {
  const std::int64_t newest = requests_.Newest();
  if (newest < firstBlock_) return heard_;

  const Rhythm rhythm = Fit(newest, CountSteadyRequests(newest));
  const double blocksSince = (time - rhythm.newestTime) / rhythm.blockSeconds;
  const double block = static_cast<double>(newest) + std::min(blocksSince - kQueuedBlocks, 1.0);
  heard_ = std::max(heard_, block * kBlockFrames);
  return heard_;
}

int OutputClock::CountSteadyRequests(std::int64_t newest) const {
  const std::int64_t limit = std::max(firstBlock_, newest + 1 - kMostRequests);
  std::int64_t oldest = newest;
  while (oldest > limit && requests_[oldest] - requests_[oldest - 1] < kLongestGapSeconds) --oldest;
  return static_cast<int>(newest + 1 - oldest);
}

// Least squares.
OutputClock::Rhythm OutputClock::Fit(std::int64_t newest, int count) const {
  const double middleAge = (count - 1) / 2.0;
  double meanTime = 0;
  double covariance = 0;
  double variance = 0;
  for (int age = 0; age < count; ++age) {
    const double blocks = middleAge - age;
    const double seconds = requests_[newest - age] - requests_[newest];
    meanTime += seconds / count;
    covariance += blocks * seconds;
    variance += blocks * blocks;
  }
  const double slope = count > 1 ? covariance / variance : kBlockSeconds;
  const double blockSeconds =
      std::clamp(slope, kBlockSeconds * (1 - kLargestDrift), kBlockSeconds * (1 + kLargestDrift));
  return {requests_[newest] + meanTime + middleAge * blockSeconds, blockSeconds};
}

}  // namespace purrlo::engine
