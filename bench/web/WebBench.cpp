// The heaviest searches and full redraws, timed by the same code natively and in the browser
// (compiled to WebAssembly by the web preset), so the two can be set side by side in one run:
// tests/web/bench.mjs runs both and prints the table. Prints one JSON object on standard
// output: for each case the fastest and the median of its runs, in microseconds.
//   quillfen-web-bench GLYPH_TABLE [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "core/Grid.h"
#include "core/MapEdits.h"
#include "core/Search.h"
#include "core/StartUp.h"
#include "exports/ScenePicture.h"
#include "platform/GlyphTable.h"
#include "render/Redraw.h"

namespace quillfen {
namespace {

constexpr std::int64_t SmallestCells = 0;  // track-bar step 0: the most cells

// The target walled in on all eight sides, so the search closes every other reachable cell:
// the most a search of this grid can do.
std::unique_ptr<World> ExhaustedWorld(std::int64_t heuristic, std::int64_t directions) {
  auto world = std::make_unique<World>();
  InitialiseDefaultState(*world);
  ChangeFieldSize(world->State, SmallestCells);
  PlaceStartAndTarget(world->State);
  AppState& state = world->State;
  state.HeuristicMode = heuristic;
  state.DirectionMode = directions;
  for (std::int64_t dx = -1; dx <= 1; ++dx) {
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      if (dx != 0 || dy != 0) SetWall(*world, state.TargetX + dx, state.TargetY + dy, 1);
    }
  }
  state.ShowGrid = 1;
  state.ShowLines = 1;
  state.ShowValues = 1;
  return world;
}

struct Timing {
  double Fastest = 0;
  double Median = 0;
};

// The browser's own clock where there is one, in microseconds.
double NowMicroseconds() {
#if defined(__EMSCRIPTEN__)
  return emscripten_get_now() * 1000.0;
#else
  return std::chrono::duration<double, std::micro>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
#endif
}

template <class Work>
double MicrosecondsOf(int repeats, Work& work) {
  const double begin = NowMicroseconds();
  for (int repeat = 0; repeat < repeats; ++repeat) work();
  return NowMicroseconds() - begin;
}

// Each sample repeats the work until it lasts 20 ms at least: a browser's clock is coarse (a
// tenth of a millisecond in Chromium), and one run would be lost in its steps. Half a second of
// runs first: a browser compiles the hot code again, optimised, once it has run a while.
template <class Work>
Timing Time(int samples, Work work) {
  constexpr double SampleMicroseconds = 20000.0;
  constexpr double WarmUpMicroseconds = 500000.0;
  for (const double begin = NowMicroseconds(); NowMicroseconds() - begin < WarmUpMicroseconds;) {
    work();
  }
  int repeats = 1;
  while (MicrosecondsOf(repeats, work) < SampleMicroseconds) repeats *= 2;
  std::vector<double> took(static_cast<std::size_t>(samples));
  for (double& sample : took) sample = MicrosecondsOf(repeats, work) / repeats;
  std::sort(took.begin(), took.end());
  return {took.front(), took[took.size() / 2]};
}

void PrintCase(bool& first, const std::string& name, const Timing& timing, std::size_t closed) {
  std::printf("%s\"%s\":{\"fastest\":%.1f,\"median\":%.1f,\"closed\":%zu}", first ? "" : ",",
              name.c_str(), timing.Fastest, timing.Median, closed);
  first = false;
}

}  // namespace
}  // namespace quillfen

int main(int argc, char** argv) {
  using namespace quillfen;
  if (argc < 2) {
    std::fprintf(stderr, "usage: quillfen-web-bench GLYPH_TABLE [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream table;
  table << in.rdbuf();
  GlyphTableRasterizer text;
  std::string error;
  if (!text.Read(table.str(), error)) {
    std::fprintf(stderr, "quillfen-web-bench: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  bool first = true;
  std::printf("{");
  for (std::int64_t heuristic = 0; heuristic < 4; ++heuristic) {
    for (std::int64_t directions = 0; directions < 4; ++directions) {
      std::unique_ptr<World> world = ExhaustedWorld(heuristic, directions);
      AppState& state = world->State;
      // The search runs rather than answer from its memory of the last one.
      const Timing search = Time(runs, [&] {
        ResetSearches(*world);
        state.PathFound =
            FindPath(*world, state.StartX, state.StartY, state.TargetX, state.TargetY);
      });
      const std::size_t closed = world->ClosedList.Count();
      PrintCase(first, "search h" + std::to_string(heuristic) + " d" + std::to_string(directions),
                search, closed);
      if (heuristic == 0 && directions == 0) {
        ScenePicture picture{text};
        const Timing redraw = Time(runs, [&] { RedrawScene(*world, picture.Surface()); });
        PrintCase(first, "redraw", redraw, closed);
      }
    }
  }
  std::printf("}\n");
  return 0;
}
