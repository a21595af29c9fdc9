#include "solver/SolveOptions.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "core/SettingRanges.h"
#include "exports/Worksheet.h"
#include "maps/TextFields.h"
#include "platform/ShownText.h"

namespace quillfen {
namespace {

// How an option takes its value: it returns an error text, or an empty one when the value
// was good.
using ValueReader = std::string (*)(const std::string& value, SolveOptions& options);

struct OptionRule {
  std::string_view name;
  std::string_view valueName;  // empty for a flag without a value
  std::string_view description;
  ValueReader read;
};

std::optional<std::int64_t> NumberWithin(const std::string& value, ValueRange range) {
  return ReadIntegerWithin(value, range.Lowest, range.Highest);
}

std::string ReadRepeat(const std::string& value, SolveOptions& options) {
  const auto count = NumberWithin(value, {1, INT64_MAX});
  if (!count) return "--repeat needs a positive number, not '" + ShownText(value) + "'";
  if (*count > LargestRepeat) {
    return "--repeat runs at most " + std::to_string(LargestRepeat) + " searches, not '" +
           ShownText(value) + "'";
  }
  options.repeat = *count;
  return {};
}

std::string ReadStopAfter(const std::string& value, SolveOptions& options) {
  const auto state = NumberWithin(value, {0, INT64_MAX});
  if (!state) return "--stop-after needs a state number 0 or more, not '" + ShownText(value) + "'";
  options.stopAfter = *state;
  return {};
}

std::string ReadPngPath(const std::string& value, SolveOptions& options) {
  if (value.empty()) return "--png needs a file name";
  options.pngPath = value;
  return {};
}

std::string ReadScenPath(const std::string& value, SolveOptions& options) {
  if (value.empty()) return "--scen needs a file name";
  options.scenPath = value;
  return {};
}

std::string ReadMapDir(const std::string& value, SolveOptions& options) {
  if (value.empty()) return "--map-dir needs a folder name";
  options.mapDir = value;
  return {};
}

// "X Y" as joined by JoinTwoValueOptions. Which cells a start or target may take depends on
// the map (a whole map's grid is the map), so the solver checks them once it has read it.
std::string ReadCell(std::string_view name, const std::string& value,
                     std::optional<CellRef>& cell) {
  const std::string_view text = value;
  const std::size_t blank = text.find(' ');
  const std::optional<std::int64_t> column = ReadInteger(text.substr(0, blank));
  const std::optional<std::int64_t> row =
      blank == std::string_view::npos ? std::nullopt : ReadInteger(text.substr(blank + 1));
  if (!column || !row)
    return std::string(name) + " needs two numbers X Y, not '" + ShownText(value) + "'";
  cell = CellRef{*column, *row};
  return {};
}

std::string ReadStart(const std::string& value, SolveOptions& options) {
  return ReadCell("--start", value, options.start);
}

std::string ReadTarget(const std::string& value, SolveOptions& options) {
  return ReadCell("--target", value, options.target);
}

std::string ReadMode(std::string_view name, const std::string& value, ValueRange modes,
                     std::optional<std::int64_t>& mode) {
  mode = NumberWithin(value, modes);
  if (!mode) {
    return std::string(name) + " needs a number from " + std::to_string(modes.Lowest) + " to " +
           std::to_string(modes.Highest) + ", not '" + ShownText(value) + "'";
  }
  return {};
}

std::string ReadHeuristic(const std::string& value, SolveOptions& options) {
  return ReadMode("--heuristic", value, HeuristicModes, options.heuristic);
}

std::string ReadDirections(const std::string& value, SolveOptions& options) {
  return ReadMode("--directions", value, DirectionModes, options.directions);
}

std::string ReadFieldSize(const std::string& value, SolveOptions& options) {
  options.fieldSize = NumberWithin(value, FieldSizes);
  if (!options.fieldSize || !IsFieldSize(*options.fieldSize)) {
    return "--fieldsize needs one of 4, 8, ..., 64, not '" + ShownText(value) + "'";
  }
  return {};
}

std::string SetShowGrid(const std::string&, SolveOptions& options) {
  options.showGrid = true;
  return {};
}

std::string SetShowLines(const std::string&, SolveOptions& options) {
  options.showLines = true;
  return {};
}

std::string SetShowValues(const std::string&, SolveOptions& options) {
  options.showValues = true;
  return {};
}

std::string SetHideLines(const std::string&, SolveOptions& options) {
  options.showLines = false;
  return {};
}

std::string SetCrop(const std::string&, SolveOptions& options) {
  options.crop = true;
  return {};
}

std::string SetTiesOverlay(const std::string&, SolveOptions& options) {
  options.overlays.Ties = true;
  return {};
}

std::string SetOverestimatesOverlay(const std::string&, SolveOptions& options) {
  options.overlays.Overestimates = true;
  return {};
}

std::string SetReachedOverlay(const std::string&, SolveOptions& options) {
  options.overlays.NoPath = true;
  return {};
}

std::string SetSummary(const std::string&, SolveOptions& options) {
  options.summary = true;
  return {};
}

std::string SetTime(const std::string&, SolveOptions& options) {
  options.time = true;
  return {};
}

std::string SetBlank(const std::string&, SolveOptions& options) {
  options.worksheetBlank = true;
  return {};
}

std::string ReadFileName(std::string_view name, const std::string& value, std::string& path) {
  if (value.empty()) return std::string(name) + " needs a file name";
  path = value;
  return {};
}

std::string ReadAnimationPath(const std::string& value, SolveOptions& options) {
  return ReadFileName("--animation", value, options.animationPath);
}

std::string ReadWorksheetPath(const std::string& value, SolveOptions& options) {
  if (!WorksheetFormatOf(value)) {
    return "--worksheet needs a file name ending in .md or .csv, not '" + ShownText(value) + "'";
  }
  options.worksheetPath = value;
  return {};
}

std::string ReadTracePath(const std::string& value, SolveOptions& options) {
  return ReadFileName("--trace", value, options.tracePath);
}

std::string ReadOctilePath(const std::string& value, SolveOptions& options) {
  return ReadFileName("--export-octile", value, options.octilePath);
}

std::string ReadState(std::string_view name, const std::string& value, std::int64_t& state) {
  const auto number = ReadIntegerWithin(value, 0, INT64_MAX);
  if (!number)
    return std::string(name) + " needs a state number 0 or more, not '" + ShownText(value) + "'";
  state = *number;
  return {};
}

std::string ReadFrom(const std::string& value, SolveOptions& options) {
  return ReadState("--from", value, options.states.From);
}

std::string ReadTo(const std::string& value, SolveOptions& options) {
  return ReadState("--to", value, options.states.To);
}

std::string ReadStep(const std::string& value, SolveOptions& options) {
  const auto step = ReadIntegerWithin(value, 1, INT64_MAX);
  if (!step) return "--step needs a positive number, not '" + ShownText(value) + "'";
  options.states.Step = *step;
  return {};
}

std::string ReadFramesPerSecond(const std::string& value, SolveOptions& options) {
  const auto fps = ReadIntegerWithin(value, 1, 100);
  if (!fps) return "--fps needs a number from 1 to 100, not '" + ShownText(value) + "'";
  options.framesPerSecond = *fps;
  return {};
}

// A GIF counts a frame's time in hundredths of a second, in 16 bits.
constexpr std::int64_t LongestHoldMs = 655350;

std::string ReadHold(const std::string& value, SolveOptions& options) {
  const auto hold = ReadIntegerWithin(value, 0, LongestHoldMs);
  if (!hold) {
    return "--hold needs milliseconds from 0 to " + std::to_string(LongestHoldMs) + ", not '" +
           ShownText(value) + "'";
  }
  options.holdMilliseconds = *hold;
  return {};
}

std::string SetOptimal(const std::string&, SolveOptions& options) {
  options.optimal = true;
  return {};
}

std::string SetCompare(const std::string&, SolveOptions& options) {
  options.compare = true;
  return {};
}

static_assert(LargestRepeat == 1'000'000, "the help of --repeat names its bound");

std::string ReadFormat(const std::string& value, SolveOptions& options) {
  if (value != "tsv" && value != "text") {
    return "--format needs tsv or text, not '" + ShownText(value) + "'";
  }
  options.tsv = value == "tsv";
  return {};
}

std::string SetCheckOptimum(const std::string&, SolveOptions& options) {
  options.checkOptimum = true;
  return {};
}

constexpr std::array Rules = {
    OptionRule{"start", "X Y", "Start cell (column, row), instead of the file's.", &ReadStart},
    OptionRule{"target", "X Y", "Target cell (column, row), instead of the file's.", &ReadTarget},
    OptionRule{"heuristic", "H",
               "Heuristic: 0 None, 1 Manhatten, 2 Diagonal Shortcut, 3 Own Method.",
               &ReadHeuristic},
    OptionRule{"directions", "D",
               "Neighbour pattern: 0 Eight, 1 Eight (no cutting), 2 Four straight, 3 Four "
               "diagonal.",
               &ReadDirections},
    OptionRule{"fieldsize", "FS", "Cell size in pixels, 4 to 64 in steps of 4.", &ReadFieldSize},
    OptionRule{"scen", "FILE", "Runs every scenario of an octile scenario file instead of one map.",
               &ReadScenPath},
    OptionRule{"map-dir", "DIR",
               "Folder of the scenario file's maps (default: the scenario file's folder).",
               &ReadMapDir},
    OptionRule{"checkopt", "",
               "With --scen, names every line whose length is not the octile cost (within "
               "0.005).",
               &SetCheckOptimum},
    OptionRule{"format", "FORMAT",
               "With --scen, the report as text lines (text, the default) or tab-separated "
               "values with a header (tsv).",
               &ReadFormat},
    OptionRule{"stop-after", "K",
               "Stops the search at state K (after K nodes were chosen and expanded).",
               &ReadStopAfter},
    OptionRule{"optimal", "",
               "Also prints the path's cost, the cheapest cost and the verdict of the complete "
               "search.",
               &SetOptimal},
    OptionRule{"compare", "", "Also prints one line for each of the 16 heuristics and patterns.",
               &SetCompare},
    OptionRule{"repeat", "K",
               "Runs the search K times, at most 1000000 (for timing); prints it once.",
               &ReadRepeat},
    OptionRule{"time", "", "Also prints the median time of the searches run (see --repeat).",
               &SetTime},
    OptionRule{"summary", "", "Prints the counters only, without the path and the lists.",
               &SetSummary},
    OptionRule{"png", "FILE", "Draws the scene of the search as a PNG picture.", &ReadPngPath},
    OptionRule{"grid", "", "Draws the grid lines in the pictures.", &SetShowGrid},
    OptionRule{"lines", "",
               "Draws the links of open and closed nodes in the pictures (the default).",
               &SetShowLines},
    OptionRule{"no-lines", "", "Leaves the links of open and closed nodes out of the pictures.",
               &SetHideLines},
    OptionRule{"values", "", "Draws the nodes' values in the pictures.", &SetShowValues},
    OptionRule{"crop", "", "Cuts the pictures to the map's cells.", &SetCrop},
    OptionRule{"ties", "",
               "Outlines in the picture of a stopped search the open records that share the "
               "lowest F, the one chosen next apart.",
               &SetTiesOverlay},
    OptionRule{"overestimates", "",
               "Crosses out in the picture the cells where H is above the least remaining cost "
               "to the target.",
               &SetOverestimatesOverlay},
    OptionRule{"reached", "",
               "Outlines in the picture the region a search without a path reached, the walls "
               "that bound it and where a cut-off search fell behind.",
               &SetReachedOverlay},
    OptionRule{"animation", "FILE", "Writes an animated GIF of the search, one frame per state.",
               &ReadAnimationPath},
    OptionRule{"fps", "N", "Frames per second of the animation, 1 to 100 (default 10).",
               &ReadFramesPerSecond},
    OptionRule{"hold", "MS", "How long the animation's last frame stays (default 2000).",
               &ReadHold},
    OptionRule{"worksheet", "FILE",
               "Writes a worksheet of every state with its answers, as Markdown (.md) or CSV "
               "(.csv).",
               &ReadWorksheetPath},
    OptionRule{"blank", "", "Leaves the worksheet's values for the student to fill in.", &SetBlank},
    OptionRule{"from", "K", "The animation and the worksheet start at state K (default 0).",
               &ReadFrom},
    OptionRule{"to", "K", "The animation and the worksheet end at state K (default the last).",
               &ReadTo},
    OptionRule{"step", "N", "The animation and the worksheet show every N-th state.", &ReadStep},
    OptionRule{"trace", "FILE",
               "Writes the search as a search trace for the field's trace debugger (JSON).",
               &ReadTracePath},
    OptionRule{"export-octile", "FILE", "Writes the map in the octile map format.",
               &ReadOctilePath},
};

const OptionRule* FindRule(std::string_view name) {
  for (const OptionRule& rule : Rules) {
    if (rule.name == name) return &rule;
  }
  return nullptr;
}

bool Given(const CommandLine& line, std::initializer_list<std::string_view> names) {
  for (const auto& [name, value] : line.Values) {
    for (const std::string_view wanted : names) {
      if (name == wanted) return true;
    }
  }
  return false;
}

// What the options of the exports need besides their own file.
std::string CheckExportCombinations(const SolveOptions& options, const CommandLine& line) {
  const bool picture = !options.pngPath.empty() || !options.animationPath.empty();
  if (!picture && Given(line, {"grid", "lines", "values"})) {
    return "--grid, --lines and --values need --png FILE";
  }
  if (!picture && Given(line, {"no-lines", "crop"})) {
    return "--no-lines and --crop need --png FILE or --animation FILE";
  }
  if (options.pngPath.empty() && options.overlays.Any()) {
    return "--ties, --overestimates and --reached need --png FILE";
  }
  if (Given(line, {"lines"}) && Given(line, {"no-lines"})) {
    return "give --lines or --no-lines, not both";
  }
  if (options.animationPath.empty() && Given(line, {"fps", "hold"})) {
    return "--fps and --hold need --animation FILE";
  }
  if (options.worksheetPath.empty() && Given(line, {"blank"})) {
    return "--blank needs --worksheet FILE";
  }
  if (options.animationPath.empty() && options.worksheetPath.empty() &&
      Given(line, {"from", "to", "step"})) {
    return "--from, --to and --step need --animation FILE or --worksheet FILE";
  }
  if (options.states.From > options.states.To) {
    return "--from " + std::to_string(options.states.From) + " is after --to " +
           std::to_string(options.states.To);
  }
  return {};
}

// A scenario run takes only these of the options.
constexpr std::array ScenarioOptions = {
    std::string_view("scen"),       std::string_view("map-dir"),  std::string_view("checkopt"),
    std::string_view("format"),     std::string_view("repeat"),   std::string_view("heuristic"),
    std::string_view("directions"), std::string_view("fieldsize")};

std::string CheckCombinations(const SolveOptions& options, const CommandLine& line) {
  if (!options.scenPath.empty()) {
    if (!options.mapPath.empty()) return "give a map file or --scen FILE, not both";
    if (options.start || options.target) return "--start and --target do not go with --scen";
    for (const auto& [name, value] : line.Values) {
      if (std::find(ScenarioOptions.begin(), ScenarioOptions.end(), name) ==
          ScenarioOptions.end()) {
        return "--scen goes only with --map-dir, --checkopt, --format, --repeat, --heuristic, "
               "--directions and --fieldsize";
      }
    }
    return {};
  }
  if (!options.mapDir.empty()) return "--map-dir needs --scen FILE";
  if (options.checkOptimum) return "--checkopt needs --scen FILE";
  if (options.tsv) return "--format needs --scen FILE";
  if (options.mapPath.empty()) return "no map file given";
  return CheckExportCombinations(options, line);
}

}  // namespace

CommandLineSpec SolveCommandLineSpec() {
  CommandLineSpec spec;
  spec.Program = "quillfen-solve";
  spec.Description =
      "Runs Quillfen's A* search on a map file (Quillfen's own or an octile grid map; - reads "
      "standard input) and prints its outcome: result, nodecount, pathlength, path, closed, "
      "open, expansions and stopped.";
  for (const OptionRule& rule : Rules) {
    spec.Options.push_back(
        {std::string(rule.name), std::string(rule.valueName), std::string(rule.description)});
  }
  spec.ShortVersionOption = true;
  spec.PositionalName = "MAPFILE";
  spec.PositionalDescription = "The map to search.";
  return spec;
}

std::vector<std::string> JoinTwoValueOptions(const std::vector<std::string>& arguments) {
  std::vector<std::string> joined;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if ((word == "--start" || word == "--target") && i + 2 < arguments.size()) {
      joined.push_back(word + "=" + arguments[i + 1] + " " + arguments[i + 2]);
      i += 2;
    } else {
      joined.push_back(word);
    }
  }
  return joined;
}

ParsedOptions ReadSolveOptions(const CommandLine& line) {
  ParsedOptions parsed;
  for (const auto& [name, value] : line.Values) {
    const OptionRule* rule = FindRule(name);
    if (rule == nullptr) {
      parsed.error = "unknown option '--" + ShownText(name) + "'";
    } else {
      parsed.error = rule->read(value, parsed.options);
    }
    if (!parsed.error.empty()) return parsed;
  }
  if (line.Positional.size() > 1) {
    parsed.error = "only one map file, not also '" + ShownText(line.Positional[1]) + "'";
    return parsed;
  }
  if (!line.Positional.empty()) parsed.options.mapPath = line.Positional[0];
  parsed.error = CheckCombinations(parsed.options, line);
  return parsed;
}

}  // namespace quillfen
