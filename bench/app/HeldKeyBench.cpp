// Frames of the real main loop in which W is held on a wall: every frame repeats an edit that
// changes nothing and searches again, which the search answers from its memory of the last
// one. Beside them, in the same run, the same frames with a search that must run (a wall far
// beyond the grid, which no search reads, set and cleared in turn), and the frame's search call
// alone. Run from a Release build.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Frame.h"
#include "app/StartUpSequence.h"
#include "bench/app/ScriptedProgram.h"
#include "core/Grid.h"
#include "core/MapEdits.h"
#include "editing/StoredSearch.h"
#include "platform/ControlIds.h"
#include "platform/Keyboard.h"
#include "tests/doubles/ScriptedRandom.h"

namespace quillfen {
namespace {

struct RunningProgram : ScriptedProgram<ScriptedRandom> {
  RunningProgram() { RunStartUp(*world, platform); }
  // The first frame walls the cell under the pointer; from then on W changes nothing.
  void HoldWOnAWall() {
    keyboard.Hold(KeyW);
    Frame();
    Frame();
  }
};

void BM_FrameHoldingWOnAWall(benchmark::State& run) {
  RunningProgram program;
  program.HoldWOnAWall();
  for (auto _ : run) program.Frame();
  if (program.world->WallMap(3, 2) != 1) run.SkipWithError("the cell is no wall");
}

void BM_FrameHoldingWOnAWallSearchRuns(benchmark::State& run) {
  RunningProgram program;
  program.HoldWOnAWall();
  std::int64_t farWall = 0;
  for (auto _ : run) {
    farWall = 1 - farWall;
    SetWall(*program.world, MapColumns - 1, MapRows - 1, farWall);
    program.Frame();
  }
}

// The call that each of those frames makes, on the world they leave.
void BM_SearchOfTheHeldWFrame(benchmark::State& run) {
  RunningProgram program;
  program.HoldWOnAWall();
  for (auto _ : run) SearchAndStoreResult(*program.world, nullptr);
  run.counters["found"] = static_cast<double>(program.world->State.PathFound);
}

void BM_SearchOfTheHeldWFrameCellSize4(benchmark::State& run) {
  RunningProgram program;
  program.Frame();
  program.toolkit.MoveTrackBar(FieldSizeTrackBar, 0);
  program.HoldWOnAWall();
  for (auto _ : run) SearchAndStoreResult(*program.world, nullptr);
  if (program.world->State.FieldSize != SmallestFieldSize) run.SkipWithError("cell size");
}

BENCHMARK(BM_FrameHoldingWOnAWall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameHoldingWOnAWallSearchRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchOfTheHeldWFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchOfTheHeldWFrameCellSize4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillfen

BENCHMARK_MAIN();
