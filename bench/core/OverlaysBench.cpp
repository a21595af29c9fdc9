// What the inspector's overlays cost against the search they are drawn over, on the largest
// grid of the window: the overestimates (one Dijkstra from the target over every cell) and
// the region of a search without a path, timed in the same iterations as the search itself,
// so a busy machine slows both alike; the counters give the ratios.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "core/Grid.h"
#include "core/Search.h"
#include "core/SearchOverlays.h"
#include "core/SearchScratch.h"
#include "core/StartUp.h"
#include "core/Verdict.h"
#include "tests/core/RandomMaps.h"

namespace quillfen {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

void AtSmallestCellSize(World& world) {
  InitialiseDefaultState(world);
  ChangeFieldSize(world.State, 0);
  PlaceStartAndTarget(world.State);
}

void RandomWalls10(World& world) {
  AtSmallestCellSize(world);
  Random random(10);
  FillRandomWalls(world, random, 10);
  world.WallMap(world.State.StartX, world.State.StartY) = 0;
  world.WallMap(world.State.TargetX, world.State.TargetY) = 0;
}

// No way leads in: the search reaches everything the start can, and the region is all of it.
void TargetWalledIn(World& world) {
  RandomWalls10(world);
  const std::int64_t tx = world.State.TargetX;
  const std::int64_t ty = world.State.TargetY;
  for (std::int64_t x = tx - 1; x <= tx + 1; ++x) {
    for (std::int64_t y = ty - 1; y <= ty + 1; ++y) world.WallMap(x, y) = 1;
  }
  world.WallMap(tx, ty) = 0;
}

using Layout = void (*)(World&);

void OverlaysAgainstSearch(benchmark::State& bench, Layout layout) {
  auto world = std::make_unique<World>();
  layout(*world);
  const AppState& s = world->State;
  Clock::duration searching{};
  Clock::duration overestimates{};
  Clock::duration region{};
  for (auto _ : bench) {
    world->Search.Scratch().Memo.Forget();  // so that the search runs, not its memory
    const Clock::time_point start = Clock::now();
    const std::int64_t result = FindPath(*world, s.StartX, s.StartY, s.TargetX, s.TargetY);
    const Clock::time_point searched = Clock::now();
    benchmark::DoNotOptimize(FindOverestimates(*world));
    const Clock::time_point estimated = Clock::now();
    const SearchVerdict verdict =
        JudgeSearch(*world, result, s.StartX, s.StartY, s.TargetX, s.TargetY);
    const Clock::time_point judged = Clock::now();
    benchmark::DoNotOptimize(FindNoPathRegion(*world, verdict));
    const Clock::time_point outlined = Clock::now();
    searching += searched - start;
    overestimates += estimated - searched;
    region += outlined - judged;
  }
  const auto runs = static_cast<double>(bench.iterations());
  bench.counters["search_ms"] = 1000 * Seconds(searching) / runs;
  bench.counters["overestimates_ms"] = 1000 * Seconds(overestimates) / runs;
  bench.counters["region_ms"] = 1000 * Seconds(region) / runs;
  bench.counters["overestimates/search"] = Seconds(overestimates) / Seconds(searching);
}

BENCHMARK_CAPTURE(OverlaysAgainstSearch, RandomWalls10, RandomWalls10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OverlaysAgainstSearch, TargetWalledIn, TargetWalledIn)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillfen
