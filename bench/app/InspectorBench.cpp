// What the inspector costs: its list tables filled with a search's rows (the model reset and
// the view's painting of the rows on screen, offscreen), 40,000 rows beside 400 to show that
// the cost follows the rows shown, not the rows held; and one replay step of the largest
// search with the rows rebuilt, with the step's detail, and the replay's search with and
// without the offers it records. Run from a Release build.
#include <benchmark/benchmark.h>

#include <QTableView>
#include <QTest>

#include "core/Grid.h"
#include "core/StartUp.h"
#include "inspector/InspectorContent.h"
#include "inspector/InspectorSession.h"
#include "inspector/Replay.h"
#include "inspector/StepDetail.h"
#include "inspector/qt/QtInspector.h"

namespace quillfen {
namespace {

InspectorContent ContentWithRows(std::int64_t count) {
  InspectorContent content;
  for (std::int64_t i = 0; i < count; ++i) {
    ListRow row;
    row.Insertion = static_cast<std::uint32_t>(i + 1);
    row.Cell = {i % 206, i / 206};
    row.G = static_cast<std::int32_t>(10 * i);
    row.H = static_cast<std::int32_t>(i % 977);
    row.F = row.G + row.H;
    row.Parent = {i % 206, i / 206 + 1};
    content.Open.push_back(row);
    row.Origin = ClosedOrigin::Chosen;
    content.Closed.push_back(row);
  }
  content.Next = NextChoice{static_cast<std::size_t>(count / 2), "next: lowest F"};
  content.Last = count;
  content.Shown = count / 2;
  return content;
}

void BM_FillListTables(benchmark::State& run) {
  InspectorSession session;
  QtInspector inspector(session);
  inspector.show();
  if (!QTest::qWaitForWindowExposed(&inspector)) std::abort();
  const InspectorContent content = ContentWithRows(run.range(0));
  for (auto _ : run) {
    inspector.Present(content, InspectorPartLists);
    inspector.OpenTable().viewport()->repaint();
    inspector.ClosedTable().viewport()->repaint();
  }
  run.counters["rows"] = static_cast<double>(run.range(0));
}

// The largest search: cell size 4, the start on the target, so every cell is closed.
struct LargestSearch {
  World world;
  Replay replay;
  LargestSearch() {
    InitialiseDefaultState(world);
    ChangeFieldSize(world.State, 0);
    world.State.TargetX = world.State.StartX;
    world.State.TargetY = world.State.StartY;
    world.ClosedList.InsertAfterCursor();  // as if the program had searched
    replay.Load(world);
  }
};

void BM_ReplayStepWithRows(benchmark::State& run) {
  LargestSearch largest;
  const std::int64_t middle = largest.replay.Last() / 2;
  std::int64_t k = middle;
  std::size_t rows = 0;
  for (auto _ : run) {
    k = k == middle ? middle + 1 : middle;
    largest.replay.ShowState(k);
    const std::vector<ListRow> open = OpenRows(largest.replay.Copy(), largest.replay.Trace());
    const std::vector<ListRow> closed = ClosedRows(largest.replay.Copy(), largest.replay.Trace());
    rows = open.size() + closed.size();
    benchmark::DoNotOptimize(rows);
    if (run.range(0) == 1) {
      const StepDetail step = ShownStep(largest.replay, open, closed);
      benchmark::DoNotOptimize(step.Offers.data());
    }
  }
  run.counters["rows"] = static_cast<double>(rows);
  run.counters["E"] = static_cast<double>(largest.replay.Last());
}

BENCHMARK(BM_FillListTables)->Arg(400)->Arg(40000)->Unit(benchmark::kMillisecond);
// The replay's search to the middle of the largest search: without offers (0), with every
// offer recorded (1), and with the offers of the state shown alone (2), as the step panel
// asks for them.
void BM_ReplaySearchOffers(benchmark::State& run) {
  LargestSearch largest;
  World& copy = largest.replay.Copy();
  const AppState& s = copy.State;
  const std::int64_t middle = largest.replay.Last() / 2;
  SearchTrace trace;
  trace.RecordOffers = run.range(0) > 0;
  if (run.range(0) == 2) trace.RecordOffersFrom = static_cast<std::uint32_t>(middle);
  for (auto _ : run) {
    const SearchProgress progress =
        FindPathUntil(copy, s.StartX, s.StartY, s.TargetX, s.TargetY, middle, &trace);
    benchmark::DoNotOptimize(progress.Expansions);
  }
  run.counters["offers"] = static_cast<double>(trace.Offers.size());
}

// Arg 1: the step panel's detail of the shown state too.
BENCHMARK(BM_ReplayStepWithRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaySearchOffers)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillfen
