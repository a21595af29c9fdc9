#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/SearchOverlays.h"
#include "core/SearchState.h"
#include "exports/SearchStates.h"
#include "platform/CommandLine.h"

namespace quillfen {

// The most searches --repeat runs: far beyond any timing, and still a run that ends.
inline constexpr std::int64_t LargestRepeat = 1'000'000;

// What the command line asks of the solver.
struct SolveOptions {
  std::string mapPath;      // "-" reads standard input; empty with a scenario file
  std::string scenPath;     // a scenario file to run instead of one map
  std::string mapDir;       // where the scenario's maps are; empty: beside the scenario file
  std::int64_t repeat = 1;  // searches run in the process; the outcome is printed once
  std::string pngPath;      // where to draw the scene of the search; empty for no picture
  // The scene's options, as the panel's check boxes set them: pictures start as the window
  // does, with the links drawn.
  bool showGrid = false;
  bool showLines = true;
  bool showValues = false;
  bool crop = false;         // pictures keep only the map's cells
  OverlaySwitches overlays;  // the reasons drawn over the picture
  // Settings that replace those of the map file.
  std::optional<CellRef> start;
  std::optional<CellRef> target;
  std::optional<std::int64_t> heuristic;
  std::optional<std::int64_t> directions;
  std::optional<std::int64_t> fieldSize;
  std::int64_t stopAfter = NoStop;  // the state to show instead of the outcome
  bool optimal = false;             // also the cheapest cost and the verdict
  bool compare = false;             // also every heuristic and pattern on the same map
  bool summary = false;             // the counters without the record lists
  bool time = false;                // also the median time of the searches run
  // Exports of the search; empty paths for none.
  std::string animationPath;
  std::string worksheetPath;
  bool worksheetBlank = false;
  std::string tracePath;
  std::string octilePath;
  StateRange states;                     // of the animation and the worksheet
  std::int64_t framesPerSecond = 10;     // of the animation
  std::int64_t holdMilliseconds = 2000;  // of the animation's last frame
  bool checkOptimum = false;             // --scen: each length checked against the octile cost
  bool tsv = false;                      // --scen: the report as tab-separated values
};

struct ParsedOptions {
  SolveOptions options;
  std::string error;  // empty when the command line is good
};

// The options, their values and what they do, for the command-line parser and --help.
CommandLineSpec SolveCommandLineSpec();

// The toolkit's parser takes one value per option; --start X Y and --target X Y take two,
// so those are joined into one word ("--start=X Y") before parsing.
std::vector<std::string> JoinTwoValueOptions(const std::vector<std::string>& arguments);

// Checks and reads the values of a parsed command line.
ParsedOptions ReadSolveOptions(const CommandLine& line);

}  // namespace quillfen
