// Whole scenario runs of 10,000 lines through the solver's own scenario code, each on one
// generated octile map of the window's largest grid (206 x 192 cells) with starts and goals
// drawn among its free cells. The time per line is everything a line costs: the map looked
// up, the world set up, the search, the verdict, the octile cost and the report row. The
// searches' own median times, which the report's rows give, are the reference measured in
// the same run: the counters say what a line costs beside its search.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/StartUp.h"
#include "solver/Scenarios.h"
#include "solver/Solve.h"
#include "tests/core/RandomMaps.h"

namespace quillfen {
namespace {

constexpr int Lines = 10'000;

// A world at the smallest cell size, its walls made by `fill`, written as an octile map of
// its searchable grid.
std::string OctileText(const std::function<void(World&, Random&)>& fill, std::uint64_t seed,
                       std::vector<std::pair<std::int64_t, std::int64_t>>& freeCells) {
  auto world = std::make_unique<World>();
  InitialiseDefaultState(*world);
  ChangeFieldSize(world->State, 0);
  PlaceStartAndTarget(world->State);
  Random random(seed);
  fill(*world, random);
  const std::int64_t columns = world->State.Columns;
  const std::int64_t rows = world->State.Rows;
  std::string text = "type octile\nheight " + std::to_string(rows) + "\nwidth " +
                     std::to_string(columns) + "\nmap\n";
  for (std::int64_t y = 0; y < rows; ++y) {
    for (std::int64_t x = 0; x < columns; ++x) {
      const bool wall = world->WallMap(x, y) == 1;
      text += wall ? '@' : '.';
      if (!wall) freeCells.emplace_back(x, y);
    }
    text += '\n';
  }
  return text;
}

// The map and its scenario file in a folder of their own, removed when it goes.
class ScenarioFolder {
 public:
  ScenarioFolder(const std::string& name, const std::function<void(World&, Random&)>& fill,
                 std::uint64_t seed)
      : folder_(std::filesystem::temp_directory_path() /
                ("quillfen-scenario-bench-" + std::to_string(::getpid()) + "-" + name)) {
    std::filesystem::create_directories(folder_);
    std::vector<std::pair<std::int64_t, std::int64_t>> freeCells;
    const std::string map = OctileText(fill, seed, freeCells);
    std::ofstream(folder_ / "bench.map", std::ios::binary) << map;
    Random random(seed + 1);
    std::uniform_int_distribution<std::size_t> pick(0, freeCells.size() - 1);
    std::ostringstream scen;
    scen << "version 1\n";
    for (int line = 0; line < Lines; ++line) {
      const auto [sx, sy] = freeCells[pick(random)];
      const auto [gx, gy] = freeCells[pick(random)];
      scen << "0\tbench.map\t206\t192\t" << sx << '\t' << sy << '\t' << gx << '\t' << gy << "\t0\n";
    }
    std::ofstream(folder_ / "bench.map.scen", std::ios::binary) << scen.str();
  }
  ~ScenarioFolder() { std::filesystem::remove_all(folder_); }
  ScenarioFolder(const ScenarioFolder&) = delete;
  ScenarioFolder& operator=(const ScenarioFolder&) = delete;

  std::string ScenarioPath() const { return (folder_ / "bench.map.scen").string(); }

 private:
  std::filesystem::path folder_;
};

// The sum of the rows' search times (the ninth column), in seconds.
double SearchSeconds(const std::string& report) {
  std::istringstream rows(report);
  std::string row;
  std::getline(rows, row);  // the header
  double seconds = 0.0;
  while (std::getline(rows, row)) {
    std::istringstream fields(row);
    std::string field;
    for (int column = 0; column < 9; ++column) std::getline(fields, field, '\t');
    seconds += std::stod(field) * 1e-9;
  }
  return seconds;
}

void ScenarioRun(benchmark::State& run, const std::function<void(World&, Random&)>& fill,
                 const std::string& name) {
  const ScenarioFolder folder(name, fill, 5);
  SolveOptions options;
  options.scenPath = folder.ScenarioPath();
  options.tsv = true;
  double lineSeconds = 0.0;
  double searchSeconds = 0.0;
  for (auto _ : run) {
    std::ostringstream report, err;
    const auto began = std::chrono::steady_clock::now();
    const int status = RunScenarios(options, report, err);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    if (status != SolveSucceeded) {
      run.SkipWithError(err.str().c_str());
      return;
    }
    lineSeconds += took.count();
    searchSeconds += SearchSeconds(report.str());
  }
  const double lines = static_cast<double>(run.iterations()) * Lines;
  run.counters["ms_per_line"] = lineSeconds / lines * 1e3;
  run.counters["search_ms_per_line"] = searchSeconds / lines * 1e3;
  run.counters["line_per_search"] = lineSeconds / searchSeconds;
}

void BM_ScenarioLinesRandomWalls10(benchmark::State& run) {
  ScenarioRun(
      run, [](World& world, Random& random) { FillRandomWalls(world, random, 10); }, "walls10");
}
void BM_ScenarioLinesRandomWalls30(benchmark::State& run) {
  ScenarioRun(
      run, [](World& world, Random& random) { FillRandomWalls(world, random, 30); }, "walls30");
}
void BM_ScenarioLinesMaze(benchmark::State& run) {
  ScenarioRun(
      run, [](World& world, Random& random) { FillMaze(world, random); }, "maze");
}

BENCHMARK(BM_ScenarioLinesRandomWalls10)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ScenarioLinesRandomWalls30)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ScenarioLinesMaze)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quillfen
