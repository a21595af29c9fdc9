#include "solver/Solve.h"

#include <memory>

#include "core/Search.h"
#include "solver/MapFile.h"
#include "solver/SearchReport.h"
#include "solver/SolveOptions.h"

namespace quillfen {

int RunSolve(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const ParsedOptions parsed = ParseOptions(arguments);
  if (!parsed.error.empty()) {
    err << "quillfen-solve: " << parsed.error << " (usage: quillfen-solve MAPFILE [--repeat K])\n";
    return SolveBadInput;
  }
  const ParsedMap map = LoadMap(parsed.options.mapPath);
  if (!map.error.empty()) {
    err << map.error << "\n";
    return SolveBadInput;
  }
  auto world = std::make_unique<World>();
  ApplyMap(map.map, *world);
  AppState& state = world->State;
  for (std::int64_t i = 0; i < parsed.options.repeat; ++i) {
    state.PathFound = FindPath(*world, state.StartX, state.StartY, state.TargetX, state.TargetY);
  }
  WriteSearchReport(*world, state.PathFound, out);
  return SolveSucceeded;
}

}  // namespace quillfen
