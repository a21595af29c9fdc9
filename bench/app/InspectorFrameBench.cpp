// What the open inspector adds to the program's frames: the same frames of the real main loop,
// with the real inspector window (offscreen, its tables painted as Qt paints them) open and
// closed in one run. Two kinds of frames at cell size 4, the largest grid:
//  - W held while the pointer moves: every frame walls (or frees) another cell and searches;
//  - playing at the top speed, 10,000 states a second on a display of 60 frames a second,
//    through a search of half the grid from its first state to its last.
// Each benchmark reports the mean, the median and the slowest frame; compare open against
// closed, which run in the same program one after the other. Run from a Release build.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "app/Frame.h"
#include "app/StartUpSequence.h"
#include "bench/app/ScriptedProgram.h"
#include "core/Grid.h"
#include "core/MapEdits.h"
#include "inspector/InspectorSession.h"
#include "inspector/SearchJudge.h"
#include "inspector/qt/QtInspector.h"
#include "platform/ControlIds.h"
#include "platform/Keyboard.h"

namespace quillfen {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto DisplayFrame = std::chrono::microseconds(16667);

// The program as QtProgram assembles it, on scripted input and the real back buffer, with the
// inspector's session judging on its worker as the program's does. The session's clock runs
// one display frame per frame, so a playing replay advances as it would on the screen.
struct InspectedProgram : ScriptedProgram<> {
  Clock::time_point now = Clock::now();
  InspectorSession session{[this] { return now; }, MakeWorkerJudge()};
  QtInspector window{session};
  std::array<FrameObserver*, 1> observers{&session};

  explicit InspectedProgram(bool open) {
    platform.Observers = observers;
    session.AttachWindow(&window);
    RunStartUp(*world, platform);
    Frame();  // the first frame takes the track bar's position as its starting point
    toolkit.MoveTrackBar(FieldSizeTrackBar, 0);
    Frame();
    PlaceStartAndTargetAtHome(*world);  // at either end of the largest grid
    if (open) {
      window.Open();
      if (!QTest::qWaitForWindowExposed(&window)) std::abort();
    }
  }
  // A frame, then what Qt does before the next one: the inspector's repaints among it.
  void Frame() {
    now += DisplayFrame;
    if (RunFrame(*world, platform, status) != FrameOutcome::Continue) std::abort();
    QCoreApplication::processEvents();
  }
  // Lets the inspector's worker finish what the setting up asked of it.
  void Settle() {
    for (int i = 0; i < 200; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Frame();
    }
  }
};

// Times each frame of the loop and reports them as counters beside the mean.
class FrameTimes {
 public:
  template <typename Step>
  void Time(Step&& step) {
    const Clock::time_point start = Clock::now();
    step();
    times_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  void Report(benchmark::State& run) {
    if (times_.empty()) return;
    std::sort(times_.begin(), times_.end());
    run.counters["median_ms"] = times_[times_.size() / 2];
    run.counters["p99_ms"] = times_[times_.size() * 99 / 100];
    run.counters["max_ms"] = times_.back();
  }

 private:
  std::vector<double> times_;
};

// W held while the pointer moves along rows of the grid at cell size 4, left to right with W
// and back with Backspace, so every frame changes the cell under the pointer and searches.
// Either the three rows of the search's way straight across the default map, between columns
// 30 and 175 (every search's lists differ from the last one's, from a few hundred records to
// the thousands of a way round the wall), or three rows far above it (the lists stay as they
// were).
void BM_HeldWWhilePointerMoves(benchmark::State& run) {
  const bool open = run.range(0) != 0;
  const bool onTheWay = run.range(1) != 0;
  InspectedProgram program(open);
  program.toolkit.Click(FindPathButton);
  program.Frame();
  program.Settle();
  const std::int64_t middle = onTheWay ? program.world->State.StartY : 10;
  std::vector<std::pair<std::int64_t, std::int64_t>> cells;
  for (std::int64_t y = middle - 1; y <= middle + 1; ++y) {
    for (std::int64_t x = 30; x <= 175; ++x) cells.emplace_back(x, y);
  }
  const std::int64_t size = program.world->State.FieldSize;
  const std::uint64_t searchesBefore = program.world->Revision.Searches;
  std::size_t next = 0;
  bool walling = true;
  program.keyboard.Hold(KeyW);
  FrameTimes times;
  std::int64_t judged = 0;
  for (auto _ : run) {
    if (next == cells.size()) {
      next = 0;
      walling = !walling;
      program.keyboard.ReleaseAll();
      program.keyboard.Hold(walling ? KeyW : KeyBackspace);
    }
    const auto [x, y] = cells[next++];
    program.pointer.MoveTo(x * size + size / 2, y * size + size / 2);
    times.Time([&] { program.Frame(); });
    if (program.session.Content().HasComparison) ++judged;
  }
  times.Report(run);
  const auto frames = static_cast<double>(run.iterations());
  // How often the verdict of the search just run was there at the end of its frame.
  if (open) run.counters["judged_frames"] = static_cast<double>(judged) / frames;
  run.counters["searches_per_frame"] =
      static_cast<double>(program.world->Revision.Searches - searchesBefore) / frames;
  if (size != SmallestFieldSize) run.SkipWithError("the cell size did not change");
}

// A wall across the middle of the grid but for its last row: the search closes about half of
// the grid's cells before it finds the way round, in some 20,000 states. It is played from
// its first state to its last at the top speed, again and again; the frame of each play's
// start is timed too.
void BM_PlayingAtTopSpeed(benchmark::State& run) {
  const bool open = run.range(0) != 0;
  InspectedProgram program(open);
  const AppState& state = program.world->State;
  for (std::int64_t y = 0; y < state.Rows - 1; ++y)
    SetWall(*program.world, state.Columns / 2, y, 1);
  program.toolkit.Click(FindPathButton);
  program.Frame();
  program.Settle();
  program.session.SetSpeed(10000);
  FrameTimes times;
  for (auto _ : run) {
    if (!program.session.Playing()) program.session.TogglePlay();
    times.Time([&] { program.Frame(); });
  }
  times.Report(run);
  run.counters["states"] = static_cast<double>(program.session.Replayed().Last());
  run.counters["closed"] = static_cast<double>(program.world->ClosedList.Count());
}

BENCHMARK(BM_HeldWWhilePointerMoves)
    ->ArgNames({"open", "on_the_way"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2000);
BENCHMARK(BM_PlayingAtTopSpeed)
    ->ArgName("open")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace
}  // namespace quillfen
