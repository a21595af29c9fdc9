#include "core/Search.h"

#include "core/IndexedSearch.h"
#include "core/SearchScratch.h"
#include "core/SearchState.h"

namespace quillfen {
namespace {

struct SearchCall {
  World& world;
  std::int64_t sx, sy, tx, ty;
  std::int64_t stopAfter;
  SearchTrace* trace;
};

// The window's maps have a search of their own, whose offsets are constants, and a larger
// map's search is compiled for the layout of its cells.
template <std::int64_t HeuristicMode, std::int64_t DirectionMode, bool Traced>
SearchProgress RunSearch(const SearchCall& call) {
  if (HasWindowMaps(call.world)) {
    return IndexedSearch<HeuristicMode, DirectionMode, Traced, WindowExtent>(call.world, call.tx,
                                                                             call.ty, call.trace)
        .Run(call.sx, call.sy, call.stopAfter);
  }
  if (call.world.Search.Scratch().Cells.ByRows()) {
    return IndexedSearch<HeuristicMode, DirectionMode, Traced, RowMapExtent>(call.world, call.tx,
                                                                             call.ty, call.trace)
        .Run(call.sx, call.sy, call.stopAfter);
  }
  return IndexedSearch<HeuristicMode, DirectionMode, Traced, MapExtent>(call.world, call.tx,
                                                                        call.ty, call.trace)
      .Run(call.sx, call.sy, call.stopAfter);
}

template <std::int64_t HeuristicMode, bool Traced>
SearchProgress SearchWithDirections(const SearchCall& call) {
  switch (call.world.State.DirectionMode) {
    case DirectionsEight:
      return RunSearch<HeuristicMode, DirectionsEight, Traced>(call);
    case DirectionsEightNoCutting:
      return RunSearch<HeuristicMode, DirectionsEightNoCutting, Traced>(call);
    case DirectionsFourStraight:
      return RunSearch<HeuristicMode, DirectionsFourStraight, Traced>(call);
    case DirectionsFourDiagonal:
      return RunSearch<HeuristicMode, DirectionsFourDiagonal, Traced>(call);
    default:
      // Below 0 the pattern's tests leave the straight neighbours, above 3 none at all.
      if (call.world.State.DirectionMode < 0) {
        return RunSearch<HeuristicMode, DirectionsFourStraight, Traced>(call);
      }
      return RunSearch<HeuristicMode, NoNeighbours, Traced>(call);
  }
}

template <bool Traced>
SearchProgress SearchWithModes(const SearchCall& call) {
  switch (call.world.State.HeuristicMode) {
    case HeuristicManhatten:
      return SearchWithDirections<HeuristicManhatten, Traced>(call);
    case HeuristicDiagonalShortcut:
      return SearchWithDirections<HeuristicDiagonalShortcut, Traced>(call);
    case HeuristicOwnMethod:
      return SearchWithDirections<HeuristicOwnMethod, Traced>(call);
    default:
      return SearchWithDirections<HeuristicNone, Traced>(call);
  }
}

}  // namespace

// A search whose inputs are exactly those of the last one, on a world that still holds what
// that one left, returns its result without running again; it counts as a search all the same.
std::int64_t FindPath(World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                      std::int64_t ty) {
  SearchMemo& memo = world.Search.Scratch().Memo;
  const std::optional<std::int64_t> recalled = memo.Recall(world, sx, sy, tx, ty);
  ++world.Revision.Searches;
  const std::int64_t result =
      recalled ? *recalled
               : SearchWithModes<false>(SearchCall{world, sx, sy, tx, ty, NoStop, nullptr}).Result;
  memo.Remember(world, sx, sy, tx, ty, result);
  return result;
}

// Counted, so that the memory of the last complete search no longer answers.
SearchProgress FindPathUntil(World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                             std::int64_t ty, std::int64_t stopAfter, SearchTrace* trace) {
  ++world.Revision.Searches;
  const SearchCall call{world, sx, sy, tx, ty, stopAfter, trace};
  return trace != nullptr ? SearchWithModes<true>(call) : SearchWithModes<false>(call);
}

void ResetSearches(World& world) {
  world.OpenList.Clear();
  world.ClosedList.Clear();
  world.PathList.Clear();
  world.Revision.Searches = 0;
  world.Search.Scratch().Memo.Forget();
}

}  // namespace quillfen
