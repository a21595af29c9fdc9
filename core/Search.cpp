#include "core/Search.h"

#include <cstdlib>

#include "core/IndexedSearch.h"

namespace quillfen {
namespace {

template <std::int64_t HeuristicMode>
std::int64_t SearchWithDirections(World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                                  std::int64_t ty) {
  switch (world.State.DirectionMode) {
    case DirectionsEight:
      return IndexedSearch<HeuristicMode, DirectionsEight>(world, tx, ty).Run(sx, sy);
    case DirectionsEightNoCutting:
      return IndexedSearch<HeuristicMode, DirectionsEightNoCutting>(world, tx, ty).Run(sx, sy);
    case DirectionsFourStraight:
      return IndexedSearch<HeuristicMode, DirectionsFourStraight>(world, tx, ty).Run(sx, sy);
    case DirectionsFourDiagonal:
      return IndexedSearch<HeuristicMode, DirectionsFourDiagonal>(world, tx, ty).Run(sx, sy);
    default:
      // Below 0 the pattern's tests leave the straight neighbours, above 3 none at all.
      if (world.State.DirectionMode < 0) {
        return IndexedSearch<HeuristicMode, DirectionsFourStraight>(world, tx, ty).Run(sx, sy);
      }
      return IndexedSearch<HeuristicMode, NoNeighbours>(world, tx, ty).Run(sx, sy);
  }
}

}  // namespace

std::int64_t FindPath(World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                      std::int64_t ty) {
  switch (world.State.HeuristicMode) {
    case HeuristicManhatten:
      return SearchWithDirections<HeuristicManhatten>(world, sx, sy, tx, ty);
    case HeuristicDiagonalShortcut:
      return SearchWithDirections<HeuristicDiagonalShortcut>(world, sx, sy, tx, ty);
    case HeuristicOwnMethod:
      return SearchWithDirections<HeuristicOwnMethod>(world, sx, sy, tx, ty);
    default:
      return SearchWithDirections<HeuristicNone>(world, sx, sy, tx, ty);
  }
}

std::int32_t Heuristic(const AppState& state, std::int64_t x, std::int64_t y) {
  return HeuristicValue(state.HeuristicMode, std::llabs(x - state.TargetX),
                        std::llabs(y - state.TargetY));
}

}  // namespace quillfen
