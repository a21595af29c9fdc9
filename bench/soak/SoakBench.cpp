// 100,000 frames of a random user at every cell size through the real frame, with the heap in
// use sampled every 1,000 frames after warm-up; and the same with small leaks planted, which
// the check must see. Exits non-zero when either verdict is wrong. The driver also checks every
// search and frame as it goes, so a soak that breaks the program is reported as an error.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/soak/HeapSoak.h"

namespace quillfen {
namespace {

// The verdicts of the two soaks, for the exit status; the benchmark functions take no context.
struct Verdicts {
  bool FlatHeapFailed = false;
  bool PlantedLeakMissed = false;
};
Verdicts verdicts;

// Any broken invariant fails a soak as well.
bool BrokeNothing(benchmark::State& state, const SoakFigures& figures) {
  if (figures.Violations == 0) return true;
  state.SkipWithError(("broken invariants: " + std::to_string(figures.Violations) + ", first " +
                       figures.FirstViolation)
                          .c_str());
  return false;
}

bool LooksFlat(const SoakFigures& figures) {
  return figures.MostGrowth < FlatHeapTolerance && figures.TrendGrowth < FlatHeapTolerance;
}

void Report(benchmark::State& state, const SoakFigures& figures) {
  state.counters["frames"] = static_cast<double>(figures.Frames);
  state.counters["searches"] = static_cast<double>(figures.Searches);
  state.counters["heap_first_KiB"] = static_cast<double>(figures.HeapSamples.front()) / 1024;
  state.counters["heap_last_KiB"] = static_cast<double>(figures.HeapSamples.back()) / 1024;
  state.counters["most_growth_B"] = static_cast<double>(figures.MostGrowth);
  state.counters["trend_growth_B"] = static_cast<double>(figures.TrendGrowth);
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(figures.Frames), benchmark::Counter::kIsRate);
}

void BM_SoakHeapStaysFlat(benchmark::State& state) {
  for (auto _ : state) {
    const SoakFigures figures = RunHeapSoak({});
    Report(state, figures);
    if (!BrokeNothing(state, figures)) {
      verdicts.FlatHeapFailed = true;
    } else if (!LooksFlat(figures)) {
      verdicts.FlatHeapFailed = true;
      state.SkipWithError(
          ("the heap grew by " + std::to_string(figures.MostGrowth) + " bytes after warm-up")
              .c_str());
    }
  }
}

void BM_SoakSeesAPlantedLeak(benchmark::State& state) {
  for (auto _ : state) {
    SoakPlan plan;
    plan.PlantedLeakBytes = static_cast<std::size_t>(state.range(0));
    plan.PlantedLeakEvery = state.range(1);
    const SoakFigures figures = RunHeapSoak(plan);
    Report(state, figures);
    if (!BrokeNothing(state, figures)) {
      verdicts.PlantedLeakMissed = true;
    } else if (LooksFlat(figures)) {
      verdicts.PlantedLeakMissed = true;
      state.SkipWithError("the planted leak went unnoticed");
    }
  }
}

BENCHMARK(BM_SoakHeapStaysFlat)->Iterations(1)->Unit(benchmark::kSecond);
// Eight bytes in every frame, and in every 50th frame: 100,000 and 2,000 allocations.
BENCHMARK(BM_SoakSeesAPlantedLeak)
    ->Args({8, 1})
    ->Args({8, 50})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quillfen

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const quillfen::Verdicts& verdicts = quillfen::verdicts;
  if (verdicts.FlatHeapFailed) std::fputs("soak: the heap is not flat after warm-up\n", stderr);
  if (verdicts.PlantedLeakMissed) std::fputs("soak: the planted leak was not seen\n", stderr);
  return verdicts.FlatHeapFailed || verdicts.PlantedLeakMissed ? 1 : 0;
}
