#include "solver/SolveSettings.h"

#include "core/Grid.h"
#include "core/MapEdits.h"
#include "core/SearchExtent.h"
#include "core/SettingRanges.h"

namespace quillfen {

namespace {

std::string CellBeyond(std::string_view name, const std::optional<CellRef>& cell, CellArea ends) {
  if (!cell || ends.Contains(cell->X, cell->Y)) return {};
  return std::string(name) + " " + std::to_string(cell->X) + " " + std::to_string(cell->Y) +
         " is not within columns 0 to " + std::to_string(ends.Columns - 1) + " and rows 0 to " +
         std::to_string(ends.Rows - 1);
}

}  // namespace

std::string EndsBeyondTheMap(const SolveOptions& options, const World& world) {
  const CellArea ends = EndCellsOf(world.WallMap.Area());
  if (std::string beyond = CellBeyond("--start", options.start, ends); !beyond.empty()) {
    return beyond;
  }
  return CellBeyond("--target", options.target, ends);
}

void ApplySettings(const SolveOptions& options, World& world) {
  AppState& state = world.State;
  // A whole map's grid is the map itself, at no cell size of the window's (a single map's run
  // lays a map out as the window does when --fieldsize is given; a scenario run applies it to
  // the maps the window's grid holds).
  if (options.fieldSize && HasWindowMaps(world)) {
    ChangeFieldSize(state, StepOfFieldSize(*options.fieldSize));
  }
  if (options.heuristic) state.HeuristicMode = *options.heuristic;
  if (options.directions) state.DirectionMode = *options.directions;
  if (options.start) PlaceStart(world, options.start->X, options.start->Y);
  if (options.target) PlaceTarget(world, options.target->X, options.target->Y);
}

}  // namespace quillfen
