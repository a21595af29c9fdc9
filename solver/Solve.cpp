#include "solver/Solve.h"

#include <memory>

#include "core/Search.h"
#include "core/StartUp.h"
#include "editing/MapLoad.h"
#include "solver/SearchReport.h"
#include "solver/SolveOptions.h"

namespace quillfen {

namespace {

constexpr const char* Usage =
    "quillfen-solve MAPFILE [--repeat K] [--png FILE [--grid] [--lines] [--values]]";

// The scene options of the panel's check boxes, as the command line sets them.
void ApplySceneOptions(const SolveOptions& options, AppState& state) {
  state.ShowGrid = options.showGrid ? 1 : 0;
  state.ShowLines = options.showLines ? 1 : 0;
  state.ShowValues = options.showValues ? 1 : 0;
}

}  // namespace

int RunSolve(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
             const ScenePictureWriter& writePicture) {
  const ParsedOptions parsed = ParseOptions(arguments);
  if (parsed.error.empty() && !parsed.options.pngPath.empty() && !writePicture) {
    err << "quillfen-solve: this build cannot draw pictures (--png)\n";
    return SolveBadInput;
  }
  if (!parsed.error.empty()) {
    err << "quillfen-solve: " << parsed.error << " (usage: " << Usage << ")\n";
    return SolveBadInput;
  }
  const LoadedMap map = LoadMapFile(parsed.options.mapPath);
  if (!map.error.empty()) {
    err << map.error << "\n";
    return SolveBadInput;
  }
  auto world = std::make_unique<World>();
  InitialiseDefaultState(*world);
  if (const std::string note = ApplyLoadedMap(map, *world); !note.empty()) err << note << "\n";
  AppState& state = world->State;
  for (std::int64_t i = 0; i < parsed.options.repeat; ++i) {
    state.PathFound = FindPath(*world, state.StartX, state.StartY, state.TargetX, state.TargetY);
  }
  if (!parsed.options.pngPath.empty()) {
    ApplySceneOptions(parsed.options, state);
    std::string error;
    if (!writePicture(*world, parsed.options.pngPath, error)) {
      err << "quillfen-solve: " << error << "\n";
      return SolveBadInput;
    }
  }
  WriteSearchReport(*world, state.PathFound, out);
  return SolveSucceeded;
}

}  // namespace quillfen
