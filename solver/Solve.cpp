#include "solver/Solve.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <variant>
#include <vector>

#include "commandline/ProgramCommandLine.h"
#include "core/StartUp.h"
#include "maps/MapLoad.h"
#include "platform/MemorySize.h"
#include "solver/Judgement.h"
#include "solver/MapWorld.h"
#include "solver/Scenarios.h"
#include "solver/SearchReport.h"
#include "solver/SolveExports.h"
#include "solver/SolveOptions.h"
#include "solver/SolveOverlays.h"
#include "solver/SolveSettings.h"

namespace quillfen {
namespace {

constexpr const char* Program = "quillfen-solve: ";

// The scene options of the panel's check boxes, as the command line sets them.
void ApplySceneOptions(const SolveOptions& options, AppState& state) {
  state.ShowGrid = options.showGrid ? 1 : 0;
  state.ShowLines = options.showLines ? 1 : 0;
  state.ShowValues = options.showValues ? 1 : 0;
}

// The cells a cropped picture keeps: an octile map's own (as far as the grid takes them), or
// the grid of a map of the own format.
std::optional<CellArea> CropOf(const SolveOptions& options, const LoadedMap& map,
                               const AppState& state) {
  if (!options.crop) return std::nullopt;
  if (const auto* octile = std::get_if<OctileMap>(&map.map)) {
    return CellArea{std::min(octile->width, OctileColumnsKept),
                    std::min(octile->height, OctileRowsKept)};
  }
  return CellArea{state.Columns, state.Rows};
}

// Pictures and exports draw the window's scene, and a cell size lays out the window's grid:
// with any of them a map is laid out as the window lays it out, a large one cut.
bool OnTheWindowsGrid(const SolveOptions& options) {
  return !options.pngPath.empty() || !options.animationPath.empty() ||
         !options.worksheetPath.empty() || !options.tracePath.empty() ||
         !options.octilePath.empty() || options.fieldSize.has_value();
}

// The searches --repeat asks for, the last one's progress kept; with --time each one timed.
SearchProgress SearchAsAsked(const SolveOptions& options, World& world,
                             std::vector<std::int64_t>& nanoseconds) {
  const AppState& state = world.State;
  SearchProgress progress;
  for (std::int64_t i = 0; i < options.repeat; ++i) {
    const auto began = std::chrono::steady_clock::now();
    progress = FindPathUntil(world, state.StartX, state.StartY, state.TargetX, state.TargetY,
                             options.stopAfter);
    if (options.time) {
      nanoseconds.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now() - began)
                                .count());
    }
  }
  return progress;
}

// The middle one of the times, or the mean of the two middle ones.
std::int64_t Median(std::vector<std::int64_t> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  if (values.size() % 2 == 1) return values[middle];
  return values[middle - 1] + (values[middle] - values[middle - 1]) / 2;
}

// One map: searched, drawn and reported. Returns the exit status; the report goes to `report`.
int SolveOneMap(const ProgramCommandLine& program, const SolveOptions& options,
                std::ostream& report, std::ostream& err, const SolverFacilities& facilities) {
  const ScenePictureWriter& writePicture = facilities.writePicture;
  if (!options.pngPath.empty() && !writePicture) {
    err << Program << "this build cannot draw pictures (--png)\n";
    return SolveBadInput;
  }
  const LoadedMap map = LoadMapFile(options.mapPath);
  if (!map.error.empty()) {
    err << map.error << "\n";
    return SolveBadInput;
  }
  std::unique_ptr<World> world;
  std::string note;
  if (const std::string error =
          PutMapInWorld(map, world, PhysicalMemoryBytes(), note, OnTheWindowsGrid(options));
      !error.empty()) {
    err << Program << error << "\n";
    return SolveBadInput;
  }
  if (!note.empty()) err << note << "\n";
  if (const std::string beyond = EndsBeyondTheMap(options, *world); !beyond.empty()) {
    return RefuseCommandLine(program, beyond, err);
  }
  ApplySettings(options, *world);
  AppState& state = world->State;
  std::vector<std::int64_t> nanoseconds;
  const SearchProgress progress = SearchAsAsked(options, *world, nanoseconds);
  state.PathFound = progress.Result;
  ApplySceneOptions(options, state);
  const std::optional<CellArea> crop = CropOf(options, map, state);
  if (!options.pngPath.empty()) {
    std::string error;
    const PictureView view{MarksOf(progress), crop, OverlaysAsAsked(options, *world, progress)};
    if (!writePicture(*world, view, options.pngPath, error)) {
      err << Program << error << "\n";
      return SolveBadInput;
    }
  }
  if (const int status = WriteExports(options, *world, crop, facilities, err);
      status != SolveSucceeded) {
    return status;
  }
  if (options.summary) {
    WriteSearchSummary(*world, progress.Result, report);
  } else {
    WriteSearchReport(*world, progress.Result, report);
  }
  report << "expansions " << progress.Expansions << "\nstopped " << (progress.Stopped ? 1 : 0)
         << "\n";
  WriteJudgement(options, *world, report);
  if (options.time) report << "mediantime " << Median(nanoseconds) << " ns\n";
  return SolveSucceeded;
}

// A report that did not reach `out` whole is a failure, whatever the run's own status.
int ReportedStatus(int status, std::ostream& out, std::ostream& err) {
  out.flush();
  if (!out) {
    err << Program << "cannot write the report to standard output\n";
    return SolveBadInput;
  }
  return status;
}

}  // namespace

int RunSolve(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
             const SolverFacilities& facilities) {
  const ProgramCommandLine program{SolveCommandLineSpec(), " (see --help)"};
  // Help and version are a report of their own, written out as every report is.
  std::ostringstream report;
  const CommandLineOutcome outcome = ReadProgramCommandLine(
      program, JoinTwoValueOptions(arguments), facilities.parseCommandLine, report, err);
  int status = SolveSucceeded;
  if (outcome.ExitStatus) {
    status = *outcome.ExitStatus;
  } else if (const ParsedOptions parsed = ReadSolveOptions(outcome.Line); !parsed.error.empty()) {
    return RefuseCommandLine(program, parsed.error, err);
  } else if (!parsed.options.scenPath.empty()) {
    // A scenario run writes each line as it is done.
    return ReportedStatus(RunScenarios(parsed.options, out, err, facilities.progress), out, err);
  } else {
    status = SolveOneMap(program, parsed.options, report, err, facilities);
  }
  if (status != SolveSucceeded) return status;
  out << report.str();
  return ReportedStatus(status, out, err);
}

}  // namespace quillfen
