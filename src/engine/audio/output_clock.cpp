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

// A request may be late but never early, so the least late of so many shows the device's rhythm.
constexpr int kGroup = 8;
// Where that moves by more than this, the device has dropped out and taken up a new rhythm.
constexpr double kDropoutSeconds = kBlockSeconds / 2;
// A request later than this was held up, and the device has since caught up or will.
constexpr double kHeldUpSeconds = 1.25 * kBlockSeconds;
// The rate known so far counts in the fit like the requests that it came from, up to about 30 in a
// row. That keeps it steady over the few requests there are just after a dropout.
constexpr double kMostRateWeight = 2000;

}  // namespace

double OutputClock::FrameHeardAt(double time) {
  const std::int64_t newest = requests_.Newest();
  if (newest < firstBlock_) return heard_;

  CollectSteadyRequests(newest);
  const double newestTime = requests_[newest] + Fit();
  const double blocksSince = (time - newestTime) / blockSeconds_;
  const double block = static_cast<double>(newest) + std::min(blocksSince - kQueuedBlocks, 1.0);
  heard_ = std::max(heard_, block * kBlockFrames);
  return heard_;
}

int OutputClock::CountUnbrokenRequests(std::int64_t newest) const {
  const std::int64_t limit = std::max(firstBlock_, newest + 1 - kMostRequests);
  std::int64_t oldest = newest;
  while (oldest > limit && requests_[oldest] - requests_[oldest - 1] < kLongestGapSeconds) --oldest;
  return static_cast<int>(newest + 1 - oldest);
}

void OutputClock::CollectSteadyRequests(std::int64_t newest) {
  const auto lateness = [&](int age) {
    return requests_[newest - age] - requests_[newest] + age * blockSeconds_;
  };
  const int count = CountUnbrokenRequests(newest);
  steady_.clear();
  double leastLate = 0;
  for (int first = 0; first < count; first += kGroup) {
    const int end = std::min(first + kGroup, count);
    const double amongNewer = leastLate;
    for (int age = first; age < end; ++age) leastLate = std::min(leastLate, lateness(age));
    if (first > 0 && leastLate < amongNewer - kDropoutSeconds) return;

    for (int age = first; age < end; ++age) {
      if (lateness(age) < leastLate + kHeldUpSeconds) steady_.push_back({age, lateness(age)});
    }
  }
}

// Least squares.
double OutputClock::Fit() {
  double meanAge = 0;
  double meanLateness = 0;
  for (const auto [age, lateness] : steady_) {
    meanAge += static_cast<double>(age) / std::ssize(steady_);
    meanLateness += lateness / std::ssize(steady_);
  }
  double covariance = 0;
  double variance = 0;
  for (const auto [age, lateness] : steady_) {
    covariance += (meanAge - age) * lateness;
    variance += (meanAge - age) * (meanAge - age);
  }

  const double before = blockSeconds_;
  blockSeconds_ =
      std::clamp(before + covariance / (variance + rateWeight_),
                 kBlockSeconds * (1 - kLargestDrift), kBlockSeconds * (1 + kLargestDrift));
  rateWeight_ = std::clamp(variance, rateWeight_, kMostRateWeight);
  return meanLateness + meanAge * (blockSeconds_ - before);
}

}  // namespace purrlo::engine
