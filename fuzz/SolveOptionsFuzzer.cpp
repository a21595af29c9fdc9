// libFuzzer target: the input is a solver command line as the toolkit's parser hands it over,
// one item a line: "--NAME=VALUE" (or "--NAME" for a flag) for an option, anything else a map
// file. The option reader must refuse with one line of printable ASCII, or accept only values
// the solver can run with: every number within its range and only combinations that go
// together.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Grid.h"
#include "platform/ShownText.h"
#include "solver/SolveOptions.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "solve-options fuzzer: %s\n", what.c_str());
  std::abort();
}

quillfen::CommandLine CommandLineOf(std::string_view text) {
  quillfen::CommandLine line;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view item = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!item.starts_with("--")) {
      line.Positional.emplace_back(item);
      continue;
    }
    const std::size_t equals = std::min(item.find('='), item.size());
    const std::string_view value = item.substr(std::min(equals + 1, item.size()));
    line.Values.emplace_back(std::string(item.substr(2, equals - 2)), std::string(value));
  }
  return line;
}

bool ModeWithin(const std::optional<std::int64_t>& mode) {
  return !mode || (*mode >= 0 && *mode <= 3);
}

void CheckValues(const quillfen::SolveOptions& options) {
  using namespace quillfen;
  if (options.repeat < 1 || options.stopAfter < 0) Fail("a count below its range");
  if (options.repeat > LargestRepeat) Fail("more searches than --repeat runs");
  if (options.states.From < 0 || options.states.Step < 1) Fail("a state range below its range");
  if (options.framesPerSecond < 1 || options.framesPerSecond > 100 ||
      options.holdMilliseconds < 0) {
    Fail("an animation's pace beyond its range");
  }
  if (!ModeWithin(options.heuristic) || !ModeWithin(options.directions)) Fail("a mode beyond 3");
  if (options.fieldSize &&
      (*options.fieldSize < SmallestFieldSize || *options.fieldSize > LargestFieldSize ||
       *options.fieldSize % FieldSizeIncrement != 0)) {
    Fail("a cell size that is no track-bar step");
  }
}

void CheckCombinations(const quillfen::SolveOptions& options) {
  using namespace quillfen;
  if (options.mapPath.empty() == options.scenPath.empty()) Fail("not one map or scenario file");
  if (!options.scenPath.empty() &&
      (options.start || options.target || !options.pngPath.empty() || options.stopAfter != NoStop ||
       options.optimal || options.compare)) {
    Fail("--scen with an option it does not go with");
  }
  if (options.scenPath.empty() && !options.mapDir.empty()) Fail("--map-dir without --scen");
  if (options.scenPath.empty() && (options.tsv || options.checkOptimum)) {
    Fail("--format or --checkopt without --scen");
  }
  if (options.pngPath.empty() && options.animationPath.empty() &&
      (options.showGrid || !options.showLines || options.showValues || options.crop)) {
    Fail("a picture's option without --png or --animation");
  }
  if (!options.scenPath.empty() &&
      (!options.animationPath.empty() || !options.worksheetPath.empty() ||
       !options.tracePath.empty() || !options.octilePath.empty() || options.summary ||
       options.time)) {
    Fail("--scen with an export");
  }
  if (options.states.From > options.states.To) Fail("a range of states that ends before it starts");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillfen;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ParsedOptions parsed = ReadSolveOptions(CommandLineOf(text));
  if (!parsed.error.empty()) {
    if (parsed.error.find('\n') != std::string::npos) Fail("refused in more than one line");
    if (ShownText(parsed.error) != parsed.error) Fail("refused with bytes that are not shown");
    return 0;
  }
  CheckValues(parsed.options);
  CheckCombinations(parsed.options);
  return 0;
}
