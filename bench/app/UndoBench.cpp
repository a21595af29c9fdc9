// What the map's undo history costs the frames of the real main loop: frames that change
// nothing, with the history and without it in the same run; an edit whose step ends in the
// next frame (the copy of the map compared with the world); and an undo and redo of a whole
// random fill at cell size 4, each with the search Autopath runs and the scene redrawn. Run
// from a Release build.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Frame.h"
#include "app/StartUpSequence.h"
#include "bench/app/ScriptedProgram.h"
#include "editing/MapHistory.h"
#include "platform/ControlIds.h"

namespace quillfen {
namespace {

struct RunningProgram : ScriptedProgram<> {
  explicit RunningProgram(bool withHistory) {
    RunStartUp(*world, platform);
    if (withHistory) {
      history = std::make_unique<MapHistory>(*world);
      platform.History = history.get();
    }
    Frame();  // the first frame takes the track bar's position as its starting point
  }
  void Press(KeyPress chord) {
    keyboard.Press(chord);
    Frame();
  }

  std::unique_ptr<MapHistory> history;
};

void BM_FrameWithoutRedraw(benchmark::State& run) {
  RunningProgram program(run.range(0) == 1);
  for (auto _ : run) program.Frame();
  run.SetLabel(run.range(0) == 1 ? "with history" : "without history");
}

// W held for one frame, then let go; then Backspace on the same cell: each edit, its search,
// and in the frame after it the end of its step.
void BM_EditAndItsStepCellSize4(benchmark::State& run) {
  RunningProgram program(run.range(0) == 1);
  program.toolkit.MoveTrackBar(FieldSizeTrackBar, 0);
  program.Frame();
  int key = KeyW;
  for (auto _ : run) {
    key = key == KeyW ? KeyBackspace : KeyW;
    program.keyboard.Hold(key);
    program.Frame();
    program.keyboard.ReleaseAll();
    program.Frame();
  }
  run.SetLabel(run.range(0) == 1 ? "with history" : "without history");
  if (program.history)
    run.counters["steps"] = static_cast<double>(program.history->UndoableSteps());
}

void BM_UndoAndRedoOfAFillCellSize4(benchmark::State& run) {
  RunningProgram program(true);
  program.toolkit.MoveTrackBar(FieldSizeTrackBar, 0);
  program.toolkit.Click(FillMapButton);
  program.Frame();
  for (auto _ : run) {
    program.Press({KeyZ, true, false});
    program.Press({KeyY, true, false});
  }
  run.counters["cells"] = static_cast<double>(program.history->StoredCells());
  if (program.history->UndoableSteps() != 1) run.SkipWithError("the fill is not one step");
}

BENCHMARK(BM_FrameWithoutRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditAndItsStepCellSize4)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoAndRedoOfAFillCellSize4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillfen

BENCHMARK_MAIN();
