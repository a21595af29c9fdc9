#include "solver/Scenarios.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <tuple>
#include <variant>
#include <vector>

#include "core/MapEdits.h"
#include "core/OctileCost.h"
#include "core/OptimalCost.h"
#include "core/SettingRanges.h"
#include "core/StartUp.h"
#include "core/Verdict.h"
#include "maps/MapLoad.h"
#include "maps/MapText.h"
#include "maps/ScenarioFile.h"
#include "platform/MemorySize.h"
#include "solver/MapWorld.h"
#include "solver/ScenarioLine.h"
#include "solver/ScenarioMaps.h"
#include "solver/ScenarioWorld.h"
#include "solver/Solve.h"
#include "solver/SolveSettings.h"

namespace quillfen {
namespace {

// A map's size in cells as a scenario file gives it, and the part of it the grid takes.
struct ScenarioGrid {
  std::int64_t width;
  std::int64_t height;
  std::int64_t keptWidth;
  std::int64_t keptHeight;
};

// The solver searches an octile map whole (a larger one than it can is refused before).
ScenarioGrid GridOf(const OctileMap& map) {
  return {map.width, map.height, map.width, map.height};
}

// An own-format map is as wide and as tall as the grid of its cell size, the cells a search
// may enter (at cell size 32, 25 x 24), not the one column and row more that its file holds:
// those only carry walls for the diagonals' guard, no node ever lies there, and an octile map
// of 25 x 24 cells fills the same grid.
ScenarioGrid GridOf(const MapFile& map) {
  const std::int64_t columns = GridColumnsOf(map);
  const std::int64_t rows = GridRowsOf(map);
  return {columns, rows, columns, rows};
}

// Why the scenario does not fit its map (the file at `path`), or an empty text.
std::string Mismatch(const LoadedMap& map, const std::string& path, const Scenario& scenario) {
  const ScenarioGrid grid = std::visit([](const auto& read) { return GridOf(read); }, map.map);
  if (grid.width != scenario.width || grid.height != scenario.height) {
    return "the scenario gives its map as " + std::to_string(scenario.width) + " x " +
           std::to_string(scenario.height) + " cells, but " + FileNameInMessages(path) + " has " +
           std::to_string(grid.width) + " x " + std::to_string(grid.height);
  }
  for (const auto& [what, x, y] : {std::tuple{"start", scenario.startX, scenario.startY},
                                   std::tuple{"goal", scenario.goalX, scenario.goalY}}) {
    if (x >= grid.keptWidth || y >= grid.keptHeight) {
      return std::string("the ") + what + " " + std::to_string(x) + " " + std::to_string(y) +
             " lies outside the " + std::to_string(grid.keptWidth) + " x " +
             std::to_string(grid.keptHeight) + " cells of the map that fit the grid";
    }
  }
  return {};
}

// The cells the benchmarks' own cost runs over: an octile map whole, an own-format map as
// the grid of its cell size holds it in the world.
OctileGrid BenchmarkCells(const OctileMap& map, const World&) {
  return OctileGridOf(map);
}
OctileGrid BenchmarkCells(const MapFile&, const World& world) {
  return OctileGridOfWorld(world);
}

// The middle of the times of a line's repeated searches.
std::int64_t Median(std::vector<std::int64_t> times) {
  const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
  std::nth_element(times.begin(), middle, times.end());
  return *middle;
}

// A count of the lines done on the terminal, written again at most a few times a second.
class ProgressLine {
 public:
  ProgressLine(std::ostream* out, std::size_t lines) : out_(out), lines_(lines) {}
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  ~ProgressLine() {
    if (out_ != nullptr && shown_) *out_ << "\r\x1b[K" << std::flush;
  }

  void Done(std::size_t line) {
    if (out_ == nullptr) return;
    const auto now = std::chrono::steady_clock::now();
    if (shown_ && now - last_ < std::chrono::milliseconds(250)) return;
    last_ = now;
    shown_ = true;
    *out_ << "\rscen " << line << " of " << lines_ << std::flush;
  }

 private:
  std::ostream* out_;
  std::size_t lines_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point last_;
};

class ScenarioRunner {
 public:
  ScenarioRunner(const SolveOptions& options, std::ostream& report, std::ostream& err)
      : options_(options), report_(report), err_(err), memory_(PhysicalMemoryBytes()) {
    folder_ = !options.mapDir.empty()   ? std::filesystem::path(options.mapDir)
              : options.scenPath == "-" ? std::filesystem::path(".")
                                        : std::filesystem::path(options.scenPath).parent_path();
    if (folder_.empty()) folder_ = ".";
    if (options_.tsv) WriteScenarioHeader(report_);
  }

  // Runs the scenario, or says why it cannot, and writes its line at once, so that a long
  // run can be followed and stopped. Returns false once a line cannot be written.
  bool Run(const std::string& fileName, std::size_t number, const Scenario& scenario) {
    if (const std::string problem = RunOrSayWhyNot(fileName, number, scenario); !problem.empty()) {
      ++skipped_;
      if (options_.tsv) {
        WriteSkippedRow(number, ShownText(scenario.map), report_);
        WriteSkippedLine(number, problem, err_);
      } else {
        WriteSkippedLine(number, problem, report_);
      }
    }
    report_.flush();
    return static_cast<bool>(report_);
  }

  // Some line could not run, or (with --checkopt) its length disagrees with the benchmarks'
  // own cost.
  bool AnyFault() const { return skipped_ > 0 || mismatches_ > 0; }

 private:
  // Writes the scenario's line, or returns why it cannot run.
  std::string RunOrSayWhyNot(const std::string& fileName, std::size_t number,
                             const Scenario& scenario) {
    const std::string path = FindMap(folder_, scenario.map);
    if (path.empty()) {
      return "cannot find the map '" + ShownText(scenario.map) + "' in " +
             ShownText(folder_.string());
    }
    const ScenarioMaps::Use use = maps_.MapAt(path);
    if (use.map == nullptr) return use.error;
    std::string note;
    bool newMap = false;
    if (std::string problem = world_.Put(*use.map, use.firstRead, memory_, note, newMap);
        !problem.empty()) {
      return problem;
    }
    if (newMap) {
      cells_.reset();
      leastCosts_.ForgetWalls();
    }
    World& world = world_.Held();
    if (use.firstRead && !note.empty()) err_ << note << "\n";
    if (std::string problem = Mismatch(*use.map, path, scenario); !problem.empty()) return problem;
    ScenarioOutcome outcome = Search(scenario);
    // The settings are the same on every line, so the cells are those of the map's first line.
    if (!cells_) {
      cells_ = std::visit([&world](const auto& read) { return BenchmarkCells(read, world); },
                          use.map->map);
    }
    outcome.octileCost =
        octile_.Cost(*cells_, scenario.startX, scenario.startY, scenario.goalX, scenario.goalY);
    if (options_.tsv) {
      WriteScenarioRow(number, outcome, report_);
    } else {
      WriteScenarioLine(number, outcome, report_);
    }
    if (options_.checkOptimum && !LengthAgrees(scenario.length, outcome.octileCost)) {
      ++mismatches_;
      err_ << MessageAt(fileName, scenario.line,
                        "the length " + scenario.length + " is not the octile cost " +
                            OctileCostText(outcome.octileCost))
           << "\n";
    }
    return {};
  }

  // The scenario's search on the world that holds its map, run as often as --repeat asks and
  // timed each time, and its verdict.
  ScenarioOutcome Search(const Scenario& scenario) {
    World& world = world_.Held();
    AppState& state = world.State;
    state.DirectionMode = DirectionsEightNoCutting;
    ApplySettings(options_, world);
    PlaceStart(world, scenario.startX, scenario.startY);
    PlaceTarget(world, scenario.goalX, scenario.goalY);
    SearchProgress progress;
    std::vector<std::int64_t> times;
    for (std::int64_t i = 0; i < options_.repeat; ++i) {
      const auto began = std::chrono::steady_clock::now();
      progress = FindPathUntil(world, state.StartX, state.StartY, state.TargetX, state.TargetY);
      times.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::steady_clock::now() - began)
                          .count());
    }
    // The report names no divergence, so the least costs need go no further than the target.
    leastCosts_.SettleAgain(world, state.StartX, state.StartY, state.TargetX, state.TargetY,
                            CheapestCosts::Reach::Target);
    const SearchVerdict verdict = JudgeSearch(world, progress.Result, state.StartX, state.StartY,
                                              state.TargetX, state.TargetY, leastCosts_);
    ScenarioOutcome outcome;
    outcome.result = progress.Result;
    outcome.expansions = progress.Expansions;
    outcome.nodeCount = state.NodeCount;
    outcome.pathCells = state.PathLength;
    outcome.pathCost = verdict.PathCost;
    outcome.optimum = verdict.Optimum;
    outcome.length = scenario.length;
    outcome.nanoseconds = Median(std::move(times));
    outcome.map = ShownText(scenario.map);
    outcome.verdict = VerdictWord(verdict.Kind);
    return outcome;
  }

  const SolveOptions& options_;
  std::ostream& report_;
  std::ostream& err_;
  const std::optional<std::uint64_t> memory_;
  ScenarioWorld world_;              // holds the last line's map
  std::optional<OctileGrid> cells_;  // the benchmarks' cells of that map
  std::filesystem::path folder_;
  ScenarioMaps maps_;
  OctileCostSearch octile_;
  CheapestCosts leastCosts_;  // of the last line, its steps worked out once for each map
  std::size_t skipped_ = 0;
  std::size_t mismatches_ = 0;
};

}  // namespace

int RunScenarios(const SolveOptions& options, std::ostream& report, std::ostream& err,
                 std::ostream* progress) {
  const FileText file = ReadFileText(options.scenPath);
  if (!file.error.empty()) {
    err << file.error << "\n";
    return SolveBadInput;
  }
  const std::string fileName = FileNameInMessages(options.scenPath);
  // Every line is read before the first search, so that a fault anywhere in the file runs
  // none; the scenarios are read again as they run rather than all kept.
  std::size_t lines = 0;
  const auto countEvery = [&lines](const Scenario&) { return ++lines, true; };
  if (std::string error = ForEachScenario(file.text, fileName, countEvery); !error.empty()) {
    err << error << "\n";
    return SolveBadInput;
  }
  ScenarioRunner runner(options, report, err);
  ProgressLine shown(progress, lines);
  std::size_t number = 0;
  bool written = true;
  ForEachScenario(file.text, fileName, [&](const Scenario& scenario) {
    written = runner.Run(fileName, ++number, scenario);
    shown.Done(number);
    return written;
  });
  if (!written) return SolveBadInput;
  return runner.AnyFault() ? SolveSomeLinesFailed : SolveSucceeded;
}

}  // namespace quillfen
