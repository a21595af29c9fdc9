#include "core/Comparison.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

#include "core/ComparisonScratch.h"
#include "core/OptimalCost.h"
#include "core/Search.h"
#include "core/WorldCopy.h"

namespace quillfen {
namespace {

using Rows = std::array<ComparisonRow, CombinationCount>;

// The least costs depend on the pattern alone, so the four heuristics share them: the first
// search of a pattern to be judged works them out, and any other search of it waits for them.
class CostsByPattern {
 public:
  const CheapestCosts& For(const World& scratch) {
    const AppState& state = scratch.State;
    const auto pattern = static_cast<std::size_t>(state.DirectionMode);
    std::call_once(once_[pattern], [&] {
      costs_[pattern].emplace(scratch, state.StartX, state.StartY, state.TargetX, state.TargetY);
    });
    return *costs_[pattern];
  }

 private:
  std::array<std::once_flag, 4> once_;
  std::array<std::optional<CheapestCosts>, 4> costs_;
};

ComparisonRow SearchAndJudge(const World& world, World& scratch, std::size_t combination,
                             CostsByPattern& costs) {
  CopySearchInputs(world, scratch);
  AppState& state = scratch.State;
  state.HeuristicMode = static_cast<std::int64_t>(combination / 4);
  state.DirectionMode = static_cast<std::int64_t>(combination % 4);
  const std::int64_t sx = state.StartX;
  const std::int64_t sy = state.StartY;
  const std::int64_t tx = state.TargetX;
  const std::int64_t ty = state.TargetY;
  const std::int64_t result = FindPath(scratch, sx, sy, tx, ty);
  const SearchVerdict verdict = JudgeSearch(scratch, result, sx, sy, tx, ty, costs.For(scratch));
  return ComparisonRow{
      .Heuristic = state.HeuristicMode,
      .Directions = state.DirectionMode,
      .Result = result,
      .NodeCount = state.NodeCount,
      .ClosedCount = static_cast<std::int64_t>(scratch.ClosedList.Count()),
      .PathLength = state.PathLength,
      .PathCost = verdict.PathCost,
      .Optimum = verdict.Optimum,
      .Kind = verdict.Kind,
  };
}

// What the threads of one comparison share. Each row is written by the one thread that took
// its combination.
struct SharedWork {
  explicit SharedWork(const World& searched) : world(searched) {}

  const World& world;
  CostsByPattern costs;
  std::atomic<std::size_t> next{0};
  Rows rows;
};

// What every thread does: takes the next combination nobody has taken, in row order so the
// heaviest searches, those without a heuristic, go first, until none is left.
std::exception_ptr Work(SharedWork& work, ComparisonScratch& scratch, std::size_t thread) {
  try {
    World& world = scratch.WorldOf(thread, work.world.WallMap.Area());
    for (std::size_t combination = work.next++; combination < CombinationCount;
         combination = work.next++) {
      work.rows[combination] = SearchAndJudge(work.world, world, combination, work.costs);
    }
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

}  // namespace

Rows CompareAll(const World& world, ComparisonScratch& scratch) {
  SharedWork work(world);
  std::vector<std::exception_ptr> failures(scratch.Threads());
  scratch.Team().RunTogether(
      [&](std::size_t thread) { failures[thread] = Work(work, scratch, thread); });
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  return work.rows;
}

Rows CompareAll(const World& world) {
  ComparisonScratch scratch;
  return CompareAll(world, scratch);
}

}  // namespace quillfen
