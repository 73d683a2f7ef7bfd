// Timing helpers of the benchmarks.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace glyphdeck::bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The nearest-rank 95th percentile: no more than 5 % of the times lie above it.
inline double Percentile95(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[(times.size() * 95 + 99) / 100 - 1];
}

}  // namespace glyphdeck::bench
