#include "solver/SolveSettings.h"

#include "core/Grid.h"

namespace quillfen {

void ApplySettings(const SolveOptions& options, AppState& state) {
  if (options.fieldSize) ChangeFieldSize(state, StepOfFieldSize(*options.fieldSize));
  if (options.heuristic) state.HeuristicMode = *options.heuristic;
  if (options.directions) state.DirectionMode = *options.directions;
  if (options.start) {
    state.StartX = options.start->X;
    state.StartY = options.start->Y;
  }
  if (options.target) {
    state.TargetX = options.target->X;
    state.TargetY = options.target->Y;
  }
}

}  // namespace quillfen
