#include "solver/SolveSettings.h"

#include "core/Grid.h"
#include "core/MapEdits.h"
#include "core/SearchExtent.h"

namespace quillfen {

void ApplySettings(const SolveOptions& options, World& world) {
  AppState& state = world.State;
  // A whole map's grid is the map itself, at no cell size of the window's (a single map's run
  // refuses --size for it; a scenario run applies it to the maps the window's grid holds).
  if (options.fieldSize && HasWindowMaps(world)) {
    ChangeFieldSize(state, StepOfFieldSize(*options.fieldSize));
  }
  if (options.heuristic) state.HeuristicMode = *options.heuristic;
  if (options.directions) state.DirectionMode = *options.directions;
  if (options.start) PlaceStart(world, options.start->X, options.start->Y);
  if (options.target) PlaceTarget(world, options.target->X, options.target->Y);
}

}  // namespace quillfen
