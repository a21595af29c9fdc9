// Full redraws of the heaviest scenes: every cell closed by a search that cannot reach its
// target, with the toolkit's font for the values. Run from a Release build.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Grid.h"
#include "core/Search.h"
#include "core/StartUp.h"
#include "platform/qt/ScenePicture.h"
#include "render/Redraw.h"

namespace quillfen {
namespace {

// The target walled in on all eight sides, so the search closes every other cell of the grid.
std::unique_ptr<World> ExhaustedSearch(std::int64_t step, bool values) {
  auto world = std::make_unique<World>();
  InitialiseDefaultState(*world);
  ChangeFieldSize(world->State, step);
  PlaceStartAndTarget(world->State);
  AppState& state = world->State;
  for (std::int64_t dx = -1; dx <= 1; ++dx) {
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      if (dx != 0 || dy != 0) world->WallMap(state.TargetX + dx, state.TargetY + dy) = 1;
    }
  }
  state.ShowGrid = 1;
  state.ShowLines = 1;
  state.ShowValues = values ? 1 : 0;
  state.PathFound = FindPath(*world, state.StartX, state.StartY, state.TargetX, state.TargetY);
  return world;
}

void FullRedraw(benchmark::State& run, std::int64_t step, bool values) {
  ScenePicture picture;
  auto world = ExhaustedSearch(step, values);
  for (auto _ : run) {
    RedrawScene(*world, picture.Surface());
    benchmark::DoNotOptimize(picture.Surface().Pixels());
    benchmark::ClobberMemory();
  }
  run.counters["closed"] = static_cast<double>(world->ClosedList.Count());
  run.counters["open"] = static_cast<double>(world->OpenList.Count());
}

void BM_RedrawCellSize4GridAndLinks(benchmark::State& run) { FullRedraw(run, 0, false); }
void BM_RedrawCellSize12Values(benchmark::State& run) { FullRedraw(run, 2, true); }
void BM_RedrawCellSize64Values(benchmark::State& run) { FullRedraw(run, 15, true); }

BENCHMARK(BM_RedrawCellSize4GridAndLinks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawCellSize12Values)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawCellSize64Values)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillfen

BENCHMARK_MAIN();
