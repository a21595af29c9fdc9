#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quillfen {

struct SoakPlan {
  std::uint64_t Seed = 1;
  std::int64_t WarmUpFrames = 10'000;
  std::int64_t MeasuredFrames = 100'000;
  std::int64_t SampleEvery = 1'000;
  // Bytes lost on purpose once every PlantedLeakEvery frames, to show that the check sees a
  // leak; none when 0.
  std::size_t PlantedLeakBytes = 0;
  std::int64_t PlantedLeakEvery = 1;
};

struct SoakFigures {
  std::int64_t Frames = 0;
  std::int64_t Searches = 0;
  std::int64_t ProgramStarts = 0;         // 1: one run of the program throughout
  std::vector<std::int64_t> HeapSamples;  // bytes in use, one per SampleEvery measured frames
  // From the first sample: the greatest rise, and the rise that a straight line through all
  // samples gives over the measured frames.
  std::int64_t MostGrowth = 0;
  std::int64_t TrendGrowth = 0;
  // Broken invariants met on the way, and the first of them.
  std::int64_t Violations = 0;
  std::string FirstViolation;
};

// Bytes the allocator has handed out and not yet taken back, mapped blocks included.
std::int64_t HeapInUse();

// Warms every pool of the program up to its largest (a search that closes every cell at the
// smallest cell size, then random use at every cell size), then plays random user sessions at
// all sixteen cell sizes with the heap sampled as it goes.
SoakFigures RunHeapSoak(const SoakPlan& plan);

// The heap counts as flat when neither measure of growth reaches this. Measured growth after
// warm-up is 0 bytes; the margin leaves room for the allocator's own bookkeeping.
inline constexpr std::int64_t FlatHeapTolerance = 16 * 1024;

}  // namespace quillfen
