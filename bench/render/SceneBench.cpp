// Full redraws of the heaviest scenes: every cell closed by a search that cannot reach its
// target, with the toolkit's font for the values, through the back buffer's batches and, for
// comparison in the same run, call by call as the plain drawing does. Beside them, one plain
// write of every pixel of the back buffer, the unit the redraw is measured in. Run from a
// Release build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "core/Grid.h"
#include "core/Search.h"
#include "core/StartUp.h"
#include "exports/ScenePicture.h"
#include "platform/CellLayerRaster.h"
#include "platform/qt/QtPictureFacilities.h"
#include "render/Redraw.h"
#include "render/SceneColours.h"
#include "tests/doubles/PerPrimitiveSurface.h"

namespace quillfen {
namespace {

constexpr std::size_t PixelCount =
    static_cast<std::size_t>(SoftwareSurface::SurfaceWidth) * SoftwareSurface::SurfaceHeight;

// The target walled in on all eight sides, so the search closes every other cell of the grid.
std::unique_ptr<World> ExhaustedSearch(std::int64_t step, bool values, bool grid = true,
                                       bool lines = true) {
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
  state.ShowGrid = grid ? 1 : 0;
  state.ShowLines = lines ? 1 : 0;
  state.ShowValues = values ? 1 : 0;
  state.PathFound = FindPath(*world, state.StartX, state.StartY, state.TargetX, state.TargetY);
  return world;
}

// One write of every pixel, the fastest of a few hundred: what the redraw is counted in.
double PlainWriteSeconds() {
  std::vector<std::uint32_t> pixels(PixelCount);
  double best = 1.0;
  for (std::uint32_t round = 0; round < 300; ++round) {
    const auto begin = std::chrono::steady_clock::now();
    std::fill(pixels.begin(), pixels.end(), 0xFF000000u | round);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    best = std::min(best, took.count());
  }
  return best;
}

void FullRedraw(benchmark::State& run, std::int64_t step, bool values, bool callByCall,
                bool grid = true, bool lines = true) {
  QtPictureFacilities qt;
  ScenePicture picture{qt.Text()};
  PerPrimitiveSurface plainCalls(picture.Surface());
  Surface& surface = callByCall ? static_cast<Surface&>(plainCalls) : picture.Surface();
  auto world = ExhaustedSearch(step, values, grid, lines);
  const double plainWrite = PlainWriteSeconds();
  for (auto _ : run) {
    RedrawScene(*world, surface);
    benchmark::DoNotOptimize(picture.Surface().Pixels());
    benchmark::ClobberMemory();
  }
  run.counters["closed"] = static_cast<double>(world->ClosedList.Count());
  // Redraw time in plain writes of the whole back buffer, both measured here.
  run.counters["plain_writes"] =
      benchmark::Counter(plainWrite * static_cast<double>(run.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The floor of the heaviest scene at cell size 4, the same pixels but the statistics line in
// one function over raw pointers: the cell layer composed, then the closed list walked and
// each link stored straight into the buffer, with no test of where it lies.
void BM_ProbeComposeAndLinks(benchmark::State& run) {
  auto world = ExhaustedSearch(0, false);
  const AppState& state = world->State;
  std::vector<std::uint32_t> pixels(PixelCount);
  CellLayer layer;
  layer.CellSize = state.FieldSize;
  layer.Squares = {
      {{state.StartX, state.StartY, StartColour}, {state.TargetX, state.TargetY, TargetColour}}};
  layer.LastColumn = state.Columns;
  layer.LastRow = state.Rows;
  layer.Cells = world->WallMap.Data();
  layer.ColumnStride = MapStride;
  layer.WallColour = WallColour;
  layer.GridColour = GridColour;
  layer.OutlineFreeCells = true;
  const double plainWrite = PlainWriteSeconds();
  constexpr std::ptrdiff_t Width = SoftwareSurface::SurfaceWidth;
  const std::uint32_t link = PixelFromColour(ClosedLinkColour);
  for (auto _ : run) {
    ComposeCellLayer(layer, PixelFromColour(BackgroundColour), pixels.data(), Width,
                     SoftwareSurface::SurfaceHeight);
    std::uint32_t* buffer = pixels.data();
    world->ClosedList.ForEach([&](const PathNode& node) {
      if (node.Parent == nullptr || node.X * 4 + 6 >= Width || node.Parent->X * 4 + 6 >= Width) {
        return;
      }
      const std::ptrdiff_t step = (node.Parent->X - node.X) + (node.Parent->Y - node.Y) * Width;
      std::uint32_t* at = buffer + (node.Y * 4 + 2) * Width + node.X * 4 + 2;
      for (int i = 0; i <= 4; ++i) at[i * step] = link;
    });
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  run.counters["plain_writes"] =
      benchmark::Counter(plainWrite * static_cast<double>(run.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ProbeComposeAndLinks)->Unit(benchmark::kMicrosecond);

void BM_PlainWriteOfAllPixels(benchmark::State& run) {
  std::vector<std::uint32_t> pixels(PixelCount);
  std::uint32_t colour = 0xFF000000u;
  for (auto _ : run) {
    std::fill(pixels.begin(), pixels.end(), ++colour);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}

void BM_RedrawCellSize4GridAndLinks(benchmark::State& run) {
  FullRedraw(run, 0, false, false);
}
void BM_RedrawCellSize4GridOnly(benchmark::State& run) {
  FullRedraw(run, 0, false, false, true, false);
}
void BM_RedrawCellSize4LinksOnly(benchmark::State& run) {
  FullRedraw(run, 0, false, false, false, true);
}
void BM_RedrawCellSize12Values(benchmark::State& run) {
  FullRedraw(run, 2, true, false);
}
void BM_RedrawCellSize64Values(benchmark::State& run) {
  FullRedraw(run, 15, true, false);
}
void BM_RedrawCellSize4GridAndLinksCallByCall(benchmark::State& run) {
  FullRedraw(run, 0, false, true);
}
void BM_RedrawCellSize12ValuesCallByCall(benchmark::State& run) {
  FullRedraw(run, 2, true, true);
}
void BM_RedrawCellSize64ValuesCallByCall(benchmark::State& run) {
  FullRedraw(run, 15, true, true);
}

BENCHMARK(BM_PlainWriteOfAllPixels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawCellSize4GridAndLinks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawCellSize4GridAndLinksCallByCall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawCellSize4GridOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawCellSize4LinksOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawCellSize12Values)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawCellSize12ValuesCallByCall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawCellSize64Values)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawCellSize64ValuesCallByCall)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillfen

BENCHMARK_MAIN();
