#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace purrlo::bench {

// What the benchmarks report of a run of frames, in milliseconds of processor time.
struct FrameTimes {
  double meanMs = 0;
  double p99Ms = 0;
  double mostMs = 0;
};

inline FrameTimes Summarize(std::vector<double> ms) {
  if (ms.empty()) return {};
  std::ranges::sort(ms);
  return {.meanMs = std::reduce(ms.begin(), ms.end()) / static_cast<double>(ms.size()),
          .p99Ms = ms[ms.size() * 99 / 100],
          .mostMs = ms.back()};
}

}  // namespace purrlo::bench
