// Frames of the real main loop on the real back buffer and the toolkit's font, with scripted
// input and a presenter that shows nothing (bench/app/ScriptedProgram.h). Run from a Release
// build.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Frame.h"
#include "app/StartUpSequence.h"
#include "bench/app/ScriptedProgram.h"
#include "platform/ControlIds.h"

namespace quillfen {
namespace {

struct RunningProgram : ScriptedProgram<> {
  RunningProgram() { RunStartUp(*world, platform); }
};

void BM_FrameWithoutRedraw(benchmark::State& run) {
  RunningProgram program;
  program.toolkit.Click(FindPathButton);
  program.Frame();
  for (auto _ : run) program.Frame();
  if (program.world->State.RedrawPending != 0) run.SkipWithError("a frame asked for a redraw");
}

// Cell size 4 with random walls, the grid, links and the search's lists; the pointer moves
// to another cell in every frame, which redraws the whole scene.
void BM_FrameWithFullRedrawCellSize4(benchmark::State& run) {
  RunningProgram program;
  program.Frame();  // the first frame takes the track bar's position as its starting point
  program.toolkit.MoveTrackBar(FieldSizeTrackBar, 0);
  program.toolkit.ClickCheckBox(ShowGridCheckBox);
  program.toolkit.Click(FillMapButton);
  program.Frame();
  std::int64_t x = 100;
  for (auto _ : run) {
    x = x == 100 ? 104 : 100;
    program.pointer.MoveTo(x, 70);
    program.Frame();
  }
  const World& world = *program.world;
  if (world.State.FieldSize != 4) run.SkipWithError("the cell size did not change");
  run.counters["closed"] = static_cast<double>(world.ClosedList.Count());
  run.counters["open"] = static_cast<double>(world.OpenList.Count());
}

BENCHMARK(BM_FrameWithoutRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithFullRedrawCellSize4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillfen

BENCHMARK_MAIN();
