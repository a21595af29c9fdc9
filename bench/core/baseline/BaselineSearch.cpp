#include "bench/core/baseline/BaselineSearch.h"

#include "bench/core/baseline/IndexedSearch.h"
#include "bench/core/baseline/SearchScratch.h"

namespace quillfen::baseline {
namespace {

template <std::int64_t HeuristicMode>
std::int64_t SearchWithDirections(World& world, SearchScratch& scratch, std::int64_t sx,
                                  std::int64_t sy, std::int64_t tx, std::int64_t ty) {
  switch (world.State.DirectionMode) {
    case DirectionsEight:
      return IndexedSearch<HeuristicMode, DirectionsEight>(world, scratch, tx, ty).Run(sx, sy);
    case DirectionsEightNoCutting:
      return IndexedSearch<HeuristicMode, DirectionsEightNoCutting>(world, scratch, tx, ty)
          .Run(sx, sy);
    case DirectionsFourStraight:
      return IndexedSearch<HeuristicMode, DirectionsFourStraight>(world, scratch, tx, ty)
          .Run(sx, sy);
    case DirectionsFourDiagonal:
      return IndexedSearch<HeuristicMode, DirectionsFourDiagonal>(world, scratch, tx, ty)
          .Run(sx, sy);
    default:
      if (world.State.DirectionMode < 0) {
        return IndexedSearch<HeuristicMode, DirectionsFourStraight>(world, scratch, tx, ty)
            .Run(sx, sy);
      }
      return IndexedSearch<HeuristicMode, NoNeighbours>(world, scratch, tx, ty).Run(sx, sy);
  }
}

}  // namespace

BaselineSearch::BaselineSearch() : scratch_(std::make_unique<SearchScratch>()) {}

BaselineSearch::~BaselineSearch() = default;

std::int64_t BaselineSearch::FindPath(World& world, std::int64_t sx, std::int64_t sy,
                                      std::int64_t tx, std::int64_t ty) {
  SearchScratch& scratch = *scratch_;
  switch (world.State.HeuristicMode) {
    case HeuristicManhatten:
      return SearchWithDirections<HeuristicManhatten>(world, scratch, sx, sy, tx, ty);
    case HeuristicDiagonalShortcut:
      return SearchWithDirections<HeuristicDiagonalShortcut>(world, scratch, sx, sy, tx, ty);
    case HeuristicOwnMethod:
      return SearchWithDirections<HeuristicOwnMethod>(world, scratch, sx, sy, tx, ty);
    default:
      return SearchWithDirections<HeuristicNone>(world, scratch, sx, sy, tx, ty);
  }
}

}  // namespace quillfen::baseline
